// The flying beast's actions on its shipped prefab and controller: the intro's flight to its
// starting point, the hub's skill picks, the rock walls, the fireballs, the ground hands, the claw
// and its cool-down, and the diving crash.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses/Boss2Bullet.h"
#include "game/bosses/BossFixture.h"
#include "game/bosses/BossFlyHandSummon.h"
#include "game/bosses/Boss_Main.h"

namespace {

using game::Boss2Bullet;
using game::BossScript;

class BossFly : public lntest::BossTest {
protected:
    BossScript* Stage(ln::Vec3 ninjaAt = {0, 0.65f, 0}, bool dynamic = false, ln::Vec3 at = {7, 1.8f, 0}) {
        ninja_ = NinjaAt(ninjaAt, dynamic);
        BossScript* b = Beast(at);
        Tick();
        return b;
    }
    // Puts the beast at p and its state machine in `state` (one tick later).
    void Enter(BossScript& b, const char* state, ln::Vec2 p) {
        b.body()->SetPosition(p);
        Anim(b).Play(state);
        Tick();
        ASSERT_EQ(State(b), state);
    }
    template <class C>
    static std::vector<C*> All() {
        return ln::GameObject::FindObjectsOfType<C>(false);
    }
    game::NinjaMovementScript* ninja_ = nullptr;
};

TEST_F(BossFly, TheIntroFliesToTheStartingPointThenFillsTheBarAndRoars) {
    BossScript* b = Stage({-9, 0.65f, 0});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(State(*b), "Sleep");
    ASSERT_TRUE(TickUntilState(*b, "Start", 5.0f));
    EXPECT_NEAR(ln::Time::time(), 3.8f, 0.1f) << "it sleeps 2 s and wakes for 1.8 s";
    EXPECT_TRUE(Live(b->bossSleepPlace));
    // To (2, 7) at 3 units a second, facing the ninja.
    const ln::Vec3 from = Pos(*b);
    const float t0 = ln::Time::time();
    ASSERT_TRUE(TickUntilState(*b, "Main", 5.0f));
    const float distance = std::hypot(2.0f - from.x, 7.0f - from.y);
    EXPECT_NEAR(ln::Time::time() - t0, distance / 3.0f, 0.06f);
    EXPECT_NEAR(Pos(*b).x, 2.0f, 0.05f);
    EXPECT_NEAR(Pos(*b).y, 7.0f, 0.05f);
    EXPECT_LT(b->dir.x, 0.0f) << "facing the ninja, to its left";
    EXPECT_FALSE(Live(b->bossSleepPlace)) << "the nest is hidden";
    EXPECT_TRUE(Live(b->bossHPUI));
    EXPECT_EQ(Plays("roar_1"), 1);
    TickSeconds(1.1f);
    EXPECT_NEAR(Fill(*b), 1.0f, 1e-3f);
}

// The hub's skill pick, driven one arrival at a time: never the same skill twice in a row, every
// skill in turn, and each with its goal.
TEST_F(BossFly, ASkillIsNeverPickedTwiceInARowAndEachHasItsGoal) {
    BossScript* b = Stage();
    ASSERT_NE(b, nullptr);
    using S = game::Boss_Main::BossState;
    game::Boss_Main hub;
    const ln::AnimatorStateInfo info;
    hub.OnStateEnter(Anim(*b), info);
    ASSERT_EQ(hub.bossScript.get(), b);
    Anim(*b).SetEnabled(false);  // its own states stand still: this hub is the one driven
    std::set<S> seen;
    S before = hub.previousState;
    for (int i = 0; i < 300; ++i) {
        // Arrive at a fly-out point (on the left or the right of the arena).
        const bool left = i % 2 == 0;
        b->body()->SetPosition({left ? -5.0f : 5.0f, 10.0f});
        Tick();
        hub.curentState = S::FlyOut;
        hub.targetPos = b->body()->position();
        hub.OnStateUpdate(Anim(*b), info);
        const S pick = hub.curentState;
        ASSERT_NE(pick, S::FlyOut);
        EXPECT_NE(pick, before) << "pick " << i;
        EXPECT_EQ(hub.previousState, pick);
        before = pick;
        seen.insert(pick);
        const ln::Vec2 goal = hub.targetPos;
        switch (pick) {
            case S::Attack:
                EXPECT_GE(hub.attackTime, 1);
                EXPECT_LE(hub.attackTime, 2);
                EXPECT_FALSE(hub.isAttacking);
                break;
            case S::FlyFastSkill:
                EXPECT_NEAR(goal.x, left ? -15.5f : 15.5f, 0.5f + 1e-4f);
                EXPECT_FLOAT_EQ(goal.y, 12.0f);
                break;
            case S::ShootFireBallSkill:
                EXPECT_GE(goal.x, -10.0f);
                EXPECT_LE(goal.x, 9.0f);
                EXPECT_FLOAT_EQ(goal.y, 10.0f);
                break;
            case S::ShootSkill:
            case S::SummonSkill:
                EXPECT_FLOAT_EQ(goal.x, left ? -15.5f : 15.5f);
                EXPECT_FLOAT_EQ(goal.y, 2.5f);
                break;
            case S::FlyOut: break;
        }
    }
    EXPECT_EQ(seen.size(), 5u) << "every skill comes up";
}

// Three volleys 0.7 s apart build a wall from the floor up on the beast's side (x -16 on the left,
// 11 on the right); each rock waits half a second, then sweeps across at 10 units a second and is
// gone 6 s after it appeared; after the third volley the beast goes back to its hub.
TEST_F(BossFly, RockWallsRiseFromTheFloorOnTheBeastsSideAndSweepAcross) {
    struct Side {
        float beastX, wallX, heading;
    };
    for (const Side side : {Side{-15.5f, -16.0f, 1.0f}, Side{15.5f, 11.0f, -1.0f}}) {
        SCOPED_TRACE(side.wallX);
        BossScript* b = Stage({0, 40, 0});
        ASSERT_NE(b, nullptr);
        Enter(*b, "ShootRock", {side.beastX, 2.5f});
        std::vector<std::vector<float>> volleys;
        std::vector<float> at;
        std::set<Boss2Bullet*> known;
        std::vector<std::pair<Boss2Bullet*, int>> born;
        int tick = 1;
        while (State(*b) == "ShootRock" && tick < 200) {
            Tick();
            ++tick;
            std::vector<float> heights;
            for (Boss2Bullet* r : All<Boss2Bullet>())
                if (known.insert(r).second) {
                    heights.push_back(r->transform().position().y);
                    EXPECT_FLOAT_EQ(r->transform().position().x, side.wallX);
                    born.emplace_back(r, tick);
                }
            if (!heights.empty()) {
                std::sort(heights.begin(), heights.end());
                volleys.push_back(heights);
                at.push_back(static_cast<float>(tick) * kStep);
            }
        }
        EXPECT_EQ(State(*b), "Main");
        EXPECT_FALSE(Anim(*b).GetBool("Shoot"));
        ASSERT_EQ(volleys.size(), 3u);
        for (int v = 0; v < 3; ++v) {
            // 0.7 s apart (the count starts with the state's first tick and ends on the first tick past it).
            const float gap = at[static_cast<std::size_t>(v)] - (v > 0 ? at[static_cast<std::size_t>(v) - 1] : kStep);
            EXPECT_NEAR(gap, 0.7f, 0.03f) << "volley " << v;
            const std::vector<float> want = {0.5f + 4.0f * v, 1.5f + 4.0f * v, 2.5f + 4.0f * v, 3.5f + 4.0f * v};
            ASSERT_EQ(volleys[static_cast<std::size_t>(v)].size(), 4u);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(volleys[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)], 1e-4f);
        }
        // The last row: still for half a second, then across at 0.2 a tick.
        ln::Ref<Boss2Bullet> keep(born.back().first);
        std::vector<float> xs;
        for (int i = 0; i < 60 && keep; ++i) {
            xs.push_back(keep->transform().position().x);
            Tick();
            ++tick;
        }
        ASSERT_TRUE(keep);
        std::size_t firstMove = 0;
        while (firstMove + 1 < xs.size() && xs[firstMove + 1] == xs[firstMove]) ++firstMove;
        const int waited = tick - 60 + static_cast<int>(firstMove) + 1 - born.back().second;
        EXPECT_NEAR(static_cast<float>(waited) * kStep, 0.5f, 0.05f) << "it waits half a second";
        for (std::size_t i = firstMove + 2; i < xs.size(); ++i) EXPECT_NEAR((xs[i] - xs[i - 1]) * side.heading, 0.2f, 1e-3f);
        TickSeconds(4.7f);  // 5.9 s old: still there
        EXPECT_TRUE(keep);
        TickSeconds(0.2f);
        EXPECT_FALSE(keep) << "gone 6 s after it appeared";
        for (Boss2Bullet* r : All<Boss2Bullet>()) ln::Destroy(&r->gameObject());
        ln::Destroy(&b->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
}

// A fireball comes from 2 above the beast, aimed within a unit of the ninja, flies at its aim and
// stays there.
TEST_F(BossFly, FireballsComeFromAboveTheBeastAimedAtTheNinja) {
    BossScript* b = Stage({-2, 40, 0});
    ASSERT_NE(b, nullptr);
    Enter(*b, "ShootFire", {1.0f, 8.0f});
    TickSeconds(0.72f);
    std::vector<Boss2Bullet*> balls = All<Boss2Bullet>();
    ASSERT_EQ(balls.size(), 1u);
    Boss2Bullet* ball = balls[0];
    EXPECT_TRUE(ball->isFireBall);
    EXPECT_NEAR(ball->transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 10.0f, 0.25f) << "2 above the beast";
    const ln::Vec3 aim = ball->target;
    EXPECT_GE(aim.x, -2.0f);
    EXPECT_LE(aim.x, -1.0f);
    EXPECT_GE(aim.y, 40.0f);
    EXPECT_LE(aim.y, 41.0f);
    TickSeconds(4.0f);
    ASSERT_EQ(State(*b), "Main") << "three volleys, then the hub";
    EXPECT_LT(ln::Vec3::Distance(ball->transform().position(), aim), 0.02f) << "it flew at its aim and stays there";
}

// What the beast shoots spares a dashing ninja; otherwise a fireball bursts on him and impales him
// (its "BossTrap" tag), a rock electrocutes him; either is gone a second after the burst.
TEST_F(BossFly, ShotsSpareADashingNinjaAndStrikeHimOtherwise) {
    ln::Log::Capture log;
    struct Case {
        const char* prefab;
        bool dashing;
        const char* cause;  // null: he lives
    };
    for (const Case c : {Case{"BossFlyFireball", true, nullptr}, Case{"BossFlyFireball", false, "Xien"},
                         Case{"BossFlyRock", true, nullptr}, Case{"BossFlyRock", false, "Giat"}}) {
        SCOPED_TRACE(std::string(c.prefab) + (c.dashing ? " dashing" : ""));
        log.Clear();
        game::NinjaMovementScript* ninja = NinjaAt({-6, 0.7f, 0}, true);
        ninja->dashing = c.dashing;
        TickSeconds(0.2f);
        // Fired from the right of x 0: it heads left, along the ninja's chest.
        ln::GameObject* shot = Prefab(c.prefab, {3, 0.7f, 0});
        ASSERT_NE(shot, nullptr);
        auto* bullet = shot->GetComponent<Boss2Bullet>();
        bullet->target = {-12, 0.7f, 0};
        ln::Ref<Boss2Bullet> ref(bullet);
        TickSeconds(1.8f);
        if (!c.cause) {
            EXPECT_FALSE(ninja->isDieing);
            ASSERT_TRUE(ref);
            EXPECT_LT(ref->transform().position().x, -7.0f) << "it flew on through him";
            EXPECT_FALSE(ref->hitVFX->activeSelf());
        } else {
            EXPECT_TRUE(ninja->isDieing);
            EXPECT_TRUE(log.Contains(std::string("Reason: ") + c.cause)) << c.cause;
            ASSERT_TRUE(ref);
            EXPECT_TRUE(ref->hitVFX->activeSelf()) << "it bursts";
            EXPECT_FALSE(ref->sprite->gameObject().activeSelf());
            EXPECT_EQ(ref->speed, 0.0f);
            TickSeconds(1.0f);
            EXPECT_FALSE(ref) << "gone a second after the burst";
        }
        ln::Destroy(&ninja->gameObject());
        if (ref) ln::Destroy(&ref->gameObject());
        Tick();
    }
}

// Three hands a second apart burst from the ground under the ninja (within half a unit of him),
// each live from 0.55 s and gone at 1.5 s; then the beast goes back to its hub.
TEST_F(BossFly, HandsBurstUnderTheNinjaASecondApart) {
    BossScript* b = Stage({3, 40, 0});
    ASSERT_NE(b, nullptr);
    Enter(*b, "Summon", {15.5f, 2.5f});
    std::vector<std::pair<ln::Ref<game::BossFlyHandSummon>, float>> hands;
    for (int i = 0; i < static_cast<int>(5.0f / kStep); ++i) {
        Tick();
        for (game::BossFlyHandSummon* h : All<game::BossFlyHandSummon>()) {
            bool known = false;
            for (auto& [r, t] : hands) known = known || r.get() == h;
            if (!known) hands.emplace_back(h, ln::Time::time());
        }
        for (auto& [r, t] : hands) {
            if (!r) continue;
            // Its delays count from its first frame, a tick after it is made.
            const float age = ln::Time::time() - t;
            if (age < 0.54f || age > 0.6f) {
                EXPECT_EQ(r->col->enabled(), age > 0.6f) << "age " << age;
            }
            if (age < 0.49f || age > 0.55f) {
                EXPECT_EQ(r->hand->activeSelf(), age > 0.55f) << "age " << age;
            }
        }
    }
    ASSERT_EQ(hands.size(), 3u);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        EXPECT_NEAR(hands[i].second - hands[0].second, static_cast<float>(i), 0.025f * static_cast<float>(i + 1));
    }
    for (auto& [r, t] : hands) EXPECT_FALSE(r) << "each hand gone at 1.5 s";
    EXPECT_EQ(State(*b), "Main");
    EXPECT_FALSE(Anim(*b).GetBool("Summon"));
}

TEST_F(BossFly, HandsStandWithinHalfAUnitOfTheNinja) {
    BossScript* b = Stage({3, 40, 0});
    ASSERT_NE(b, nullptr);
    Enter(*b, "Summon", {15.5f, 2.5f});
    TickSeconds(1.05f);
    std::vector<game::BossFlyHandSummon*> hands = All<game::BossFlyHandSummon>();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_NEAR(hands[0]->transform().position().x, 3.0f, 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(hands[0]->transform().position().y, 0.0f);
}

// The claw: the hub closes on a point 2 above the ninja and strikes once he is in reach; while the
// cool-down (2 s) runs it hovers in reach without striking again.
TEST_F(BossFly, TheClawStrikesInReachAndHoversWhileItCoolsDown) {
    BossScript* b = Stage();
    ASSERT_NE(b, nullptr);
    ninja_->BVed = true;  // shielded: the strikes come and go, the fight goes on
    Enter(*b, "Main", {8.0f, 6.0f});
    std::vector<float> strikes, heights, reach;
    std::string last = State(*b);
    for (int i = 0; i < static_cast<int>(5.0f / kStep); ++i) {
        Tick();
        const std::string s = State(*b);
        if (s == "Attack" && last != "Attack") {
            strikes.push_back(ln::Time::time());
            heights.push_back(Pos(*b).y);
            reach.push_back(std::fabs(Pos(*b).x));
        }
        last = s;
        if (strikes.size() == 1 && s == "Main") {
            EXPECT_LT(std::fabs(Pos(*b).x), 4.0f) << "it hovers in reach";
        }
    }
    ASSERT_GE(strikes.size(), 2u);
    EXPECT_GE(strikes[1] - strikes[0], 2.0f - 0.03f) << "no second strike before the cool-down ends";
    // It strikes once its reach ray (2 below it, from 0.75 behind its middle to 2.25 in front) meets
    // him (his body 0 .. 1.3).
    for (float y : heights) {
        EXPECT_GE(y - 2.0f, -1e-3f);
        EXPECT_LE(y - 2.0f, 1.3f + 1e-3f);
    }
    for (float x : reach) EXPECT_LE(x, 2.25f + 0.3f);
}

// The reach ray finds the ninja right under the beast, whichever way it faces (it hovers there when
// he stands still as it closes in), and in front of it, but not behind it or out of reach.
TEST_F(BossFly, ItsReachFindsTheNinjaRightUnderItAndInFront) {
    BossScript* b = Stage();
    ASSERT_NE(b, nullptr);
    b->body()->SetBodyType(ln::RigidbodyType2D::Kinematic);
    struct Case {
        float x;  // the beast's x, 2 above the ninja at x 0
        bool facesRight;
        bool reaches;
    };
    const Case cases[] = {{0.0f, false, true},  {0.0f, true, true},   {1.5f, false, true}, {-1.5f, true, true},
                          {1.5f, true, false},  {-1.5f, false, false}, {3.5f, false, false}};
    for (const Case& c : cases) {
        b->body()->SetPosition({c.x, 2.65f});
        // Its art faces left at a positive x scale.
        b->transform().SetLocalScale({c.facesRight ? -1.5f : 1.5f, 1.5f, 1.0f});
        b->dir = {c.facesRight ? 1.0f : -1.0f, 0.0f};
        Tick();
        EXPECT_EQ(b->CanAttack(), c.reaches) << "beast at x " << c.x << (c.facesRight ? " facing right" : " facing left");
    }
}

// The crash: from its top corner it dives at 23 units a second, tilted and slimmed, at the point
// 2 above the floor under the ninja; there it sweeps a circle of radius 3 below it (killing him),
// rights itself to its full size and goes back to its hub.
TEST_F(BossFly, TheCrashStreaksAtTheNinjaAndSweepsBelowIt) {
    BossScript* b = Stage({2, 0.7f, 0}, true);
    ASSERT_NE(b, nullptr);
    TickSeconds(0.2f);
    const float ninjaX = ninja_->transform().position().x;
    b->body()->SetPosition({-15.5f, 12.0f});
    Anim(*b).SetBool("FlyFast", true);
    Anim(*b).Play("FlyFast");
    Tick();
    ASSERT_EQ(State(*b), "FlyFast");
    EXPECT_NEAR(b->transform().localRotation(), -120.0f, 1e-3f) << "tilted down toward the right";
    EXPECT_NEAR(std::fabs(b->transform().localScale().x), 0.75f, 1e-3f) << "slimmed";
    EXPECT_TRUE(b->RoiFlyFx->isPlaying());
    const int ticks = [&] {
        int n = 0;
        while (State(*b) == "FlyFast" && n < 200) {
            Tick();
            ++n;
        }
        return n;
    }();
    EXPECT_NEAR(static_cast<float>(ticks) * kStep, std::hypot(ninjaX + 15.5f, 10.0f) / 23.0f, 0.05f);
    EXPECT_NEAR(Pos(*b).x, ninjaX, 1e-3f);
    EXPECT_NEAR(Pos(*b).y, 2.0f, 1e-3f);
    EXPECT_EQ(State(*b), "Main");
    EXPECT_FALSE(Anim(*b).GetBool("FlyFast"));
    EXPECT_TRUE(b->IsAttacking()) << "the crash starts the cool-down";
    EXPECT_NEAR(b->transform().localRotation(), 0.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(b->transform().localScale().x), 1.5f, 1e-3f);
    EXPECT_NEAR(b->transform().localScale().y, 1.5f, 1e-3f);
    EXPECT_TRUE(ninja_->isDieing) << "the sweep below it impales him";
    EXPECT_EQ(Plays("explosion_2"), 1);
}

}  // namespace
