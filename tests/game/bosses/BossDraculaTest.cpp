// The vampire on its shipped prefabs and controller: who can hurt it in which form, its change into
// the bat at half its hit points, the fire spikes, the bats it sends, the hub's dashes, teleports
// and attacks, the bat's picks, swoop, dive and fireballs, and its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossDracula.h"
#include "game/bosses/BossDraculaBat.h"
#include "game/bosses/BossDraculaHeart.h"
#include "game/bosses/BossDraculaSkill1.h"
#include "game/bosses/BossFixture.h"
#include "game/bosses/Boss_DraculaBat_FireSkill.h"
#include "game/bosses/Boss_Dracula_Bat_Main.h"

namespace {

using game::BossDracula;
using game::BossDraculaBat;
using game::BossDraculaHeart;
using game::BossDraculaSkill1;

class BossDraculaFight : public lntest::BossTest {
protected:
    // The vampire at `at` with its heart and the arena's corners; set up by two ticks.
    // A dynamic ninja (standing on the floor) meets the triggers of what the vampire sends.
    BossDracula* Stage(ln::Vec3 ninjaAt = {-15, 0.65f, 0}, ln::Vec3 at = {4, 6, 0}, bool dynamic = false) {
        ninja_ = NinjaAt(ninjaAt, dynamic);
        ln::GameObject* o = Prefab("BossDracula", at);
        BossDracula* d = o ? o->GetComponent<BossDracula>() : nullptr;
        if (!d) return nullptr;
        Corners(*d);
        ln::GameObject* h = Prefab("BossDraculaHeart", {-4, 5, 0});
        heart_ = h ? h->GetComponent<BossDraculaHeart>() : nullptr;
        if (!heart_) return nullptr;
        heart_->draculaScript = d;
        d->draculaHeart = h;
        Tick(2);
        return d;
    }
    static ln::Animator& Bat(BossDracula& d) { return *d.animatorControllerBat; }
    static std::string BatState(BossDracula& d) { return std::string(Bat(d).GetCurrentStateInfo().name); }
    // The bat's state machine in `state` at p (the form changed first).
    void EnterBat(BossDracula& d, const char* state, ln::Vec2 p) {
        d.TransformDraculaToBat(true);
        d.body()->SetPosition(p);
        d.transform().SetPosition({p.x, p.y, 0});
        Tick();
        Bat(d).Play(state);
        Tick();
        ASSERT_EQ(BatState(d), state);
    }
    void EnterVampire(BossDracula& d, const char* state, ln::Vec2 p) {
        d.body()->SetPosition(p);
        d.transform().SetPosition({p.x, p.y, 0});
        Anim(d).Play(state);
        Tick();
        ASSERT_EQ(State(d), state);
    }
    template <class C>
    static std::vector<C*> All() {
        return ln::GameObject::FindObjectsOfType<C>(false);
    }
    // What a shuriken and a dash do to the heart (called directly: in bat form the heart is
    // hidden, so these are the strays that must change nothing).
    void HeartHit() { heart_->IsHit(); }
    void HeartDash() { heart_->DashOver(); }

    game::NinjaMovementScript* ninja_ = nullptr;
    BossDraculaHeart* heart_ = nullptr;
};

// The vampire's body shrugs off shurikens and dashes; its heart bleeds it. Once it is the bat it
// is the other way round.
TEST_F(BossDraculaFight, OnlyTheHeartHurtsTheVampireAndOnlyTheBodyHurtsTheBat) {
    enum Route { BodyHit, BodyDash, HeartShot, HeartDashed };
    struct Case {
        bool bat;
        Route route;
        int left;
    };
    const Case cases[] = {
        {false, BodyHit, 20}, {false, BodyDash, 20}, {false, HeartShot, 19}, {false, HeartDashed, 15},
        {true, BodyHit, 19},  {true, BodyDash, 15},  {true, HeartShot, 20},  {true, HeartDashed, 20},
    };
    BossDracula* d = Stage();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->maxHp, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bat ? "bat" : "vampire") << " route " << c.route);
        d->TransformDraculaToBat(c.bat);
        d->hp = 20;
        d->timeToBeDash = -1.0f;
        switch (c.route) {
            case BodyHit: Hit(*d); break;
            case BodyDash: DashOver(*d); break;
            // The vampire's heart is reached by name, as the shuriken ("IsHit") and the dashing
            // ninja ("DashOver") reach it; the bat's hidden heart only by a stray call.
            case HeartShot:
                if (c.bat)
                    HeartHit();
                else
                    ln::SendMessage(&heart_->gameObject(), "IsHit", {}, ln::SendMessageOptions::RequireReceiver);
                break;
            case HeartDashed:
                if (c.bat)
                    HeartDash();
                else
                    ln::SendMessage(&heart_->gameObject(), "DashOver", {}, ln::SendMessageOptions::RequireReceiver);
                break;
        }
        EXPECT_EQ(d->hp, c.left);
        EXPECT_FALSE(d->EnemyDead);
    }
}

// The heart hit that leaves half the hit points (20 -> 10) starts the change, not the one before;
// a dash through the heart does it too, and the one-second window holds for the heart as for a
// body. The change ends with the bat in the vampire's place and the heart gone; from then on the
// body takes the hits.
TEST_F(BossDraculaFight, TheChangeComesWithTheHitThatLeavesHalfAndSwapsTheForms) {
    struct Case {
        const char* name;
        int start;
        bool dash;
        int changesAt;
    };
    for (const Case c : {Case{"shurikens", 20, false, 10}, Case{"dashes", 20, true, 10}, Case{"a dash past half", 13, true, 8}}) {
        SCOPED_TRACE(c.name);
        BossDracula* d = Stage();
        ASSERT_NE(d, nullptr);
        d->hp = c.start;
        EnterVampire(*d, "Main", {4, 6});
        int changedAt = -1;
        for (int i = 0; i < 30 && changedAt < 0; ++i) {
            if (c.dash) {
                const int before = d->hp;
                HeartDash();
                HeartDash();  // the same pass: no more harm
                EXPECT_EQ(before - d->hp, 5);
            } else {
                HeartHit();
            }
            Tick();
            if (State(*d) == "Transform") changedAt = d->hp;
            if (c.dash) TickSeconds(1.02f);
        }
        EXPECT_EQ(changedAt, c.changesAt);
        EXPECT_FALSE(d->isBatForm) << "still the vampire while it changes";
        ASSERT_TRUE(TickUntilState(*d, "Changed", 3.0f));
        EXPECT_TRUE(d->isBatForm);
        EXPECT_FALSE(Live(d->bossFormDracula));
        EXPECT_TRUE(Live(d->bossFormBat));
        EXPECT_FALSE(Live(d->draculaHeart)) << "the heart is gone with the vampire";
        Tick();
        EXPECT_EQ(BatState(*d), "Main") << "the bat's own state machine runs";
        const int hp = d->hp;
        Hit(*d);
        EXPECT_EQ(d->hp, hp - 1);
        HeartHit();
        EXPECT_EQ(d->hp, hp - 1);
        ln::Destroy(&d->gameObject());
        ln::Destroy(&heart_->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
}

// A second into the attack one bat comes out 1.2 toward the middle and 3 above the vampire; it
// flies straight at the ninja at 10 units a second and is gone 3 s later in a puff; only one a
// visit, and back to the hub when the attack ends.
TEST_F(BossDraculaFight, ABatComesOutOnceASecondInFliesAtTheNinjaAndIsGoneThreeSecondsLater) {
    struct Side {
        float x, side;
    };
    for (const Side s : {Side{-6.0f, 1.2f}, Side{6.0f, -1.2f}}) {
        SCOPED_TRACE(s.x);
        BossDracula* d = Stage({-2, 40, 0});
        ASSERT_NE(d, nullptr);
        EnterVampire(*d, "Attack2", {s.x, 6});
        const float entered = ln::Time::time();
        std::vector<BossDraculaBat*> bats;
        for (int i = 1; i < 80 && bats.empty(); ++i) {
            Tick();
            bats = All<BossDraculaBat>();
        }
        ASSERT_EQ(bats.size(), 1u);
        const float appeared = ln::Time::time();
        EXPECT_NEAR(appeared - entered, 1.0f, 0.05f);
        ln::Ref<BossDraculaBat> bat(bats[0]);
        const ln::Vec3 p0 = bat->transform().position();
        // Its first frame may already have moved it one step toward the ninja.
        EXPECT_NEAR(p0.x, s.x + s.side, 0.21f);
        EXPECT_NEAR(p0.y, 9.0f, 0.21f);
        Tick();
        const ln::Vec3 p1 = bat->transform().position();
        EXPECT_NEAR(std::hypot(p1.x - p0.x, p1.y - p0.y), 0.2f, 1e-3f) << "10 units a second";
        EXPECT_GT(p1.y, p0.y) << "toward the ninja, high above";
        ASSERT_TRUE(TickUntilState(*d, "Main", 2.0f));
        EXPECT_EQ(All<BossDraculaBat>().size(), 1u) << "one bat a visit";
        for (int i = 0; i < 250 && bat; ++i) Tick();
        EXPECT_FALSE(bat);
        EXPECT_NEAR(ln::Time::time() - appeared, 3.0f, 0.05f) << "gone 3 s after it came";
        EXPECT_NE(ln::GameObject::Find("BossDraculaBatBurst"), nullptr) << "in a puff where it was";
        ln::Destroy(&d->gameObject());
        ln::Destroy(&heart_->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
}

// A bat that reaches the ninja stops there and poisons him; one he dashes through passes harmlessly.
TEST_F(BossDraculaFight, ABatPoisonsTheNinjaItReachesUnlessHeDashes) {
    for (const bool dashing : {false, true}) {
        SCOPED_TRACE(dashing);
        BossDracula* d = Stage({-3, 0.7f, 0}, {4, 6, 0}, true);
        ASSERT_NE(d, nullptr);
        ninja_->dashing = dashing;
        ln::GameObject* o = ln::Prefabs::Instantiate("BossDraculaBat", {-3, 4, 0}, 0.0f);
        ASSERT_NE(o, nullptr);
        ln::Ref<BossDraculaBat> bat(o->GetComponent<BossDraculaBat>());
        TickSeconds(0.6f);
        ASSERT_TRUE(bat);
        EXPECT_EQ(ninja_->isDieing, !dashing);
        EXPECT_EQ(bat->speed, dashing ? 10.0f : 0.0f);
        ln::Destroy(&d->gameObject());
        ln::Destroy(&heart_->gameObject());
        ln::Destroy(&ninja_->gameObject());
        ln::Destroy(o);
        Tick();
    }
}

// A second into the attack three spikes are raised at y -7, at whole x from -15 to 8, each with
// its warning on the floor; 1.4 .. 1.6 s later each bursts up to -1.5 (its warning out) and sinks
// to -11, and is gone 5 s after it was raised. The ninja on a spike's spot is burnt as it rises.
TEST_F(BossDraculaFight, FireSpikesRiseUnderTheFloorWarnBurstUpAndBurnTheNinja) {
    BossDracula* d = Stage({-20, 0.7f, 0}, {4, 6, 0}, true);
    ASSERT_NE(d, nullptr);
    EnterVampire(*d, "Attack1", {4, 6});
    const float entered = ln::Time::time();
    std::vector<BossDraculaSkill1*> spikes;
    for (int i = 1; i < 80 && spikes.empty(); ++i) {
        Tick();
        spikes = All<BossDraculaSkill1>();
    }
    ASSERT_EQ(spikes.size(), 3u);
    const float raised = ln::Time::time();
    EXPECT_NEAR(raised - entered, 1.0f, 0.05f);
    struct Watch {
        ln::Ref<BossDraculaSkill1> spike;
        float top = -100, bottom = 100, rose = -1, gone = -1;
        bool warnedWhileWaiting = true, warnAfter = false;
    };
    std::vector<Watch> w;
    for (BossDraculaSkill1* s : spikes) {
        const ln::Vec3 p = s->transform().position();
        EXPECT_FLOAT_EQ(p.y, -7.0f);
        EXPECT_FLOAT_EQ(p.x, std::round(p.x));
        EXPECT_GE(p.x, -15.0f);
        EXPECT_LE(p.x, 8.0f);
        ASSERT_TRUE(Live(s->warn));
        EXPECT_NEAR(s->warn->transform().position().y, 0.1f, 1e-4f) << "the warning shows on the floor";
        w.push_back({ln::Ref<BossDraculaSkill1>(s)});
    }
    // The ninja stands on the first spike's spot (a spike sharing it burns him instead: only
    // those elsewhere are followed to the end).
    const float x = w[0].spike->transform().position().x;
    ninja_->GetComponent<ln::Rigidbody2D>()->SetPosition({x, 0.65f});
    ninja_->transform().SetPosition({x, 0.65f, 0});
    bool burnt = false;  // (he is reborn a few seconds later)
    for (int i = 0; i < static_cast<int>(5.2f / kStep); ++i) {
        Tick();
        burnt = burnt || ninja_->isDieing;
        const float t = ln::Time::time() - raised;
        for (Watch& k : w) {
            if (!k.spike) {
                if (k.gone < 0) k.gone = t;
                continue;
            }
            const float y = k.spike->transform().position().y;
            if (y > -7.0f && k.rose < 0) k.rose = t;
            if (k.rose < 0 && !Live(k.spike->warn)) k.warnedWhileWaiting = false;
            if (k.rose >= 0 && Live(k.spike->warn)) k.warnAfter = true;
            k.top = std::max(k.top, y);
            if (k.rose >= 0) k.bottom = std::min(k.bottom, y);
        }
    }
    EXPECT_TRUE(burnt) << "burnt by the spike under him";
    for (std::size_t i = 0; i < w.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(w[i].rose, 1.4f - kStep);
        EXPECT_LE(w[i].rose, 1.6f + kStep);
        EXPECT_TRUE(w[i].warnedWhileWaiting);
        EXPECT_FALSE(w[i].warnAfter) << "the warning goes out as it bursts up";
        const bool out = w[i].gone > 0 && w[i].gone < 4.0f;
        if (i == 0) EXPECT_TRUE(out) << "the spike under him goes out on him";
        if (out) {
            EXPECT_NEAR(w[i].gone, w[i].rose + 0.5f, 0.35f) << "and is gone half a second later";
            continue;
        }
        EXPECT_NEAR(w[i].top, -1.5f, 0.01f);
        EXPECT_NEAR(w[i].bottom, -11.0f, 0.01f);
        EXPECT_NEAR(w[i].gone, 5.0f, 0.05f) << "gone 5 s after it was raised";
    }
}

// The hub's choices, on the real state machine over a long stretch: it dashes to flight points on
// the far side and teleports, keeping off screen at (30, 30) for a second; its attacks alternate.
TEST_F(BossDraculaFight, TheHubDashesAndTeleportsAndItsAttacksAlternate) {
    BossDracula* d = Stage({-20, 0.65f, 0});
    ASSERT_NE(d, nullptr);
    d->hp = 1000;  // nothing here hurts it
    d->maxHp = 1000;
    EnterVampire(*d, "Main", {4, 6});
    std::vector<std::string> attacks;
    std::vector<float> hidden;  // seconds of each stay off screen
    int off = 0, teleports = 0;
    std::string last = State(*d);
    for (int i = 0; i < static_cast<int>(90.0f / kStep); ++i) {
        Tick();
        const ln::Vec3 p = Pos(*d);
        if (p.x == 30.0f && p.y == 30.0f) {
            ++off;
        } else if (off > 0) {
            hidden.push_back(static_cast<float>(off) * kStep);
            off = 0;
            ++teleports;
            // It shows at a flight point, tiny, growing back.
            EXPECT_TRUE(p.x == 7 || p.x == 8 || p.x == -11 || p.x == -12 || p.x == -13) << p.x;
            EXPECT_GE(p.y, 3.0f);
            EXPECT_LE(p.y, 9.0f);
            EXPECT_LT(std::abs(d->transform().localScale().x), 0.2f);
        }
        const std::string s = State(*d);
        if (s != last && (s == "Attack1" || s == "Attack2")) attacks.push_back(s);
        last = s;
    }
    ASSERT_GE(teleports, 2);
    for (float h : hidden) EXPECT_NEAR(h, 1.0f, 0.05f) << "off screen for a second";
    ASSERT_GE(attacks.size(), 4u);
    for (std::size_t i = 1; i < attacks.size(); ++i) EXPECT_NE(attacks[i], attacks[i - 1]) << "the attacks alternate";
    EXPECT_FLOAT_EQ(std::abs(d->transform().localScale().y), 1.0f);
}

// The bat hub's picks, driven one entry at a time: a dive is flown two or three times in a row,
// from the same point; the swoop and the fireballs never follow themselves; each has its start.
TEST_F(BossDraculaFight, TheBatRepeatsItsDiveButNeverItsSwoopOrItsFireballs) {
    BossDracula* d = Stage({-3, 0.65f, 0});
    ASSERT_NE(d, nullptr);
    using S = game::Boss_Dracula_Bat_Main::BossState;
    game::Boss_Dracula_Bat_Main hub;
    const ln::AnimatorStateInfo info;
    d->TransformDraculaToBat(true);
    Tick();
    Bat(*d).SetEnabled(false);  // its own states stand still: this hub is the one driven
    std::vector<S> picks;
    std::set<S> seen;
    ln::Vec2 lastDive{};
    for (int i = 0; i < 400; ++i) {
        const bool left = i % 2 == 0;
        d->body()->SetPosition({left ? -5.0f : 5.0f, 6.0f});
        d->transform().SetPosition({left ? -5.0f : 5.0f, 6.0f, 0.0f});
        const S before = hub.previousState;
        const int owed = hub.attackTime;
        hub.OnStateEnter(Bat(*d), info);
        const S pick = hub.curentState;
        const ln::Vec2 t = hub.targetPos;
        picks.push_back(pick);
        seen.insert(pick);
        if (before == S::Attack2Normal && owed > 0) {
            EXPECT_EQ(pick, S::Attack2Normal);
            EXPECT_EQ(t.x, lastDive.x) << "a repeat flies from the same point";
            EXPECT_EQ(t.y, lastDive.y);
            continue;
        }
        EXPECT_NE(pick, before) << "pick " << i;
        EXPECT_GE(hub.attackTime, 1);
        EXPECT_LE(hub.attackTime, 2);
        switch (pick) {
            case S::Attack1FlyFast:
                EXPECT_FLOAT_EQ(t.x, left ? -15.5f : 15.5f);
                EXPECT_FLOAT_EQ(t.y, 2.5f);
                break;
            case S::Attack3shoot:
                EXPECT_NEAR(t.x, left ? -15.5f : 15.5f, 0.5f + 1e-4f);
                EXPECT_FLOAT_EQ(t.y, 12.0f);
                break;
            case S::Attack2Normal: {
                const float o = t.x - (-3.0f);
                if (left)
                    EXPECT_TRUE(o == -5.0f || o == -4.0f) << o;
                else
                    EXPECT_TRUE(o == 3.0f || o == 4.0f || o == 5.0f) << o;
                EXPECT_TRUE(t.y == 4.0f || t.y == 5.0f || t.y == 6.0f) << t.y;
                lastDive = t;
                break;
            }
            default: ADD_FAILURE() << "only the three attacks are picked";
        }
    }
    EXPECT_EQ(seen.size(), 3u);
    // Runs of dives are two or three long.
    for (std::size_t i = 0; i < picks.size();) {
        std::size_t j = i;
        while (j < picks.size() && picks[j] == picks[i]) ++j;
        if (picks[i] == S::Attack2Normal && j < picks.size()) EXPECT_TRUE(j - i == 2 || j - i == 3) << "a run of " << j - i;
        if (picks[i] != S::Attack2Normal) EXPECT_EQ(j - i, 1u);
        i = j;
    }
}

// The swoop: half a second's wait at its corner, then across to the far side 2 above the floor
// at 23 units a second; its collider is live from 0.5 s to 1 s into it.
TEST_F(BossDraculaFight, TheSwoopWaitsThenCrossesTheArenaFastWithItsColliderLiveInTheMiddle) {
    BossDracula* d = Stage({-3, 40, 0});
    ASSERT_NE(d, nullptr);
    EnterBat(*d, "FlyFast", {-15.5f, 2.5f});
    std::vector<ln::Vec2> path;
    std::vector<bool> live;
    for (int i = 0; i < 82; ++i) {
        path.push_back(d->body()->position());
        live.push_back(Live(d->batDamageFlyFast));
        Tick();
    }
    // Still for the wait (the first tick is the state's entry).
    int firstMove = 0;
    while (firstMove + 1 < static_cast<int>(path.size()) && path[static_cast<std::size_t>(firstMove) + 1].x == path[static_cast<std::size_t>(firstMove)].x)
        ++firstMove;
    EXPECT_NEAR(static_cast<float>(firstMove + 1) * kStep, 0.5f, 0.05f);
    const ln::Vec2 a = path[static_cast<std::size_t>(firstMove) + 3], b = path[static_cast<std::size_t>(firstMove) + 4];
    EXPECT_NEAR(ln::Vec2::Distance(a, b), 23.0f * kStep, 1e-3f);
    EXPECT_NEAR(path.back().x, 9.0f, 1e-3f);
    EXPECT_NEAR(path.back().y, 2.0f, 1e-3f);
    int on = -1, offAt = -1;
    for (int i = 0; i < static_cast<int>(live.size()); ++i) {
        if (live[static_cast<std::size_t>(i)] && on < 0) on = i;
        if (!live[static_cast<std::size_t>(i)] && on >= 0 && offAt < 0) offAt = i;
    }
    EXPECT_NEAR(static_cast<float>(on) * kStep, 0.5f, 0.05f);
    EXPECT_NEAR(static_cast<float>(offAt - on) * kStep, 0.5f, 0.05f);
}

// The dive: from its point the bat leaps onto the ninja's place (2 above the floor), and its
// landing's sweep kills him there; one step aside he lives.
TEST_F(BossDraculaFight, TheDiveLandsOnTheNinjasPlaceAndItsSweepKillsHimThere) {
    for (const float aside : {0.0f, 4.0f}) {
        SCOPED_TRACE(aside);
        BossDracula* d = Stage({-3, 0.65f, 0});
        ASSERT_NE(d, nullptr);
        d->TransformDraculaToBat(true);
        Tick();
        // The hub's own picks, until it dives (a swoop or the fireballs are cut short).
        bool dove = false;
        for (int i = 0; i < static_cast<int>(60.0f / kStep) && !dove; ++i) {
            Tick();
            const std::string st = BatState(*d);
            dove = st == "Dive";
            if (st == "FlyFast" || st == "Shoot") Bat(*d).Play("Main");
        }
        ASSERT_TRUE(dove);
        // He steps aside as it leaps (or stays).
        ninja_->transform().SetPosition({-3.0f + aside, 0.65f, 0});
        ninja_->GetComponent<ln::Rigidbody2D>()->SetPosition({-3.0f + aside, 0.65f});
        TickSeconds(0.85f);
        EXPECT_NEAR(Pos(*d).x, -3.0f, 1e-3f);
        EXPECT_NEAR(Pos(*d).y, 2.0f, 1e-3f);
        EXPECT_EQ(ninja_->isDieing, aside == 0.0f);
        ASSERT_TRUE(TickUntilState(*d, "Main", 1.0f)) << "back to the hub";
        ln::Destroy(&d->gameObject());
        ln::Destroy(&heart_->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
}

// The ring of fireballs: one waits at the top middle (-2, 10); four are launched 0.7 s apart from
// there, first along the top away from the bat's side, and the bat goes back to its hub after the
// fourth. Each rounds the arena in 5 s and is gone half a second after.
TEST_F(BossDraculaFight, FourFireballsRoundTheArenaFromTheTopMiddleAgainstTheBatsSide) {
    struct Side {
        float batX, heading;
    };
    for (const Side s : {Side{-15.0f, 1.0f}, Side{15.0f, -1.0f}}) {
        SCOPED_TRACE(s.batX);
        BossDracula* d = Stage({-3, 40, 0});
        ASSERT_NE(d, nullptr);
        EnterBat(*d, "Shoot", {s.batX, 12});
        std::vector<ln::Transform*> balls;
        auto count = [&] {
            std::vector<ln::Transform*> out;
            if (ln::GameObject* holder = ln::GameObject::Find("BatFireballs"))
                for (ln::Transform* c : holder->transform().children()) out.push_back(c);
            return out;
        };
        ASSERT_EQ(count().size(), 1u) << "one waits at the start";
        EXPECT_NEAR(count()[0]->position().x, -2.0f, 1e-4f);
        EXPECT_NEAR(count()[0]->position().y, 10.0f, 1e-4f);
        std::vector<int> launches;
        std::size_t known = 1;
        for (int i = 1; i < 200 && BatState(*d) == "Shoot"; ++i) {
            Tick();
            if (count().size() > known) {
                launches.push_back(i);
                known = count().size();
            }
        }
        EXPECT_EQ(BatState(*d), "Main");
        ASSERT_EQ(launches.size(), 4u);
        for (std::size_t k = 1; k < launches.size(); ++k) EXPECT_NEAR(static_cast<float>(launches[k] - launches[k - 1]) * kStep, 0.7f, 0.03f);
        // The newest heads along the top, away from the bat's side.
        ln::Transform* last = count().back();
        const float x0 = last->position().x;
        Tick(5);
        EXPECT_GT((last->position().x - x0) * s.heading, 0.0f);
        EXPECT_NEAR(last->position().y, 10.0f, 1e-3f);
        // This visit's holder goes, with its fireballs, before the other side's visit.
        while (ln::GameObject* holder = ln::GameObject::Find("BatFireballs")) {
            ln::Destroy(holder);
            Tick();
        }
        ln::Destroy(&d->gameObject());
        ln::Destroy(&heart_->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
}

// The path of the ring, for each side.
TEST(BossDraculaRing, ThePathStartsAndEndsAtTheTopMiddleAndGoesAgainstTheBatsSide) {
    using game::Boss_DraculaBat_FireSkill;
    const std::vector<ln::Vec3> left = Boss_DraculaBat_FireSkill::Path(true);
    const std::vector<ln::Vec3> right = Boss_DraculaBat_FireSkill::Path(false);
    const std::vector<ln::Vec3> wantLeft = {{-2, 10, 0}, {8.5f, 10, 0}, {8.5f, 1.5f, 0}, {-14, 1.5f, 0}, {-14, 10, 0}, {-2, 10, 0}};
    const std::vector<ln::Vec3> wantRight = {{-2, 10, 0}, {-14, 10, 0}, {-14, 1.5f, 0}, {8.5f, 1.5f, 0}, {8.5f, 10, 0}, {-2, 10, 0}};
    ASSERT_EQ(left.size(), 6u);
    ASSERT_EQ(right.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(left[i].x, wantLeft[i].x);
        EXPECT_EQ(left[i].y, wantLeft[i].y);
        EXPECT_EQ(right[i].x, wantRight[i].x);
        EXPECT_EQ(right[i].y, wantRight[i].y);
    }
}

// Its death: the bat falls (its state machine's "Die", "IsDie" on), the body stops taking hits,
// its colliders go out, the bar hides and the level is won once. A vampire struck down by its
// heart before its change shows the bat's fall too.
TEST_F(BossDraculaFight, ItDiesAsTheBatOnceAndTheLevelIsWon) {
    for (const bool asBat : {true, false}) {
        SCOPED_TRACE(asBat);
        ln::Log::Capture log;
        BossDracula* d = Stage();
        ASSERT_NE(d, nullptr);
        if (asBat) {
            EnterBat(*d, "Main", {0, 6});
            d->hp = 1;
            Hit(*d);
        } else {
            d->hp = 1;
            HeartHit();
        }
        EXPECT_TRUE(d->EnemyDead);
        EXPECT_EQ(d->hp, 0);
        EXPECT_TRUE(d->isBatForm);
        EXPECT_FALSE(Live(d->draculaHeart));
        Tick();
        EXPECT_EQ(BatState(*d), "Die");
        EXPECT_TRUE(Bat(*d).GetBool("IsDie"));
        EXPECT_FALSE(Live(d->bossHPUI));
        std::vector<ln::Collider2D*> colliders;
        d->gameObject().GetComponents(colliders);
        for (ln::Collider2D* c : colliders) EXPECT_FALSE(c->enabled());
        Hit(*d);
        DashOver(*d);
        HeartHit();
        EXPECT_EQ(d->hp, 0);
        TickSeconds(1.5f);
        EXPECT_EQ(Finishes(log), 1);
        ln::Destroy(&d->gameObject());
        ln::Destroy(&heart_->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
}

}  // namespace
