// The soldiers and turrets that kill from afar, from the shipped prefabs in a small level: the
// gunner's and the line shooters' shots (the ray's path and what it does to a plain, a shielded, a
// disguised and a dashing ninja), the bomb thrower's window, aim and grenade (its predicted landing
// point against where the grenade really comes down), the summoner's minions and their count, the
// shooters' cool-down and their deaths.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/BanTen.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/LinhCauGai.h"
#include "game/enemies/LinhGacSung.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/LinhSummoner.h"
#include "game/enemies/Sniper.h"
#include "game/enemies/SniperV2.h"
#include "game/traps/breakables/LuuDan.h"

namespace {

using game::BanTen;
using game::LineShooter;
using game::LinhGacSung;
using game::LinhNemBom;
using game::LinhSummoner;
using game::NinjaMovementScript;
using game::Sniper;
using game::SniperV2;

class RangedEnemies : public lntest::EnemyFixture {
protected:
    // A gunner at x 0 facing right, its markers 3 and 9 units either side; it stands still.
    LinhGacSung* Gunner(float x = 0.0f) {
        auto* g = Spawn<LinhGacSung>("LinhGacSung", {x, 0, 0});
        g->boderInL = Marker("InL", x - 3);
        g->boderInR = Marker("InR", x + 3);
        g->boderOutL = Marker("OutL", x - 9);
        g->boderOutR = Marker("OutR", x + 9);
        g->speed = g->speedFollow = 0;
        return g;
    }
    // The ninja standing (his feet) at x.
    NinjaMovementScript* NinjaAt(float x) { return Ninja({x, 0, 0}); }

    static std::vector<game::LuuDan*> Bombs() { return ln::GameObject::FindObjectsOfType<game::LuuDan>(false); }
    // The copies a thrower threw (its templates are not live).
    static int LiveBombs() { return static_cast<int>(Bombs().size()); }

    // A bomb thrower at x 0: facing left as the prefab stands, or turned to the right as a level turns it.
    LinhNemBom* Thrower(bool left = true) {
        ln::GameObject* o = Prefab("LinhNemBom", {0, 0, 0});
        auto* t = o->GetComponent<LinhNemBom>();
        if (!left) {
            t->nhinTrai = false;
            o->transform().Find("Sprite")->SetLocalScale({1, 1, 1});
            o->transform().Find("Hand")->SetLocalPosition({0.42f, 1.3f, 0});
            o->transform().Find("OutL")->SetLocalPosition({7, 0, 0});
        }
        Frames(1, 0.02);
        return t;
    }
    static bool Throwing(const LinhNemBom* t) { return t->anim->GetCurrentStateInfo().IsName("Throw"); }
};

// ---- the prefabs ----

TEST_F(RangedEnemies, PrefabsAreWiredWithTheirControllersParameters) {
    NinjaAt(-20);
    struct Case {
        const char* prefab;
        std::vector<std::string> parameters;
    } cases[] = {{"LinhGacSung", {"Follow", "Attack", "Die"}}, {"LinhSummoner", {"Follow", "Attack", "Die"}},
                 {"LinhNemBom", {"Nem", "Die"}},             {"Sniper", {"ban", "die"}},
                 {"SniperV2", {"ban", "die"}},               {"BanTen", {"ban", "die"}}};
    for (const Case& c : cases) {
        ln::GameObject* o = Prefab(c.prefab, {0, 0, 0});
        ASSERT_NE(o, nullptr) << c.prefab;
        Frames(1, 0.02);
        EXPECT_TRUE(o->CompareTag("Enemy")) << c.prefab;
        ln::Animator* a = nullptr;
        if (auto* s = o->GetComponent<game::Soldier>()) a = s->anim.get();
        if (auto* l = o->GetComponent<LineShooter>()) a = l->anim.get();
        ASSERT_NE(a, nullptr) << c.prefab;
        ASSERT_NE(a->runtimeAnimatorController(), nullptr) << c.prefab << ": the controller did not load";
        for (const std::string& p : c.parameters) EXPECT_TRUE(a->HasParameter(p)) << c.prefab << " " << p;
        ln::Destroy(o);
        Frames(1, 0.02);
    }
}

// ---- the gunner ----

// The shot is a ray from the gunner's eye along its facing, attackDistance (6) long, that stops at
// the first thing on its layers: blood and the shot for a plain ninja (even a dashing one bleeds,
// though the shot does not kill him), sparks off a shield, nothing for a disguised ninja (his layer
// is not among the gun's), for one out of reach, behind a wall or behind the gunner.
TEST_F(RangedEnemies, AGunnersShotFollowsItsRayAndTreatsEachNinjaAsHisStateSays) {
    struct Case {
        const char* name;
        float ninjaX;
        float wallX;  // 0: no wall
        bool shield, disguise, dash;
        bool blood, sparks, dies;
    } cases[] = {
        {"plain", 4.0f, 0, false, false, false, true, false, true},
        {"near the gun's reach", 6.2f, 0, false, false, false, true, false, true},
        {"shielded", 4.0f, 0, true, false, false, false, true, false},
        {"disguised", 4.0f, 0, false, true, false, false, false, false},
        {"dashing", 4.0f, 0, false, false, true, true, false, false},
        {"out of reach", 7.0f, 0, false, false, false, false, false, false},
        {"behind a wall", 4.0f, 2.0f, false, false, false, false, false, false},
        {"behind the gunner", -4.0f, 0, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (auto* rec = Recorder()) rec->ClearRecords();
        analytics_->events.clear();
        NinjaMovementScript* ninja = NinjaAt(c.ninjaX);
        ninja->BVed = c.shield;
        ninja->dashing = c.dash;
        Disguise(ninja, c.disguise);
        ln::GameObject* wall = c.wallX != 0 ? Wall(c.wallX) : nullptr;
        LinhGacSung* g = Gunner();
        ASSERT_EQ(g->dir.x, 1.0f);
        Send(g, "Ban");
        EXPECT_EQ(Plays("hit_flesh_1"), c.blood ? 1 : 0);
        EXPECT_EQ(Plays("hit_metal_1"), c.sparks ? 1 : 0);
        EXPECT_EQ(Plays("gun_shot_1"), 1) << "the bang, hit or miss";
        EXPECT_EQ(ninja->isDieing, c.dies);
        if (c.dies) {
            EXPECT_EQ(Deaths(), std::vector<std::string>{"Ban"});
        }
        for (ln::GameObject* o : {&g->gameObject(), &ninja->gameObject(), wall})
            if (o) ln::Destroy(o);
        Frames(1, 0.02);
    }
}

// Its second kind of shot has the same ray and outcome; the reload only sounds.
TEST_F(RangedEnemies, TheGunnersSecondShotAndReload) {
    NinjaMovementScript* ninja = NinjaAt(3);
    LinhGacSung* g = Gunner();
    Send(g, "Nap");
    EXPECT_EQ(Plays("gun_reload_1"), 1);
    EXPECT_FALSE(ninja->isDieing);
    ln::SendMessage(&g->anim->gameObject(), "DemonAttack");  // through its relay
    EXPECT_EQ(Plays("gun_shot_1"), 1);
    EXPECT_TRUE(g->EffBullet->isPlaying()) << "the bullet's trail";
    EXPECT_TRUE(ninja->isDieing);
    EXPECT_EQ(Deaths(), std::vector<std::string>{"Ban"});
}

// Left to itself it spots the ninja, fires as soon as he is within its gun's full reach (not half
// a unit nearer, as a swing), without a first-sight cue, and its own animation kills him.
TEST_F(RangedEnemies, TheGunnerSpotsFiresFromFullReachAndKills) {
    run_->cueClips.AudioClip_EnemyXienkg = {Clip("voice_enemy_alert_1")};
    NinjaMovementScript* ninja = NinjaAt(6.2f);  // his box's near side 5.6 from the gunner's eye
    LinhGacSung* g = Gunner();
    g->target = g->boderInR;  // it faces him on its patrol
    Tick(2);
    EXPECT_TRUE(g->canSeePlayer);
    Tick(1);
    EXPECT_TRUE(g->attacking) << "within attackDistance (6) it fires; a swinger would need 5.5";
    EXPECT_EQ(Plays("voice_enemy_alert_1"), 0) << "no first-sight cue";
    for (int i = 0; i < 100 && !ninja->isDieing; ++i) Tick();
    EXPECT_TRUE(ninja->isDieing) << "the attack animation's shot";
    EXPECT_EQ(Deaths(), std::vector<std::string>{"Ban"});
    EXPECT_EQ(Plays("gun_shot_1"), 1);
}

TEST_F(RangedEnemies, AGunnerThatSurvivesAHitCallsOutAndTurnsBack) {
    NinjaAt(-20);
    LinhGacSung* g = Gunner();
    g->crit = -1;
    g->hp = 2;
    g->target = g->boderInL;
    SendHit(g);
    EXPECT_FALSE(g->EnemyDead);
    EXPECT_EQ(g->target.get(), g->boderInR.get()) << "the patrol reversed";
    EXPECT_EQ(Plays("voice_enemy_giveup_1"), 1) << "EnemiesGoBack1";
    SendHit(g);
    EXPECT_TRUE(g->EnemyDead);
}

// ---- the bomb thrower ----

// The grenade comes down where the aim predicted its path would meet the ground, within 0.25
// units (its radius of 0.2 over the slope of its fall, and the physics step's lag), throwing
// either way: to the left under 1/11 of the world's gravity, to the right under 1/9.
TEST_F(RangedEnemies, TheGrenadeLandsWhereTheThrowersAimPredicted) {
    constexpr float kTolerance = 0.25f;
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "thrown left" : "thrown right");
        // The grenade passes the disguised ninja (its layer meets neither his body nor his zone)
        // and comes down on the ground under him.
        NinjaMovementScript* ninja = NinjaAt(left ? -5.0f : 5.0f);
        Disguise(ninja, true);
        LinhNemBom* t = Thrower(left);
        t->nemDelay = 100;  // this one bomb only
        Send(t, "Nem");
        ASSERT_TRUE(t->tp.hasHit()) << "the aim met the ground";
        const ln::Vec2 predicted = t->tp.endPoint();
        EXPECT_NEAR(predicted.y, 0.0f, 1e-3f);
        EXPECT_GE(std::fabs(predicted.x), std::fabs(ninja->transform().position().x)) << "it reaches him";
        ASSERT_EQ(LiveBombs(), 1);
        game::LuuDan* bomb = Bombs().front();
        EXPECT_NEAR(bomb->GetComponent<ln::Rigidbody2D>()->gravityScale(), left ? 1.0f / 11.0f : 1.0f / 9.0f, 1e-5f);
        for (int i = 0; i < 400 && LiveBombs() > 0; ++i) Tick();
        ASSERT_EQ(LiveBombs(), 0) << "it blew on landing";
        EXPECT_NEAR(LastBlast().x, predicted.x, kTolerance);
        EXPECT_NEAR(LastBlast().y, 0.2f, 0.05f) << "on the ground";
        ln::Destroy(&t->gameObject());
        ln::Destroy(&ninja->gameObject());
        Frames(1, 0.02);
    }
}

// The aim is the smallest multiple of 0.5, at most 12, whose landing point reaches the ninja or
// passes the far limit; with the ninja within the first step it drops the bomb at the hand.
TEST_F(RangedEnemies, TheAimStepsByHalvesUpToTwelve) {
    struct Case {
        float ninjaX, outLX;
        bool limit;  // the limit of 12 is reached first
    } cases[] = {{-3, -7, false}, {-6, -7, false}, {-20, -7, false}, {-150, -300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ninjaX);
        NinjaMovementScript* ninja = NinjaAt(c.ninjaX);
        LinhNemBom* t = Thrower();
        t->xMax = c.outLX;
        Send(t, "Nem");
        EXPECT_EQ(std::fmod(t->force, 0.5f), 0.0f);
        EXPECT_GT(t->force, 0.0f);
        EXPECT_LE(t->force, 12.0f);
        const float reach = std::max(c.ninjaX, c.outLX);
        if (c.limit) {
            EXPECT_EQ(t->force, 12.0f);
        } else {
            EXPECT_LE(t->tp.endPoint().x, reach) << "it reaches him or the limit";
            // Half a unit less would have fallen short.
            ln::Trajectory2D probe = t->tp;
            const ln::Vec3 hand = t->startPoint->position();
            probe.Predict2D({hand.x, hand.y}, t->startPoint->right() * (t->force - 0.5f), ln::Physics2D::gravity() / 11.0f,
                            0.0f, ln::Time::unscaledDeltaTime());
            if (t->force > 0.5f) {
                EXPECT_GT(probe.endPoint().x, reach);
            }
        }
        for (game::LuuDan* b : Bombs()) ln::Destroy(&b->gameObject());
        ln::Destroy(&t->gameObject());
        ln::Destroy(&ninja->gameObject());
        Frames(1, 0.02);
    }
    // The ninja at the hand: no step is tried, the bomb drops from it.
    NinjaMovementScript* close = NinjaAt(0.3f);
    LinhNemBom* t = Thrower();
    Send(t, "NemBom");
    EXPECT_EQ(t->force, 0.0f);
    ASSERT_EQ(LiveBombs(), 1);
    EXPECT_EQ(Bombs().front()->GetComponent<ln::Rigidbody2D>()->velocity(), (ln::Vec2{0, 0}));
    (void)close;
}

// It throws only while the ninja stands between the far limit and a unit past its hand, below
// y 15, and at most once every nemDelay seconds.
TEST_F(RangedEnemies, TheThrowersWindowAndDelay) {
    struct Case {
        const char* name;
        float dx, y;  // from the hand (x) and the ground
        bool throws;
    } cases[] = {{"in front", -4, 0, true},          {"at hand x - 1", -1.0f, 0, false}, {"just past it", -1.05f, 0, true},
                 {"beyond the far limit", -9, 0, false}, {"behind", 1, 0, false},      {"at y 15", -4, 15, false},
                 {"just below 15", -4, 14.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NinjaMovementScript* ninja = NinjaAt(0);
        LinhNemBom* t = Thrower();
        const float hand = t->startPoint->position().x;
        ninja->transform().SetPosition({hand + c.dx, c.y, 0});
        TickSeconds(3.2f);  // past the first nemDelay
        EXPECT_EQ(t->nemTime > 0.0f, c.throws);
        ln::Destroy(&t->gameObject());
        ln::Destroy(&ninja->gameObject());
        for (game::LuuDan* b : Bombs()) ln::Destroy(&b->gameObject());
        Frames(1, 0.02);
    }
    NinjaMovementScript* ninja = NinjaAt(-4);
    ninja->isCheckDie = true;  // the blasts do not kill him: he stays to be thrown at
    LinhNemBom* t = Thrower();
    std::vector<float> throws;
    for (int i = 0; i < 500; ++i) {
        const float before = t->nemTime;
        Tick();
        if (t->nemTime != before) throws.push_back(t->nemTime);
    }
    ASSERT_GE(throws.size(), 2u);
    for (std::size_t i = 1; i < throws.size(); ++i) EXPECT_GT(throws[i] - throws[i - 1], t->nemDelay);
}

// Any hit kills it at once, and a shuriken's always shows the critical-hit pop-up.
TEST_F(RangedEnemies, EveryHitOnTheThrowerIsCritical) {
    NinjaMovementScript* ninja = NinjaAt(-20);
    LinhNemBom* t = Thrower();
    SendHit(t);
    EXPECT_TRUE(t->EnemyDead);
    EXPECT_EQ(Plays("crit_1"), 1);
    EXPECT_EQ(ninja->dashOk, 1) << "the kill reported";
    EXPECT_TRUE(t->maufun->gameObject().activeSelf()) << "its blood";
    SendHit(t);
    Send(t, "DashOver");
    EXPECT_EQ(Plays("crit_1"), 1);
    EXPECT_EQ(ninja->dashOk, 1);
    ln::Ref<ln::GameObject> body(&t->gameObject());
    ln::Ref<ln::GameObject> blood(&t->maufun->gameObject());
    TickSeconds(7.1f);
    EXPECT_FALSE(blood);
    EXPECT_TRUE(body);
    TickSeconds(8.0f);
    EXPECT_FALSE(body) << "removed 15 s after its death";
}

// ---- the summoner ----

class Summoning : public RangedEnemies {
protected:
    LinhSummoner* Summoner() {
        auto* s = Spawn<LinhSummoner>("LinhSummoner", {0, 0, 0});
        s->crit = -1;
        return s;
    }
    static std::vector<game::LinhCauGai*> Minions() {
        std::vector<game::LinhCauGai*> out;
        for (auto* m : ln::GameObject::FindObjectsOfType<game::LinhCauGai>(false)) out.push_back(m);
        return out;
    }
};

// One summoning makes 3 or 4 minions round the point above it, each knowing its summoner.
TEST_F(Summoning, ASummoningMakesThreeOrFourMinionsAroundItsPoint) {
    NinjaAt(60);  // asleep: it summons only when told
    LinhSummoner* s = Summoner();
    std::vector<int> made;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (auto* m : Minions()) ln::Destroy(&m->gameObject());
        Frames(1, 0.02);
        s->minionCount = 0;
        ln::Random::InitState(seed);
        Send(s, "AnimEventAttack");
        const auto minions = Minions();
        EXPECT_EQ(static_cast<int>(minions.size()), s->minionCount);
        made.push_back(s->minionCount);
        const ln::Vec3 at = s->startPoint->position();
        for (auto* m : minions) {
            const ln::Vec3 p = m->transform().position();
            EXPECT_LE(std::fabs(p.x - at.x), 2.0f);
            EXPECT_LE(std::fabs(p.y - at.y), 1.0f);
            EXPECT_EQ(m->summoner.get(), &s->gameObject());
        }
    }
    EXPECT_NE(std::find(made.begin(), made.end(), 3), made.end());
    EXPECT_NE(std::find(made.begin(), made.end(), 4), made.end());
    for (int n : made) EXPECT_TRUE(n == 3 || n == 4) << n;
}

// With four alive it summons once more and makes one (the fifth); with five it waits until one
// dies, and summons again at its next ready tick. Deaths never take the count below 0.
TEST_F(Summoning, MinionCountIsClampedAtTheMostAndFreedByDeaths) {
    NinjaMovementScript* ninja = NinjaAt(60);
    LinhSummoner* s = Summoner();
    s->minionCount = 4;
    Send(s, "AnimEventAttack");
    EXPECT_EQ(s->minionCount, 5);
    ASSERT_EQ(Minions().size(), 1u) << "only the fifth";

    ninja->BVed = true;  // the minion's swings spark off him
    ninja->transform().SetPosition({6, 0, 0});
    Tick(5);
    EXPECT_TRUE(s->active);
    EXPECT_FALSE(s->attacking) << "five alive: no summoning";
    EXPECT_FALSE(s->anim->GetCurrentStateInfo().IsName("Summon"));

    Send(Minions().front(), "DashOver");
    EXPECT_EQ(s->minionCount, 4) << "the minion's death frees its place";
    Tick(1);
    EXPECT_TRUE(s->attacking) << "it summons again at its next ready tick";

    for (int count : {0, 9}) {
        s->minionCount = count;
        Send(s, "MinionDie");
        EXPECT_EQ(s->minionCount, count == 0 ? 0 : s->maxMinionCount) << count;
    }
}

// Awake and facing the ninja wherever he is, it summons, then rests attackingTime + summonCoolDown
// (7 s); a disguised ninja is not summoned against.
TEST_F(Summoning, ItSummonsWhileAwakeRestsSevenSecondsAndIgnoresADisguise) {
    NinjaMovementScript* ninja = NinjaAt(-25);
    LinhSummoner* s = Summoner();
    Tick(1);
    EXPECT_TRUE(s->attacking);
    EXPECT_EQ(s->dir.x, -1.0f) << "it faces him";
    TickSeconds(6.9f);
    EXPECT_TRUE(s->attacking);
    TickSeconds(0.2f);
    EXPECT_LE(s->minionCount, 4);
    EXPECT_GE(s->minionCount, 3) << "the summon animation's frame made them";

    Disguise(ninja, true);
    s->attacking = false;
    Tick(3);
    EXPECT_FALSE(s->attacking) << "no summoning against a disguised ninja";
    Disguise(ninja, false);
    ninja->transform().SetPosition({60, 0, 0});
    Tick(2);
    EXPECT_FALSE(s->active) << "asleep beyond 35 units";
    EXPECT_FALSE(s->attacking);
}

TEST_F(Summoning, ASummonersWoundOnlyCostsAPointAndItsDeathIsNotCounted) {
    NinjaMovementScript* ninja = NinjaAt(-20);
    LinhSummoner* s = Summoner();
    s->hp = 2;
    SendHit(s);
    EXPECT_FALSE(s->EnemyDead);
    EXPECT_EQ(s->hp, 1);
    SendHit(s);
    EXPECT_TRUE(s->EnemyDead);
    EXPECT_EQ(ninja->dashOk, 0) << "it reports no kill";
    ln::Ref<ln::GameObject> body(&s->gameObject());
    TickSeconds(3.1f);
    EXPECT_FALSE(body);
}

// ---- the line shooters ----

class LineShooters : public RangedEnemies {
protected:
    template <class T>
    T* Shooter(const char* prefab) {
        return Spawn<T>(prefab, {0, 0, 0});
    }
    static bool InState(LineShooter* s, const char* state) { return s->anim->GetCurrentStateInfo().IsName(state); }
};

// What each shooter's shot does to the ninja on its line: the sniper's gun (blood, "Ban"; the shot
// does not pass a shield, the blood shows all the same), its dart ("Doc", no blood), the rising
// shooter's dart (blood, "Doc") and the archer's arrow (through the shield: the plain death "").
TEST_F(LineShooters, EachShotWoundsTheNinjaOnTheLineAsItsKindSays) {
    struct Case {
        const char* prefab;
        const char* shot;
        bool shield;
        bool blood;
        const char* death;  // nullptr: he lives
    } cases[] = {{"Sniper", "FireOneShot", false, true, "Ban"}, {"Sniper", "FireOneShot", true, true, nullptr},
                 {"Sniper", "Shoot", false, false, "Doc"},       {"SniperV2", "Shoot", false, true, "Doc"},
                 {"SniperV2", "Shoot", true, true, nullptr},      {"BanTen", "FireOneShot", false, false, ""},
                 {"BanTen", "FireOneShot", true, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + "." + c.shot + (c.shield ? " shielded" : ""));
        if (auto* rec = Recorder()) rec->ClearRecords();
        analytics_->events.clear();
        NinjaMovementScript* ninja = NinjaAt(-6);
        ninja->BVed = c.shield;
        ln::GameObject* o = Prefab(c.prefab, {0, 0, 0});
        Frames(1, 0.02);
        auto* s = o->GetComponent<LineShooter>();
        Send(s, c.shot);
        EXPECT_EQ(Plays("hit_flesh_1"), c.blood ? 1 : 0);
        EXPECT_EQ(ninja->isDieing, c.death != nullptr);
        if (c.death) {
            EXPECT_EQ(Deaths(), std::vector<std::string>{c.death});
        }
        ln::Destroy(o);
        ln::Destroy(&ninja->gameObject());
        Frames(1, 0.02);
    }
}

// The line is its ray: a disguised ninja, one beyond maxDistance or behind a wall is not on it.
TEST_F(LineShooters, OnlyANinjaOnTheLineIsSpotted) {
    struct Case {
        const char* name;
        float x;
        bool disguise;
        float wall;
        bool spotted;
    } cases[] = {{"on the line", -6, false, 0, true},
                 {"disguised", -6, true, 0, false},
                 {"beyond its reach", -10, false, 0, false},
                 {"behind a wall", -6, false, -3, false},
                 {"behind the shooter", 4, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NinjaMovementScript* ninja = NinjaAt(c.x);
        Disguise(ninja, c.disguise);
        ln::GameObject* wall = c.wall != 0 ? Wall(c.wall) : nullptr;
        auto* s = Shooter<Sniper>("Sniper");
        Frames(2, 0.02);
        EXPECT_EQ(!s->waiting, c.spotted);
        for (ln::GameObject* o : {&s->gameObject(), &ninja->gameObject(), wall})
            if (o) ln::Destroy(o);
        Frames(1, 0.02);
    }
}

// Left to itself the sniper spots, makes ready, fires and kills; a shooter that missed still
// waits its whole cool-down before it can spot the ninja again.
TEST_F(LineShooters, TheSniperKillsByItselfAndAMissStillCostsTheWholeCoolDown) {
    NinjaMovementScript* ninja = NinjaAt(-6);
    auto* s = Shooter<Sniper>("Sniper");
    for (int i = 0; i < 60 && !ninja->isDieing; ++i) Tick();
    EXPECT_EQ(Plays("gun_cock_1"), 1) << "ReadyToFire";
    EXPECT_EQ(Plays("gun_shot_1"), 1) << "FireOneShot";
    EXPECT_TRUE(ninja->isDieing);
    EXPECT_EQ(Deaths(), std::vector<std::string>{"Ban"});

    // A second ninja steps off the line while the archer draws: the arrow misses him.
    ln::Destroy(&ninja->gameObject());
    Frames(1, 0.02);
    NinjaMovementScript* quick = NinjaAt(24);  // on the archer's line
    auto* archer = Spawn<BanTen>("BanTen", {30, 0, 0});
    Tick(2);
    ASSERT_FALSE(archer->waiting);
    quick->transform().SetPosition({24, 6, 0});  // jumped off it
    for (int i = 0; i < 60 && Plays("bow_release_1") == 0; ++i) Tick();
    ASSERT_EQ(Plays("bow_release_1"), 1);
    EXPECT_FALSE(quick->isDieing);
    const float shot = ln::Time::time();
    quick->transform().SetPosition({24, 0, 0});  // back on the line at once
    while (archer->waiting == false && ln::Time::time() < shot + 5) Tick();
    EXPECT_NEAR(ln::Time::time() - shot, archer->cooldown, 0.05f) << "it waited its full cool-down";
    (void)s;
}

// The rising shooter: rubble, up 0.8 s after it spotted the ninja ("ban", its hit box on), its trail
// 0.15 s later, down again after a further second; only while up can anything touch it.
TEST_F(LineShooters, TheRisingShooterIsUpAndHittableOnlyForItsMoment) {
    NinjaMovementScript* ninja = NinjaAt(-6);
    ninja->BVed = true;  // he stays to be watched
    auto* s = Shooter<SniperV2>("SniperV2");
    ASSERT_TRUE(s->boxCollider);
    EXPECT_FALSE(s->boxCollider->enabled());
    Tick(1);
    EXPECT_FALSE(s->waiting);
    EXPECT_TRUE(s->RockEff->isPlaying());
    TickSeconds(0.76f);
    EXPECT_FALSE(s->boxCollider->enabled());
    EXPECT_TRUE(InState(s, "Hidden"));
    TickSeconds(0.06f);
    EXPECT_TRUE(s->boxCollider->enabled()) << "up";
    EXPECT_TRUE(InState(s, "Up"));
    TickSeconds(0.2f);
    EXPECT_EQ(Plays("dart_shot_1"), 1) << "the dart";
    EXPECT_TRUE(s->bulletEff->isPlaying());
    TickSeconds(1.0f);
    EXPECT_FALSE(s->boxCollider->enabled()) << "down";
    EXPECT_FALSE(s->RockEff->isPlaying());
}

// Any damage kills the snipers; the archer dies only to a plain shuriken. Dead, they stay,
// inert: no second death, no more shots.
TEST_F(LineShooters, DeathByEachEntryPoint) {
    struct Case {
        const char* prefab;
        const char* message;
        bool dies;
    } cases[] = {{"Sniper", "Hit", true},      {"Sniper", "Hit2", true},    {"Sniper", "DashOver", true},
                 {"Sniper", "Exp", true},      {"SniperV2", "Hit", true},   {"SniperV2", "Hit2", true},
                 {"SniperV2", "DashOver", true}, {"SniperV2", "Exp", true}, {"BanTen", "Hit", true},
                 {"BanTen", "Hit2", false},    {"BanTen", "DashOver", false}, {"BanTen", "Exp", false}};
    NinjaMovementScript* ninja = NinjaAt(-30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " " + c.message);
        if (auto* rec = Recorder()) rec->ClearRecords();
        ln::GameObject* o = Prefab(c.prefab, {0, 0, 0});
        Frames(1, 0.02);
        auto* s = o->GetComponent<LineShooter>();
        ln::SendMessage(o, c.message, std::string(c.message).starts_with("Hit") ? ln::MessageArg{ln::Vec2{0, 0}} : ln::MessageArg{},
                        ln::SendMessageOptions::DontRequireReceiver);
        EXPECT_EQ(s->alive, !c.dies);
        EXPECT_EQ(Plays("voice_enemy_death_2"), c.dies ? 1 : 0);
        if (c.dies) {
            ln::SendMessage(o, "Hit", ln::Vec2{0, 0}, ln::SendMessageOptions::DontRequireReceiver);
            Send(s, "DashOver");
            EXPECT_EQ(Plays("voice_enemy_death_2"), 1) << "one death";
            if (s->maufun) {
                EXPECT_TRUE(s->maufun->gameObject().activeSelf());
            }
            Tick(5);
            EXPECT_TRUE(InState(s, "Die"));
            // Dead, it no longer watches its line.
            ninja->transform().SetPosition({-6, 0, 0});
            Tick(2);
            EXPECT_TRUE(s->waiting);
            ninja->transform().SetPosition({-30, 0, 0});
        }
        EXPECT_EQ(ninja->dashOk, 0) << "the shooters report no kill";
        ln::Destroy(o);
        Frames(1, 0.02);
    }
}

}  // namespace
