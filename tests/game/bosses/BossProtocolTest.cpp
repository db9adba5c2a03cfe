// The boss protocol, on the shipped bosses: damage by shuriken and by dash, the HP bar's tween, the
// death into the level's finish (once, leaving "NextLevel" alone on a boss stage), the intro zone
// and the ninja's intro hop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "game/bosses/BossFixture.h"
#include "game/bosses/TriggerBossIntro.h"

namespace {

using game::BossBase;

class BossProtocol : public lntest::BossTest {};

// Which boss: the protocol is the same for both, each keeps its own death.
enum class Which { Wolf, Beast };
class EachBoss : public BossProtocol, public ::testing::WithParamInterface<Which> {
protected:
    BossBase* Make(int hp) {
        BossBase* b = GetParam() == Which::Wolf ? static_cast<BossBase*>(Wolf()) : static_cast<BossBase*>(Beast());
        if (!b) return nullptr;
        b->hp = b->maxHp = b->hpOld = hp;
        return b;
    }
};

std::string WhichName(const ::testing::TestParamInfo<Which>& info) { return info.param == Which::Wolf ? "Wolf" : "Beast"; }

TEST_P(EachBoss, AShurikenCostsOnePointAndTheLastPointKillsOnce) {
    ln::Log::Capture log;
    struct Case {
        int hp;
        int hitsToDie;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.hp);
        BossBase* b = Make(c.hp);
        ASSERT_NE(b, nullptr);
        for (int i = 1; i < c.hitsToDie; ++i) {
            Hit(*b);
            EXPECT_FALSE(b->EnemyDead);
            EXPECT_EQ(b->hp, c.hp - i);
        }
        const int before = Finishes(log);
        Hit(*b);
        EXPECT_TRUE(b->EnemyDead);
        EXPECT_EQ(b->hp, 0);
        EXPECT_EQ(Finishes(log), before + 1) << "the death finishes the level";
        Tick();
        EXPECT_EQ(State(*b), "Die");
        // Nothing more from a dead boss: no damage, no second finish, no new tween on the bar.
        TickSeconds(0.4f);
        const float fill = Fill(*b);
        Hit(*b);
        DashOver(*b);
        TickSeconds(0.4f);
        EXPECT_EQ(b->hp, 0);
        EXPECT_FLOAT_EQ(Fill(*b), fill);
        EXPECT_EQ(Finishes(log), before + 1);
        ln::Destroy(&b->gameObject());
        Tick();
    }
}

TEST_P(EachBoss, ADashCostsFivePointsAtMostOnceASecond) {
    BossBase* b = Make(30);
    ASSERT_NE(b, nullptr);
    TickSeconds(0.5f);
    // A dash sends "DashOver" on every tick it passes: many in a tick, then on the next ticks.
    for (int i = 0; i < 3; ++i) DashOver(*b);
    EXPECT_EQ(b->hp, 25);
    for (int i = 0; i < 20; ++i) {
        Tick();
        DashOver(*b);
    }
    EXPECT_EQ(b->hp, 25) << "two dashes 0.5 s apart count once";
    TickSeconds(0.7f);  // 1.1 s after the first
    DashOver(*b);
    EXPECT_EQ(b->hp, 20) << "dashes 1.1 s apart count twice";
    // A shuriken still hurts inside the dash's window.
    Hit(*b);
    EXPECT_EQ(b->hp, 19);
}

// Five points off a boss with five or fewer left end the fight at once: its hit points never go
// below 0 and its bar never stands empty over a living boss.
TEST_P(EachBoss, ADashOnTheLastPointsKillsAndHitPointsNeverGoBelowZero) {
    struct Case {
        int hp;
        int left;
        bool dead;
    };
    for (const Case c : {Case{6, 1, false}, Case{7, 2, false}, Case{5, 0, true}, Case{3, 0, true}, Case{1, 0, true}}) {
        SCOPED_TRACE(c.hp);
        BossBase* b = Make(c.hp);
        ASSERT_NE(b, nullptr);
        TickSeconds(0.1f);
        DashOver(*b);
        EXPECT_EQ(b->hp, c.left);
        EXPECT_EQ(b->EnemyDead, c.dead);
        EXPECT_GE(b->hp, 0);
        TickSeconds(1.2f);
        DashOver(*b);  // the next dash kills what is left
        EXPECT_TRUE(b->EnemyDead);
        EXPECT_EQ(b->hp, 0);
        ln::Destroy(&b->gameObject());
        Tick();
    }
}

TEST_P(EachBoss, TheBarTweensToEachNewValueInAThirdOfASecond) {
    BossBase* b = Make(40);
    ASSERT_NE(b, nullptr);
    b->HPIntro();
    EXPECT_TRUE(Live(b->bossHPUI)) << "the intro shows the bar";
    TickSeconds(0.5f);
    EXPECT_GT(Fill(*b), 0.2f);
    EXPECT_LT(Fill(*b), 0.95f) << "the intro fills the bar over a second";
    TickSeconds(0.6f);
    EXPECT_NEAR(Fill(*b), 1.0f, 1e-4f);

    Hit(*b);
    Tick();
    EXPECT_GT(Fill(*b), 39.0f / 40.0f - 1e-4f);
    TickSeconds(0.3f);
    EXPECT_NEAR(Fill(*b), 39.0f / 40.0f, 1e-4f) << "the bar reaches the new value";
    EXPECT_EQ(b->hpOld, 39);

    // A hit during the intro's fill: the bar ends on the new value, not on the full one.
    b->HPIntro();
    TickSeconds(0.4f);
    Hit(*b);
    TickSeconds(1.0f);
    EXPECT_NEAR(Fill(*b), 38.0f / 40.0f, 1e-4f);
    // Damage past zero leaves the fill at empty, never negative.
    b->HPValueUpdateImage(-5.0f);
    EXPECT_FLOAT_EQ(Fill(*b), 0.0f);
}

TEST_P(EachBoss, TheDeathOnABossStageUnlocksItsNextKeyAndLeavesNextLevelAlone) {
    ln::Log::Capture log;
    ln::Prefs::SetString("NextLevel", "Truc9");
    BossBase* b = Make(1);
    ASSERT_NE(b, nullptr);
    b->HPIntro();
    Hit(*b);
    EXPECT_EQ(Finishes(log), 1);
    EXPECT_EQ(ln::Prefs::GetInt("Rung1"), 1) << "the finish unlocks the stage's next level";
    EXPECT_EQ(ln::Prefs::GetString("NextLevel"), "Truc9") << "a boss stage never moves the furthest level";
    EXPECT_FALSE(Live(b->bossHPUI)) << "the bar goes at the death";
    EXPECT_EQ(run_->kieucong, 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, EachBoss, ::testing::Values(Which::Wolf, Which::Beast), WhichName);

// ---- each boss's own death ----

TEST_F(BossProtocol, TheWolfFallsWhenItDiesAndGroansAgainLater) {
    game::BossWolfScript* wolf = Wolf();
    ASSERT_NE(wolf, nullptr);
    wolf->hp = 1;
    Hit(*wolf);
    EXPECT_EQ(wolf->rb->bodyType(), ln::RigidbodyType2D::Dynamic) << "the body falls";
    EXPECT_EQ(Plays("boss_wolf_howl"), 1);
    EXPECT_EQ(Plays("boss_wolf_fall"), 0);
    TickSeconds(3.3f);
    EXPECT_EQ(Plays("boss_wolf_fall"), 1);
    EXPECT_EQ(Plays("boss_wolf_slam"), 1) << "the last groan comes with the hit sound";
    EXPECT_EQ(State(*wolf), "Die");
    EXPECT_LT(Pos(*wolf).y, 2.5f) << "it has fallen onto the floor";
}

TEST_F(BossProtocol, TheBeastStopsAndLosesItsCollidersWhenItDies) {
    game::BossScript* beast = Beast();
    ASSERT_NE(beast, nullptr);
    beast->hp = 1;
    Hit(*beast);
    std::vector<ln::Collider2D*> colliders;
    beast->gameObject().GetComponents(colliders);
    ASSERT_FALSE(colliders.empty());
    for (ln::Collider2D* c : colliders) EXPECT_FALSE(c->enabled());
    EXPECT_EQ(beast->speed, 0.0f);
    EXPECT_EQ(beast->speedFollow, 0.0f);
    EXPECT_TRUE(Anim(*beast).GetBool("IsDie"));
    Tick();
    EXPECT_EQ(State(*beast), "Die");
}

// ---- the intro zone ----

TEST_F(BossProtocol, TheIntroZoneWakesTheWolfOnceAndTheNinjaHopsBack) {
    ln::Log::Capture log;
    game::BossWolfScript* wolf = Wolf({10, 2.5f, 0});
    ASSERT_NE(wolf, nullptr);
    ln::GameObject* zone = Prefab("BossIntroZone", {0, 0, 0});
    ASSERT_NE(zone, nullptr);
    zone->GetComponent<game::TriggerBossIntro>()->bossScript = &wolf->gameObject();
    game::NinjaMovementScript* ninja = Ninja({-3, 0.1f, 0}, true);
    Tick(3);
    EXPECT_EQ(State(*wolf), "Sleep");
    // The ninja walks in.
    ninja->transform().SetPosition({0, 0.1f, 0});
    Tick(2);
    EXPECT_EQ(State(*wolf), "Intro");
    EXPECT_TRUE(log.Contains("intro boss"));
    EXPECT_TRUE(log.Contains("PlayIntro ninjja"));
    EXPECT_FALSE(zone->GetComponent<ln::Collider2D>()->enabled()) << "the zone fires once";
    EXPECT_FALSE(Live(wolf->bossHPUI));
    TickSeconds(1.1f);
    EXPECT_TRUE(ninja->Btn_Left_bool) << "he hops back to the left";
    EXPECT_FALSE(ninja->PlayerLooksRight) << "still facing the wolf";
    TickSeconds(0.9f);
    EXPECT_TRUE(Live(wolf->bossHPUI)) << "2 s after the intro the bar fills";
    EXPECT_FALSE(ninja->Btn_Left_bool);
    EXPECT_TRUE(ninja->PlayerLooksRight);
}

}  // namespace
