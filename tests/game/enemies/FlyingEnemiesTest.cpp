// The enemies that home in on the ninja and the special ones, from the shipped prefabs: waking and
// sleeping by distance, the chase at the stated speed and the disguise that stops it, the stomp and
// the sting, the large flyer's split, the bee, the serpent's soul and its summons, the pacing
// creature, the pop-up spikes and the head that follows the disguise; and every enemy's death by
// shuriken, dash and explosion with its kill counted once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "game/enemies/DauBiNgo.h"
#include "game/enemies/EnemyBayScript.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/EnemyOnGround.h"
#include "game/enemies/Enemy_FlyA.h"
#include "game/enemies/Enemy_FlyBoss.h"
#include "game/enemies/Enemy_FlyingA.h"
#include "game/enemies/LineShooter.h"
#include "game/enemies/LinhGacSung.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/LinhSummoner.h"
#include "game/enemies/OngDan.h"
#include "game/enemies/OrochiSoul.h"
#include "game/enemies/SniperV2.h"
#include "game/traps/breakables/LuuDan.h"

namespace {

using game::FlyingEnemy;
using game::HomingEnemy;
using game::NinjaMovementScript;
using game::OrochiSoul;

// Counts the "Summon" requests a soul's boss receives (the serpent answers them in its arena).
class SummonCounter : public ln::Behaviour {
    LN_TYPE(SummonCounter, ln::Behaviour)
public:
    int summons = 0;
    void Summon() { ++summons; }
};
LN_DEFINE_TYPE(SummonCounter)
void SummonCounter::Describe(ln::TypeBuilder<SummonCounter>& t) { t.Message("Summon", &SummonCounter::Summon); }

class FlyingEnemies : public lntest::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        ln::Types::Register<SummonCounter>();
    }
    // A flyer's sprite faces right while its x scale is positive.
    static bool FacesRight(const FlyingEnemy* f) { return f->MySpriteOBJ->transform().localScale().x > 0; }
    // A blast of a real grenade at p.
    void Blast(ln::Vec3 p) {
        ln::GameObject* bomb = Prefab("LuuDan", p);
        bomb->GetComponent<game::LuuDan>()->Explor();
        Frames(1, 0.02);
    }
};

// ---- waking, chasing, the disguise ----

// The check runs every 0.5 s from 0.5 s after set-up: awake at exactly AwakeDistance, asleep only
// beyond it, so the flyer may chase on for up to 0.5 s after the ninja left.
TEST_F(FlyingEnemies, AFlyerWakesWithinItsRadiusAndSleepsBeyondItOnTheHalfSecond) {
    struct Case {
        const char* prefab;
        float radius;
    } cases[] = {{"Enemy_FlyA", 13}, {"Enemy_FlyingA", 10}, {"Enemy_FlyBoss", 13}, {"OngDan", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        // In the air: nothing but the distance moves them.
        NinjaMovementScript* ninja = Ninja({0, 5, 0});
        ninja->isCheckDie = true;
        auto* f = Spawn<HomingEnemy>(c.prefab, ln::Vec3{c.radius, 5, 0});
        EXPECT_EQ(f->AwakeDistance, c.radius);
        f->speed = 0;  // it stays where it is put
        TickSeconds(0.44f);
        EXPECT_FALSE(f->EnemyAwake) << "the first check comes at 0.5 s";
        TickSeconds(0.1f);
        EXPECT_TRUE(f->EnemyAwake) << "awake at exactly its radius";
        ninja->transform().SetPosition({-0.1f, 5, 0});
        TickSeconds(0.4f);
        EXPECT_TRUE(f->EnemyAwake) << "still chasing until the next check";
        TickSeconds(0.12f);
        EXPECT_FALSE(f->EnemyAwake) << "asleep beyond its radius";
        ln::Destroy(&f->gameObject());
        ln::Destroy(&ninja->gameObject());
        Frames(1, 0.02);
    }
}

// Awake, it flies straight at the ninja (x and y) at its speed, a step of speed x 0.02 a tick,
// turning to face him when he passes it; while he is disguised it holds where it is, and it takes
// up the chase when he shows again. Asleep it stays put and its wing trail dies down.
TEST_F(FlyingEnemies, AnAwakeFlyerHomesInAtItsSpeedAndLosesADisguisedNinja) {
    NinjaMovementScript* ninja = Ninja({0, 0, 0});
    ninja->isCheckDie = true;
    auto* f = Spawn<FlyingEnemy>("Enemy_FlyA", {6, 4, 0});
    EXPECT_FALSE(FacesRight(f)) << "it starts facing left";
    EXPECT_EQ(f->ParticleTrail->rateOverTime, 0.0f);
    ln::Vec3 before = f->transform().position();
    TickSeconds(0.4f);
    EXPECT_EQ(f->transform().position(), before) << "asleep";
    TickSeconds(0.12f);
    ASSERT_TRUE(f->EnemyAwake);
    EXPECT_EQ(f->ParticleTrail->rateOverTime, 15.0f);
    for (int i = 0; i < 10; ++i) {
        before = f->transform().position();
        const ln::Vec3 toward = ninja->transform().position() - before;  // his root
        Tick();
        const ln::Vec3 step = f->transform().position() - before;
        EXPECT_NEAR(step.Magnitude(), f->speed * 0.02f, 1e-4f);
        const ln::Vec3 u = toward.Normalized(), v = step.Normalized();
        EXPECT_NEAR(u.x * v.x + u.y * v.y, 1.0f, 1e-4f) << "straight at him";
    }
    // He steps past it: it turns round.
    ninja->transform().SetPosition({f->transform().position().x + 3, 0, 0});
    Tick(2);
    EXPECT_TRUE(FacesRight(f));
    // He disguises: it holds where it is.
    Disguise(ninja, true);
    Tick(1);
    before = f->transform().position();
    Tick(20);
    EXPECT_EQ(f->transform().position(), before) << "a disguised ninja is not chased";
    EXPECT_TRUE(f->EnemyAwake) << "it is still awake, waiting";
    Disguise(ninja, false);
    Tick(1);
    EXPECT_NE(f->transform().position(), before) << "the chase goes on when he shows";
}

// The bee and the soul chase the same way, and also hold while he is disguised.
TEST_F(FlyingEnemies, TheBeeAndTheSoulHoldTooWhileTheNinjaIsDisguised) {
    NinjaMovementScript* ninja = Ninja({0, 0, 0});
    ninja->isCheckDie = true;
    auto* bee = Spawn<game::OngDan>("OngDan", {4, 3, 0});
    auto* soul = Spawn<OrochiSoul>("OrochiSoul", {-4, 3, 0});
    soul->Summon({-4, 3, 0});
    TickSeconds(0.6f);
    ASSERT_TRUE(bee->EnemyAwake);
    ASSERT_TRUE(soul->EnemyAwake);
    EXPECT_TRUE(bee->AnimatorController->GetBool("Attack"));
    Disguise(ninja, true);
    Tick(1);
    const ln::Vec3 b = bee->transform().position(), s = soul->transform().position();
    Tick(10);
    EXPECT_EQ(bee->transform().position(), b);
    EXPECT_EQ(soul->transform().position(), s);
}

// ---- touch: the stomp and the sting ----

// Landing on a flyer from above kills it: the ninja is thrown up (a force of 1500 on his body),
// the kill is reported 0.15 s later and the flyer removed; touching it from the side or from below
// stings him (poison).
TEST_F(FlyingEnemies, LandingOnAFlyerKillsItAndAnyOtherTouchStings) {
    struct Case {
        const char* name;
        ln::Vec3 ninja;  // where the dynamic ninja starts, from the flyer
        ln::Vec2 push;   // his velocity
        bool stomp;
    } cases[] = {{"from above", {0, 0.45f, 0}, {0, -6}, true},
                 {"from the side", {-0.9f, -0.65f, 0}, {6, 0}, false},
                 {"from below", {0, -2.2f, 0}, {0, 12}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics_->events.clear();
        const ln::Vec3 at{0, 6, 0};
        NinjaMovementScript* ninja = Ninja(at + c.ninja, true);
        auto* f = Spawn<FlyingEnemy>("Enemy_FlyingA", at);
        f->speed = 0;
        auto* body = ninja->GetComponent<ln::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetVelocity(c.push);
        ln::Ref<ln::GameObject> flyer(&f->gameObject());
        bool thrown = false;
        for (int i = 0; i < 20 && !f->EnemyDead && !ninja->isDieing; ++i) Tick();
        if (c.stomp) {
            ASSERT_TRUE(f->EnemyDead);
            Tick(1);
            thrown = body->velocity().y > 20.0f;
            EXPECT_TRUE(thrown) << "up at " << body->velocity().y;
            EXPECT_FALSE(ninja->isDieing);
            EXPECT_EQ(ninja->dashOk, 0) << "the kill comes 0.15 s later";
            TickSeconds(0.16f);
            EXPECT_EQ(ninja->dashOk, 1);
            EXPECT_FALSE(flyer) << "removed";
            EXPECT_EQ(Plays("insect_death_1"), 1);
        } else {
            EXPECT_TRUE(ninja->isDieing) << "stung";
            EXPECT_EQ(Deaths(), std::vector<std::string>{"Doc"});
            EXPECT_FALSE(f->EnemyDead);
        }
        if (flyer) ln::Destroy(flyer.get());
        ln::Destroy(&ninja->gameObject());
        Frames(1, 0.02);
    }
}

// The large flyer's death puts four small flyers at the corners of a 4 x 4 square centred on the
// ninja.
TEST_F(FlyingEnemies, TheLargeFlyerSplitsIntoFourAroundTheNinja) {
    NinjaMovementScript* ninja = Ninja({3, 6, 0});  // in the air: the corners below him are clear of the ground
    auto* big = Spawn<FlyingEnemy>("Enemy_FlyBoss", {0, 9, 0});
    const auto before = ln::GameObject::FindObjectsOfType<game::Enemy_FlyA>(false).size();
    EXPECT_EQ(before, 0u) << "its template is not live";
    big->EnemyDead = true;
    big->iDied();
    Frames(1, 0.02);
    const auto small = ln::GameObject::FindObjectsOfType<game::Enemy_FlyA>(false);
    ASSERT_EQ(small.size(), 4u);
    const ln::Vec3 n = ninja->transform().position();
    std::vector<std::pair<float, float>> corners;
    for (auto* s : small) {
        const ln::Vec3 p = s->transform().position();
        corners.emplace_back(std::round((p.x - n.x) * 100) / 100, std::round((p.y - n.y) * 100) / 100);
    }
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{-2, -2}, {-2, 2}, {2, -2}, {2, 2}}));
    EXPECT_EQ(ninja->dashOk, 1) << "the large one's kill";
}

// The bee stings whoever enters its zone while it lives; once dead its zone is gone.
TEST_F(FlyingEnemies, TheBeeStingsByItsZoneAndADeadBeeStingsNobody) {
    // In the air, floating: he drifts through where the bees hang.
    NinjaMovementScript* ninja = Ninja({-3, 3, 0}, true);
    ninja->GetComponent<ln::Rigidbody2D>()->SetGravityScale(0);
    auto* bee = Spawn<game::OngDan>("OngDan", {0, 3.6f, 0});
    bee->speed = 0;
    Send(bee, "DashOver");
    ASSERT_TRUE(bee->EnemyDead);
    EXPECT_EQ(Plays("hit_green_1"), 1) << "green blood";
    ninja->GetComponent<ln::Rigidbody2D>()->SetVelocity({8, 0});
    Tick(40);
    EXPECT_FALSE(ninja->isDieing) << "through the dead bee";
    EXPECT_GT(ninja->transform().position().x, 0.5f) << "he went through it";

    auto* live = Spawn<game::OngDan>("OngDan", {8, 3.6f, 0});
    live->speed = 0;
    ninja->transform().SetPosition({5, 3, 0});
    ninja->GetComponent<ln::Rigidbody2D>()->SetVelocity({8, 0});
    for (int i = 0; i < 40 && !ninja->isDieing; ++i) Tick();
    EXPECT_TRUE(ninja->isDieing) << "stung";
    EXPECT_EQ(Deaths(), std::vector<std::string>{"Doc"});
}

// ---- the serpent's soul ----

TEST_F(FlyingEnemies, TheSoulLivesFromItsSummonToItsLastHitAndAsksToBeSummonedAgain) {
    NinjaMovementScript* ninja = Ninja({0, 0, 0});
    ninja->isCheckDie = true;
    ln::GameObject* serpent = ln::GameObject::Create("Serpent");
    auto* counter = serpent->AddComponent<SummonCounter>();
    auto* soul = Spawn<OrochiSoul>("OrochiSoul", {5, 2, 0});
    soul->boss = serpent;
    soul->hp = 3;
    soul->maxHp = 3;
    EXPECT_TRUE(soul->EnemyDead) << "it starts dead";
    EXPECT_FALSE(soul->eff->gameObject().activeSelf()) << "and hidden";
    soul->Summon({4, 3, 0});
    EXPECT_FALSE(soul->EnemyDead);
    EXPECT_TRUE(soul->eff->gameObject().activeSelf());
    EXPECT_EQ(soul->transform().position(), (ln::Vec3{4, 3, 0}));
    SendHit(soul);
    SendHit(soul);
    EXPECT_FALSE(soul->EnemyDead) << "hp - 1 hits it survives";
    EXPECT_EQ(soul->hp, 1);
    SendHit(soul);
    EXPECT_TRUE(soul->EnemyDead) << "the last one kills it";
    EXPECT_EQ(soul->transform().position(), (ln::Vec3{100, 100, 0})) << "out of the arena";
    EXPECT_FALSE(soul->eff->gameObject().activeSelf());
    EXPECT_EQ(ninja->dashOk, 0) << "it reports no kill";
    TickSeconds(soul->timeToRespaw - 0.1f);
    EXPECT_EQ(counter->summons, 0);
    TickSeconds(0.2f);
    EXPECT_EQ(counter->summons, 1) << "Respaw asks the boss";

    // Summoned again: full hit points; a dash kills it at once, with green blood.
    soul->Summon({4, 3, 0});
    EXPECT_EQ(soul->hp, 3);
    Send(soul, "DashOver");
    EXPECT_TRUE(soul->EnemyDead);
    EXPECT_EQ(Plays("hit_green_1"), 1);
    Send(soul, "DashOver");
    EXPECT_EQ(Plays("hit_green_1"), 1) << "once";
    // Explosions and golden shurikens pass it by.
    soul->Summon({4, 3, 0});
    SendHit(soul, "Hit2");
    Send(soul, "Exp");
    EXPECT_FALSE(soul->EnemyDead);
}

TEST_F(FlyingEnemies, WhileTheNinjaIsDyingTheSoulDriftsToItsPlace) {
    NinjaMovementScript* ninja = Ninja({0, 0, 0});
    auto* soul = Spawn<OrochiSoul>("OrochiSoul", {8, 2, 0});
    soul->Summon({8, 2, 0});
    ninja->isDieing = true;
    TickSeconds(0.5f);
    const ln::Vec3 p = soul->transform().position();
    EXPECT_LT(ln::Vec3::Distance(p, soul->diePos), ln::Vec3::Distance({8, 2, 0}, soul->diePos)) << "toward diePos";
    TickSeconds(5.0f);
    EXPECT_EQ(soul->transform().position(), soul->diePos);
}

// ---- the pacing creature, the pop-up spikes, the disguise head ----

TEST_F(FlyingEnemies, TheGroundCreaturePacesItsPathTurningAtEachEnd) {
    Ninja({-30, 0, 0});
    auto* c = Spawn<game::EnemyOnGround>("EnemyOnGround", {0, 0, 0});
    EXPECT_EQ(c->StartPosition, (ln::Vec3{0, 0, 0}));
    EXPECT_EQ(c->EndPosition, (ln::Vec3{6, 0, 0}));
    const float leg = 6.0f / c->speed;
    TickSeconds(leg + 0.04f);
    EXPECT_TRUE(c->OnTheMove) << "at the end it heads back";
    EXPECT_LT(c->transform().localScale().x, 0.0f) << "turned round";
    EXPECT_LT(c->transform().position().x, 6.0f);
    TickSeconds(leg);
    EXPECT_FALSE(c->OnTheMove);
    EXPECT_GT(c->transform().localScale().x, 0.0f);
    EXPECT_TRUE(c->CompareTag("Trap")) << "a hazard by its tag";
}

TEST_F(FlyingEnemies, ThePopUpSpikesStrikeOnceFromOneToTwoAndAHalfSeconds) {
    // The ninja crossing the spot, slowly, just above the ground.
    NinjaMovementScript* ninja = Ninja({-0.3f, 0.05f, 0}, true);
    ninja->GetComponent<ln::Rigidbody2D>()->SetGravityScale(0);
    ninja->GetComponent<ln::Rigidbody2D>()->SetVelocity({0.2f, 0});
    ln::GameObject* o = Prefab("EnemyBayScript", {0, 0, 0});
    o->SetActive(false);
    Frames(1, 0.02);
    auto* spikes = o->GetComponent<game::EnemyBayScript>();
    o->SetActive(true);  // switched on where it strikes
    Frames(1, 0.02);
    auto state = [&](const char* s) { return spikes->animator->GetCurrentStateInfo().IsName(s); };
    TickSeconds(0.44f);
    EXPECT_TRUE(state("Idle"));
    TickSeconds(0.1f);
    EXPECT_TRUE(state("Active")) << "it springs out at 0.5 s";
    EXPECT_FALSE(spikes->boxCollider->enabled());
    EXPECT_FALSE(ninja->isDieing);
    TickSeconds(0.56f);
    EXPECT_TRUE(spikes->boxCollider->enabled()) << "deadly from 1 s";
    EXPECT_TRUE(ninja->isDieing) << "the ninja standing on it";
    EXPECT_EQ(Deaths(), std::vector<std::string>{"Trap"});
    TickSeconds(1.5f);
    EXPECT_FALSE(spikes->boxCollider->enabled()) << "harmless again after 2.5 s";
    EXPECT_TRUE(state("Done") || state("Idle"));
    TickSeconds(3.0f);
    EXPECT_FALSE(spikes->boxCollider->enabled()) << "it strikes once";
}

TEST_F(FlyingEnemies, TheHeadFollowsTheChosenDisguise) {
    struct Case {
        const char* disguise;
        bool pumpkin;
    } cases[] = {{"bienhinh_bingo", true}, {"bienhinh_bingo2", true}, {"shop/item1", false}, {"bienhinh_goccay", false},
                 {"", false}};
    Ninja({-30, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disguise);
        if (*c.disguise) {
            ln::Prefs::SetString("TransInUse", c.disguise);
        } else {
            ln::Prefs::DeleteKey("TransInUse");
        }
        auto* head = Spawn<game::DauBiNgo>("EnemyOnGround", {0, 0, 0});
        EXPECT_EQ(head->dauBiNgo->gameObject().activeSelf(), c.pumpkin);
        EXPECT_EQ(head->dauThuong->gameObject().activeSelf(), !c.pumpkin);
        ln::Destroy(&head->gameObject());
        Frames(1, 0.02);
    }
}

// ---- every enemy's death ----

// Each enemy against a shuriken (Hit, as the shuriken sends it), the dash (DashOver) and a real
// grenade's blast, each sent twice: whether it dies, and how many kills the ninja counts (once at
// most: the shooters, the summoner and the soul count none).
TEST_F(FlyingEnemies, EachEnemysDeathByShurikenDashAndExplosionCountsOnce) {
    enum By { Shuriken, Dash, Explosion };
    struct Case {
        const char* prefab;
        By by;
        bool dies;
        int kills;
    } cases[] = {
        {"LinhGacSung", Shuriken, true, 1},   {"LinhGacSung", Dash, true, 1},   {"LinhGacSung", Explosion, true, 1},
        {"LinhNemBom", Shuriken, true, 1},    {"LinhNemBom", Dash, true, 1},    {"LinhNemBom", Explosion, true, 1},
        {"LinhSummoner", Shuriken, true, 0},  {"LinhSummoner", Dash, true, 0},  {"LinhSummoner", Explosion, true, 0},
        {"Sniper", Shuriken, true, 0},        {"Sniper", Dash, true, 0},        {"Sniper", Explosion, true, 0},
        {"SniperV2", Shuriken, true, 0},      {"SniperV2", Dash, true, 0},      {"SniperV2", Explosion, true, 0},
        {"BanTen", Shuriken, true, 0},        {"BanTen", Dash, false, 0},       {"BanTen", Explosion, false, 0},
        {"Enemy_FlyA", Shuriken, true, 1},    {"Enemy_FlyA", Dash, false, 0},   {"Enemy_FlyA", Explosion, false, 0},
        {"Enemy_FlyingA", Shuriken, false, 0}, {"Enemy_FlyingA", Dash, false, 0}, {"Enemy_FlyingA", Explosion, false, 0},
        {"Enemy_FlyBoss", Shuriken, false, 0}, {"Enemy_FlyBoss", Dash, false, 0}, {"Enemy_FlyBoss", Explosion, false, 0},
        {"OngDan", Shuriken, true, 1},        {"OngDan", Dash, true, 1},        {"OngDan", Explosion, true, 1},
        {"OrochiSoul", Shuriken, true, 0},    {"OrochiSoul", Dash, true, 0},    {"OrochiSoul", Explosion, false, 0},
    };
    const char* byName[] = {"shuriken", "dash", "explosion"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " by " + byName[c.by]);
        NinjaMovementScript* ninja = Ninja({-30, 0, 0});
        ninja->isCheckDie = true;
        const ln::Vec3 at{0, 0, 0};
        ln::GameObject* o = Prefab(c.prefab, at);
        Frames(1, 0.02);
        ln::Ref<ln::GameObject> enemy(o);
        auto dead = [&] {
            if (!enemy) return true;
            if (auto* s = o->GetComponent<game::Soldier>()) return s->EnemyDead;
            if (auto* l = o->GetComponent<game::LineShooter>()) return !l->alive;
            if (auto* h = o->GetComponent<HomingEnemy>()) return h->EnemyDead;
            return false;
        };
        if (auto* s = o->GetComponent<game::Soldier>()) {
            s->crit = -1;
            s->hp = 1;
        }
        if (auto* soul = o->GetComponent<OrochiSoul>()) {
            soul->hp = 1;
            soul->maxHp = 1;
            soul->Summon(at);
        }
        // The rising shooter can be reached only while it is up.
        if (auto* riser = o->GetComponent<game::SniperV2>()) riser->boxCollider->SetEnabled(true);
        // Twice, a frame apart, as a second shuriken or dash would come (a removed enemy is gone
        // from the world by then).
        for (int twice = 0; twice < 2; ++twice) {
            if (c.by == Shuriken && enemy) ln::SendMessage(o, "Hit", ln::Vec2{0, 0}, ln::SendMessageOptions::DontRequireReceiver);
            if (c.by == Dash && enemy) ln::SendMessage(o, "DashOver", {}, ln::SendMessageOptions::DontRequireReceiver);
            if (c.by == Explosion) Blast(at + ln::Vec3{0.3f, 0.3f, 0});
            Frames(1, 0.02);
        }
        EXPECT_EQ(dead(), c.dies);
        TickSeconds(0.3f);
        EXPECT_EQ(ninja->dashOk, c.kills) << "kills counted";
        if (enemy) ln::Destroy(enemy.get());
        for (auto* m : ln::GameObject::FindObjectsOfType<game::Soldier>(false)) ln::Destroy(&m->gameObject());
        ln::Destroy(&ninja->gameObject());
        Frames(1, 0.02);
    }
}

}  // namespace
