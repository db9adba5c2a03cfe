// The melee soldier family, table-driven over its members where the cases share a shape: the
// shipped prefabs are placed in a small level (floor, markers, a stand-in ninja, the level run
// and the effect service) and driven by the clock and by the messages the game sends them.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Message.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/LevelObjectTest.h"
#include "game/enemies/LinhCamKiem.h"
#include "game/enemies/LinhCauGai.h"
#include "game/enemies/LinhGai.h"
#include "game/enemies/LinhSummoner.h"
#include "game/enemies/MarkerSoldier.h"
#include "game/enemies/Soldier.h"

namespace {

using game::MarkerSoldier;
using game::Soldier;

// One row per member of the family, from its prefab.
struct Kind {
    const char* prefab;
    bool markers;   // patrols between four markers (all but the minion)
    bool window;    // sleeps beyond 35 units (all but LinhDash)
    bool crit;      // takes critical hits (all but LinhDash)
    bool charger;   // strikes by a contact ray each tick instead of a strike event
    const char* strikeEvent;  // the event its attack animation raises (swingers)
    bool corpseStays;         // LinhGai
};

const Kind kWolf{"WolfEnemy", true, true, true, false, "AnimEventAttack", false};
const Kind kGacKG{"LinhGacKG", true, true, true, false, "Xien", false};
const Kind kCamKiem{"LinhCamKiem", true, true, true, false, "Chem", false};
const Kind kDash{"LinhDash", true, false, false, false, "Chem", false};
const Kind kGacKK{"LinhGacKK", true, true, true, true, nullptr, false};
const Kind kGai{"LinhGai", true, true, true, true, nullptr, true};
const Kind kCauGai{"LinhCauGai", false, true, true, false, "Attack", false};

const std::vector<Kind> kFamily{kWolf, kGacKG, kCamKiem, kDash, kGacKK, kGai, kCauGai};

std::vector<Kind> Where(bool (*keep)(const Kind&)) {
    std::vector<Kind> out;
    for (const Kind& k : kFamily)
        if (keep(k)) out.push_back(k);
    return out;
}

std::string KindName(const ::testing::TestParamInfo<Kind>& info) { return info.param.prefab; }

// A seed for each of the 99 critical rolls: seeding the generator with it makes the next
// 0..98 draw that roll.
const std::array<std::uint64_t, 99>& SeedForRoll() {
    static const std::array<std::uint64_t, 99> seeds = [] {
        std::array<std::uint64_t, 99> s{};
        std::array<bool, 99> found{};
        int left = 99;
        for (std::uint64_t seed = 1; left > 0; ++seed) {
            ln::Random::InitState(seed);
            const int r = ln::Random::RangeInclusive(0, 98);
            if (!found[static_cast<std::size_t>(r)]) {
                found[static_cast<std::size_t>(r)] = true;
                s[static_cast<std::size_t>(r)] = seed;
                --left;
            }
        }
        return s;
    }();
    return seeds;
}

class SoldierFamily : public lntest::LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        LevelRun();
        Effects();
        Ground(-60, 60);
    }

    // Places a soldier of `kind` at x (on the floor, or hanging at y for the minion) with its
    // inner markers 3 units either side and its outer markers 8, and runs its set-up.
    Soldier* Spawn(const Kind& kind, float x, float y = 0.0f) {
        Soldier* s = Place(kind, x, y);
        Frames(1);
        return s;
    }
    // The same without running a frame (set-up runs with the next one).
    Soldier* Place(const Kind& kind, float x, float y = 0.0f) {
        ln::GameObject* o = Prefab(kind.prefab, {x, y, 0});
        if (!o) return nullptr;
        Soldier* s = o->GetComponent<Soldier>();
        if (auto* m = dynamic_cast<MarkerSoldier*>(s)) {
            m->boderInL = Marker("InL", x - 3);
            m->boderInR = Marker("InR", x + 3);
            m->boderOutL = Marker("OutL", x - 8);
            m->boderOutR = Marker("OutR", x + 8);
        }
        return s;
    }

    static void Hit(Soldier* s) { ln::SendMessage(&s->gameObject(), "Hit", ln::Vec2{0, 0}); }
    static void FaceLeft(Soldier* s) {
        const ln::Vec3 sc = s->MySpriteOBJ->transform().localScale();
        s->MySpriteOBJ->transform().SetLocalScale({-std::fabs(sc.x), sc.y, 1});
        s->dir = {-1, 0};
    }
    static void FaceRight(Soldier* s) {
        const ln::Vec3 sc = s->MySpriteOBJ->transform().localScale();
        s->MySpriteOBJ->transform().SetLocalScale({std::fabs(sc.x), sc.y, 1});
        s->dir = {1, 0};
    }
    static bool Follow(Soldier* s) { return s->anim->GetBool("Follow"); }
    // One physics tick (a frame of exactly one step).
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine().Frame(0.02);
    }
};

class EachSoldier : public SoldierFamily, public ::testing::WithParamInterface<Kind> {};

// ---- the prefabs ----

TEST_P(EachSoldier, PrefabIsWiredAndItsControllerHasTheFamilyParameters) {
    const Kind& k = GetParam();
    game::NinjaMovementScript* ninja = Ninja({-20, 0, 0});
    Soldier* s = Spawn(k, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->anim);
    ASSERT_NE(s->anim->runtimeAnimatorController(), nullptr) << "controller did not load";
    EXPECT_TRUE(s->startPoint);
    EXPECT_TRUE(s->MySpriteOBJ);
    EXPECT_TRUE(s->anim->HasParameter("Die"));
    if (!k.charger) {
        EXPECT_TRUE(s->anim->HasParameter("Attack"));
    }
    if (k.markers) {
        EXPECT_TRUE(s->anim->HasParameter("Follow"));
    }
    EXPECT_TRUE(s->gameObject().CompareTag("Enemy"));
    // Set-up found the level's objects and faces right.
    EXPECT_EQ(s->player.get(), &ninja->transform());
    EXPECT_EQ(s->PlayerScript.get(), ninja);
    EXPECT_EQ(s->mainEvent.get(), run_.get());
    EXPECT_EQ(s->dir.x, 1.0f);
    EXPECT_GT(s->MySpriteOBJ->transform().localScale().x, 0.0f);
}

// ---- hits ----

TEST_P(EachSoldier, HitPointsCountPlainHits) {
    const Kind& k = GetParam();
    Ninja({-10, 0, 0});
    for (int hp : {1, 0, -2}) {  // one point, and values below 1 acting as 1
        Soldier* s = Spawn(k, 0);
        s->crit = -1;  // no roll can be critical
        s->hp = hp;
        Hit(s);
        EXPECT_TRUE(s->EnemyDead) << "hp " << hp;
    }
    Soldier* s = Spawn(k, 5);
    s->crit = -1;
    s->hp = 3;
    Hit(s);
    Hit(s);
    EXPECT_FALSE(s->EnemyDead);
    EXPECT_EQ(s->hp, 1);
    Hit(s);
    EXPECT_TRUE(s->EnemyDead);
}

class CritSoldier : public SoldierFamily, public ::testing::WithParamInterface<Kind> {};

// Of the 99 rolls, those up to crit kill outright: 7 at crit 6, only roll 0 at crit 0.
TEST_P(CritSoldier, CriticalRollKillsOnRollsUpToCrit) {
    const Kind& k = GetParam();
    const auto& seeds = SeedForRoll();
    for (int crit : {6, 0, 35}) {
        std::vector<Soldier*> soldiers;
        for (int r = 0; r < 99; ++r) soldiers.push_back(Place(k, static_cast<float>(r % 20)));
        Frames(1);
        int kills = 0;
        for (int r = 0; r < 99; ++r) {
            Soldier* s = soldiers[static_cast<std::size_t>(r)];
            s->crit = crit;
            s->hp = 3;
            ln::Random::InitState(seeds[static_cast<std::size_t>(r)]);
            Hit(s);
            EXPECT_EQ(s->EnemyDead, r <= crit) << "roll " << r << " crit " << crit;
            if (s->EnemyDead) {
                ++kills;
                EXPECT_EQ(s->hp, 3) << "a critical hit takes no hit point";
            } else {
                EXPECT_EQ(s->hp, 2);
            }
        }
        EXPECT_EQ(kills, crit + 1) << "crit " << crit;
        for (Soldier* s : soldiers) ln::Destroy(&s->gameObject());
        Frames(1);
    }
}

TEST_F(SoldierFamily, LinhDashHasNoCriticalRoll) {
    Soldier* s = Spawn(kDash, 0);
    s->crit = 98;  // every roll would be critical
    s->hp = 3;
    ln::Random::InitState(SeedForRoll()[0]);
    Hit(s);
    EXPECT_FALSE(s->EnemyDead);
    EXPECT_EQ(s->hp, 2);
}

TEST_F(SoldierFamily, CritIsCopiedFromTheLevelRunAtSetUp) {
    run_->crit = 11;
    EXPECT_EQ(Spawn(kGacKG, 0)->crit, 11);
    EXPECT_EQ(Spawn(kCauGai, 2, 2)->crit, 11);
    EXPECT_EQ(Spawn(kDash, 4)->crit, 0) << "LinhDash takes no crit";
}

// A part of the ninja that carries his tag too (a pickup sensor made before his body) still leads
// the soldier to the ninja's body and controller.
TEST_F(SoldierFamily, SetUpFindsTheNinjaThroughAnyPartTaggedPlayer) {
    ln::GameObject* sensor = ln::GameObject::Create("Sensor");
    sensor->SetTag("Player");
    game::NinjaMovementScript* ninja = Ninja({4, 0, 0});
    sensor->transform().SetParent(&ninja->transform(), false);
    Soldier* s = Spawn(kGacKG, 0);
    EXPECT_EQ(s->PlayerScript.get(), ninja);
    EXPECT_EQ(s->player.get(), &ninja->transform());
}

// ---- death ----

// The dash, explosions and the golden shuriken kill once: blood (not for Hit2), the kill report,
// and the corpse rule; whatever reaches a corpse afterwards does nothing.
TEST_P(EachSoldier, LethalEntryPointsKillOnceAndTheCorpseFollowsItsRule) {
    const Kind& k = GetParam();
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0});
    Soldier* s = Spawn(k, 0, k.markers ? 0.0f : 2.0f);
    ln::GameObject& o = s->gameObject();
    ln::SendMessage(&o, "DashOver");
    EXPECT_TRUE(s->EnemyDead);
    EXPECT_EQ(Plays("hit_flesh_1"), 1);
    const int reports = ninja->dashOk;
    EXPECT_EQ(reports, 1);
    ln::SendMessage(&o, "DashOver");
    ln::SendMessage(&o, "Exp");
    ln::SendMessage(&o, "Hit", ln::Vec2{0, 0});
    ln::SendMessage(&o, "Hit2", ln::Vec2{0, 0});
    EXPECT_EQ(Plays("hit_flesh_1"), 1) << "a corpse never bleeds twice";
    EXPECT_EQ(ninja->dashOk, 1) << "a corpse is never reported twice";

    // Its own colliders are off: the dash and shurikens find nothing there any more.
    std::vector<ln::Collider2D*> colliders;
    o.GetComponents(colliders);
    for (ln::Collider2D* c : colliders) EXPECT_FALSE(c->enabled());

    ln::Ref<ln::GameObject> ref(&o);
    Seconds(2.9);
    EXPECT_TRUE(ref) << "the corpse lies there for 3 s";
    Seconds(0.3);
    if (k.corpseStays) {
        ASSERT_TRUE(ref);
        auto* gai = static_cast<game::LinhGai*>(s);
        EXPECT_FALSE(gai->anim->enabled()) << "frozen 2.5 s after the death";
        EXPECT_TRUE(gai->anim->GetBool("Died"));
        for (const auto& part : gai->bodyDestroy) EXPECT_FALSE(part) << "body parts removed after 3 s";
    } else {
        EXPECT_FALSE(ref) << "removed 3 s after the death";
    }
}

TEST_F(SoldierFamily, GoldenShurikenKillsWithoutBlood) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0});
    Soldier* s = Spawn(kGacKG, 0);
    ln::SendMessage(&s->gameObject(), "Hit2", ln::Vec2{0, 0});
    EXPECT_TRUE(s->EnemyDead);
    EXPECT_EQ(Plays("hit_flesh_1"), 0);
    EXPECT_EQ(ninja->dashOk, 1);
}

// The kill reports that differ: dropItem on the sword soldier and the minion.
TEST_F(SoldierFamily, KillIsReportedOnlyWhileDropItemIsSet) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0});
    auto* sword = static_cast<game::LinhCamKiem*>(Spawn(kCamKiem, 0));
    auto* minion = static_cast<game::LinhCauGai*>(Spawn(kCauGai, 0, 2));
    sword->dropItem = false;
    minion->dropItem = false;
    ln::SendMessage(&sword->gameObject(), "Exp");
    ln::SendMessage(&minion->gameObject(), "Exp");
    EXPECT_TRUE(sword->EnemyDead);
    EXPECT_TRUE(minion->EnemyDead);
    EXPECT_EQ(ninja->dashOk, 0);
}

// A dead minion drops on its corpse collider.
TEST_F(SoldierFamily, DeadMinionFallsOntoItsCorpseCollider) {
    Ninja({-10, 0, 0});
    auto* m = static_cast<game::LinhCauGai*>(Spawn(kCauGai, 0, 3));
    ln::SendMessage(&m->gameObject(), "DashOver");
    EXPECT_TRUE(m->corpseCollider->enabled());
    Seconds(2.0);
    EXPECT_LT(m->transform().position().y, 0.0f) << "it fell to the floor";
    EXPECT_GT(m->transform().position().y, -0.6f) << "and rests on it";
}

// ---- the activation window ----

class WindowSoldier : public SoldierFamily, public ::testing::WithParamInterface<Kind> {};

TEST_P(WindowSoldier, WindowIsInclusiveAt35Units) {
    const Kind& k = GetParam();
    Ninja({0, 0, 0});
    struct Case {
        float x;
        bool awake;
    };
    for (Case c : {Case{35.0f, true}, Case{-35.0f, true}, Case{35.5f, false}, Case{-35.5f, false}}) {
        Soldier* s = Place(k, c.x, k.markers ? 0.0f : 2.0f);
        // Stand exactly where placed: no patrol, and a body the solver does not move.
        s->speed = s->speedFollow = 0;
        s->GetComponent<ln::Rigidbody2D>()->SetBodyType(ln::RigidbodyType2D::Kinematic);
        Tick(2);
        EXPECT_EQ(s->active, c.awake) << c.x;
        EXPECT_EQ(s->anim->gameObject().activeSelf(), c.awake) << c.x;
        EXPECT_EQ(s->anim->enabled(), c.awake) << c.x;
        ln::Destroy(&s->gameObject());
    }
}

TEST_F(SoldierFamily, SleepingSoldierWakesWhenTheNinjaComesNear) {
    game::NinjaMovementScript* ninja = Ninja({0, 0, 0});
    Soldier* s = Spawn(kGacKG, 50);
    Tick(2);
    ASSERT_FALSE(s->active);
    auto* body = s->GetComponent<ln::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), ln::RigidbodyType2D::Kinematic);
    const float x = s->transform().position().x;
    Tick(10);
    EXPECT_EQ(s->transform().position().x, x) << "asleep, it does not patrol";
    ninja->transform().SetPosition({20, 0, 0});
    Tick(2);
    EXPECT_TRUE(s->active);
    EXPECT_EQ(body->bodyType(), ln::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(s->anim->gameObject().activeSelf());
}

TEST_F(SoldierFamily, LinhDashNeverSleepsAndTheMinionWakesStatic) {
    Ninja({0, 0, 0});
    Soldier* dash = Spawn(kDash, 80);
    Soldier* minion = Spawn(kCauGai, 80, 2);
    Tick(2);
    EXPECT_TRUE(dash->anim->gameObject().activeSelf());
    EXPECT_FALSE(minion->active);
    minion->transform().SetPosition({30, 2, 0});
    Tick(1);
    EXPECT_TRUE(minion->active);
    EXPECT_EQ(minion->GetComponent<ln::Rigidbody2D>()->bodyType(), ln::RigidbodyType2D::Static);
}

// ---- sighting: the zone's height ----

class MarkerKind : public SoldierFamily, public ::testing::WithParamInterface<Kind> {};

// The soldier's eye is put at y 30.4 and the ninja stands 3 units in front of it, well inside
// the sighting ray: at y 29.9 he is spotted, at y 30 he never is, and a chase ends when he
// climbs there.
TEST_P(MarkerKind, NinjaAtHeight30IsNeverSpotted) {
    const Kind& k = GetParam();
    Soldier* probe = Spawn(k, 0, 50);
    const float eye = probe->startPoint->position().y - probe->transform().position().y;
    ln::Destroy(&probe->gameObject());
    const float floor = 30.4f - eye;
    Ground(-20, 20, floor);

    game::NinjaMovementScript* ninja = Ninja({3, 30.0f, 0});
    auto* s = static_cast<MarkerSoldier*>(Spawn(k, 0, floor));
    s->speed = 0;
    s->target = s->boderInR;  // patrolling toward him: it faces him
    FaceRight(s);
    Tick(25);
    EXPECT_FALSE(s->canSeePlayer) << "never spotted at y 30";

    ninja->transform().SetPosition({3, 29.9f, 0});
    Tick(3);
    EXPECT_TRUE(s->canSeePlayer) << "spotted just below 30";
    EXPECT_TRUE(Follow(s));

    ninja->transform().SetPosition({s->transform().position().x + 3, 30.0f, 0});
    Tick(2);
    EXPECT_FALSE(s->canSeePlayer) << "the chase ends at y 30";
    EXPECT_FALSE(Follow(s));
}

// ---- the patrol target after a chase ----

// A soldier that lost the ninja while he stood left of it and it faced left walks to boderInL;
// standing left of boderInL already, it walks to boderInR; facing right short of boderInR, to
// boderInR. The target it lost him with is the ninja (swingers) or an outer marker (chargers).
TEST_P(MarkerKind, PatrolTargetAfterLosingTheNinja) {
    const Kind& k = GetParam();
    game::NinjaMovementScript* ninja = Ninja({-2, 0, 0});
    struct Case {
        float x;
        bool faceLeft;
        const char* expect;
    };
    for (Case c : {Case{0, true, "InL"}, Case{-3.5f, true, "InR"}, Case{1, false, "InR"}, Case{-1, true, "InL"}}) {
        auto* s = static_cast<MarkerSoldier*>(Spawn(k, 0));
        s->transform().SetPosition({c.x, s->transform().position().y, 0});
        s->target = k.charger ? s->boderOutL : s->player;
        s->canSeePlayer = true;
        if (c.faceLeft) FaceLeft(s);
        else FaceRight(s);
        ninja->transform().SetPosition({-2, 40, 0});  // out of the zone: the chase is lost
        Tick(1);
        ASSERT_TRUE(s->target) << c.x;
        EXPECT_EQ(s->target->gameObject().name, c.expect) << "at x " << c.x;
        EXPECT_FALSE(s->canSeePlayer);
        ln::Destroy(&s->gameObject());
        ninja->transform().SetPosition({-2, 0, 0});
        Frames(1);
    }
}

TEST_F(SoldierFamily, PatrolWalksBetweenTheInnerMarkersAndFacesItsWay) {
    Ninja({-30, 0, 0});  // awake, but out of the zone
    auto* s = static_cast<MarkerSoldier*>(Spawn(kGacKG, 0));
    s->speed = 5;
    float minX = 1e9f, maxX = -1e9f;
    bool facedLeft = false, facedRight = false;
    for (int i = 0; i < 300; ++i) {
        Tick(1);
        const float x = s->transform().position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        if (s->dir.x < 0) facedLeft = true;
        if (s->dir.x > 0) facedRight = true;
    }
    EXPECT_NEAR(minX, -3.0f, 0.01f);
    EXPECT_NEAR(maxX, 3.0f, 0.01f);
    EXPECT_TRUE(facedLeft && facedRight);
}

// ---- the disguise ----

TEST_P(MarkerKind, DisguisedNinjaIsIgnoredUnlessLinhDash) {
    const Kind& k = GetParam();
    game::NinjaMovementScript* ninja = Ninja({-5, 0, 0});
    auto* s = static_cast<MarkerSoldier*>(Spawn(k, 0));
    s->canSeePlayer = true;
    s->anim->SetBool("Follow", true);
    const bool isDash = std::string(k.prefab) == "LinhDash";
    if (isDash) s->target = s->player;
    else s->attacking = true;  // in the middle of a cool-down
    ninja->isTransing = true;
    const float x0 = s->transform().position().x;
    Tick(5);
    if (isDash) {
        EXPECT_TRUE(s->canSeePlayer) << "LinhDash sees through the disguise";
        EXPECT_EQ(s->target.get(), s->player.get());
        EXPECT_LT(s->transform().position().x, x0) << "and keeps chasing";
    } else {
        EXPECT_FALSE(s->canSeePlayer);
        EXPECT_FALSE(Follow(s));
        EXPECT_NE(s->transform().position().x, x0) << "it patrols, cool-down or not";
    }
}

TEST_F(SoldierFamily, MinionHangsStillWhileTheNinjaIsDisguised) {
    game::NinjaMovementScript* ninja = Ninja({-4, 0, 0});
    Soldier* m = Spawn(kCauGai, 0, 2);
    ninja->isTransing = true;
    const ln::Vec3 p = m->transform().position();
    Tick(20);
    EXPECT_EQ(m->transform().position(), p);
    ninja->isTransing = false;
    Tick(5);
    EXPECT_LT(m->transform().position().x, p.x) << "it flies at him again";
    EXPECT_LT(m->transform().position().y, p.y);
}

TEST_F(SoldierFamily, MinionFliesHomeAfterOnePauseWhileTheNinjaDies) {
    game::NinjaMovementScript* ninja = Ninja({-4, 0, 0});
    auto* m = static_cast<game::LinhCauGai*>(Spawn(kCauGai, 0, 2));
    m->speedFollow = 3;
    const ln::Vec3 home = m->runPoint;
    Tick(25);
    ninja->isDieing = true;
    const ln::Vec3 away = m->transform().position();
    ASSERT_NE(away, home);
    Tick(24);  // 0.48 s: still pausing
    EXPECT_EQ(m->transform().position(), away);
    Tick(60);
    EXPECT_EQ(m->transform().position(), home);
    EXPECT_LE(m->timedelayRun, 0.0f);
    // The pause is not given again.
    ninja->isDieing = false;
    Tick(20);
    ninja->isDieing = true;
    const ln::Vec3 p = m->transform().position();
    Tick(1);
    EXPECT_NE(m->transform().position(), p);
}

// ---- strikes ----

class SwingKind : public SoldierFamily, public ::testing::WithParamInterface<Kind> {};

// The strike frame: sparks off a shielded ninja (he lives), blood and the impale otherwise.
TEST_P(SwingKind, StrikeShowsSparksOnAShieldedNinjaAndImpalesOtherwise) {
    const Kind& k = GetParam();
    game::NinjaMovementScript* ninja = Ninja({1.0f, 0, 0});
    Soldier* s = Place(k, 0);  // the minion's body hangs level with the ninja's waist
    Frames(1);
    ninja->BVed = true;
    ln::SendMessage(&s->anim->gameObject(), k.strikeEvent);
    EXPECT_EQ(Plays("hit_metal_1"), 1);
    EXPECT_EQ(Plays("hit_flesh_1"), 0);
    EXPECT_FALSE(ninja->isDieing);
    ninja->BVed = false;
    ln::SendMessage(&s->anim->gameObject(), k.strikeEvent);
    EXPECT_EQ(Plays("hit_flesh_1"), 1);
    EXPECT_TRUE(ninja->isDieing);
}

// The soldier winds up: it swings when the ninja comes within attackDistance - 0.5 and the
// animation's strike frame kills him a moment later; then it stands through its cool-down.
TEST_P(SwingKind, AttackAnimationRaisesTheStrikeAfterTheWindUp) {
    const Kind& k = GetParam();
    const bool flyer = !k.markers;
    game::NinjaMovementScript* ninja = Ninja({4.0f, 0, 0});
    Soldier* s = Spawn(k, 0, flyer ? 1.0f : 0.0f);
    float swingAt = -1.0f, deathAt = -1.0f;
    for (int i = 0; i < 300 && deathAt < 0; ++i) {
        engine().Frame(1.0 / 60.0);
        if (swingAt < 0 && s->attacking) swingAt = ln::Time::time();
        if (ninja->isDieing) deathAt = ln::Time::time();
    }
    ASSERT_GE(swingAt, 0.0f) << "it never swung";
    ASSERT_GE(deathAt, 0.0f) << "the strike never came";
    EXPECT_GE(deathAt - swingAt, 0.15f) << "a readable wind-up";
    EXPECT_LE(deathAt - swingAt, 0.6f);
}

// Chargers impale what their ray meets while they run, and pass a shielded ninja silently.
class ChargerKind : public SoldierFamily, public ::testing::WithParamInterface<Kind> {};

TEST_P(ChargerKind, ChargerPassesAShieldedNinjaSilentlyAndImpalesOtherwise) {
    const Kind& k = GetParam();
    game::NinjaMovementScript* ninja = Ninja({0.9f, 0, 0});
    Soldier* s = Spawn(k, 0);
    s->canSeePlayer = true;
    ninja->BVed = true;
    Tick(10);
    EXPECT_FALSE(ninja->isDieing);
    EXPECT_EQ(Plays("hit_metal_1"), 0) << "no sparks from a charger";
    EXPECT_EQ(Plays("hit_flesh_1"), 0);
    EXPECT_FALSE(s->attacking) << "a charger never stops to swing";
    ninja->BVed = false;
    ninja->transform().SetPosition({s->transform().position().x + 0.9f * s->dir.x, 0, 0});
    Tick(4);  // the body moves with the next physics step
    EXPECT_TRUE(ninja->isDieing);
    EXPECT_GE(Plays("hit_flesh_1"), 1);
}

TEST_F(SoldierFamily, ChargerRunsBetweenTheOuterMarkers) {
    Ninja({0, 5, 0});  // in the zone, above the lance: never on its ray
    auto* s = static_cast<MarkerSoldier*>(Spawn(kGacKK, 0));
    s->canSeePlayer = true;
    s->speedFollow = 10;
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 300; ++i) {
        Tick(1);
        minX = std::min(minX, s->transform().position().x);
        maxX = std::max(maxX, s->transform().position().x);
    }
    EXPECT_NEAR(minX, -8.0f, 0.01f);
    EXPECT_NEAR(maxX, 8.0f, 0.01f);
}

// ---- the thorn soldier's shield ----

TEST_F(SoldierFamily, ShieldRisesOneSecondAfterItKilledOnlyIfItWasLowered) {
    Ninja({-20, 0, 0});  // awake, out of the zone
    auto* gai = static_cast<game::LinhGai*>(Spawn(kGai, 0));
    ln::GameObject* shield = gai->transform().Find("Sprite/Shield") ? &gai->transform().Find("Sprite/Shield")->gameObject() : nullptr;
    ASSERT_NE(shield, nullptr);
    const float walk = gai->speedtg;
    ASSERT_GT(walk, 0.0f);

    // Raised: the kill changes nothing.
    ln::SendMessage(shield, "KilledPlayer");
    Seconds(1.1);
    EXPECT_TRUE(gai->up);
    EXPECT_EQ(gai->speed, walk) << "no raise, no stop";

    // Lowered: it rises 1 s after the kill, stands 1.2 s, and walks on.
    gai->HaKhien();
    EXPECT_FALSE(gai->up);
    EXPECT_FALSE(gai->anim->GetBool("Up"));
    Seconds(1.1);  // DiTiep after the lowering
    EXPECT_EQ(gai->speed, walk);
    ln::SendMessage(shield, "KilledPlayer");
    Seconds(0.9);
    EXPECT_FALSE(gai->up);
    Seconds(0.2);
    EXPECT_TRUE(gai->up);
    EXPECT_TRUE(gai->anim->GetBool("Up"));
    EXPECT_EQ(gai->speed, 0.0f);
    Seconds(1.25);
    EXPECT_EQ(gai->speed, walk);
    EXPECT_EQ(gai->speedFollow, gai->speedFollowtg);
}

// The whole loop: the ninja runs into the raised shield, dies by the trap, and the shield
// (lowered by then) rises a second later.
TEST_F(SoldierFamily, NinjaTouchingTheShieldDiesAndTheShieldRisesAgain) {
    game::NinjaMovementScript* ninja = Ninja({-20, 0, 0});
    auto* gai = static_cast<game::LinhGai*>(Spawn(kGai, 0));
    gai->speed = 0;
    gai->speedtg = 0;
    gai->HaKhien();
    Seconds(1.1);
    const ln::Vec3 shield = gai->transform().Find("Sprite/Shield")->position();
    ninja->transform().SetPosition({shield.x, 0, 0});  // onto the shield
    Tick(2);
    EXPECT_TRUE(ninja->isDieing);
    Seconds(1.1);
    EXPECT_TRUE(gai->up);
}

TEST_F(SoldierFamily, ShieldSoldierLowersItsShieldToChargeAndWhenWounded) {
    game::NinjaMovementScript* ninja = Ninja({-4, 0, 0});
    auto* gai = static_cast<game::LinhGai*>(Spawn(kGai, 0));
    FaceLeft(gai);
    Tick(3);
    EXPECT_TRUE(gai->canSeePlayer);
    EXPECT_FALSE(gai->up) << "it lowers the shield to charge";
    EXPECT_EQ(gai->speedFollow, 0.0f) << "and stands a second";
    Seconds(1.1);
    EXPECT_GT(gai->speedFollow, 0.0f);

    auto* other = static_cast<game::LinhGai*>(Spawn(kGai, 10));
    other->crit = -1;
    ninja->transform().SetPosition({6, 40, 0});  // left of it, out of sight
    Frames(1);
    ln::SendMessage(&other->gameObject(), "Hit", ln::Vec2{0, 0});
    EXPECT_FALSE(other->up) << "a wound lowers the shield";
    EXPECT_EQ(other->target.get(), other->boderInL.get()) << "and turns it to the ninja's side";
}

// ---- non-lethal hits ----

TEST_F(SoldierFamily, WoundsReverseThePatrolOrTurnToTheNinja) {
    game::NinjaMovementScript* ninja = Ninja({-5, 0, 0});
    struct Case {
        Kind kind;
        bool targetLeftBefore;
        const char* expect;
    };
    for (Case c : {Case{kWolf, true, "InR"}, Case{kGacKG, false, "InL"}, Case{kCamKiem, true, "InR"},
                   Case{kDash, false, "InL"}, Case{kGacKK, false, "InL"}}) {
        auto* s = static_cast<MarkerSoldier*>(Spawn(c.kind, 0));
        s->crit = -1;
        s->hp = 3;
        s->target = c.targetLeftBefore ? s->boderInL : s->boderInR;
        ln::SendMessage(&s->gameObject(), "Hit", ln::Vec2{0, 0});
        ASSERT_TRUE(s->target);
        EXPECT_EQ(s->target->gameObject().name, c.expect) << c.kind.prefab;
        ln::Destroy(&s->gameObject());
        Frames(1);
    }
    // The sword soldier and the minion call their retreat.
    const int before = Plays("voice_enemy_giveup_1");
    for (const Kind& k : {kCamKiem, kCauGai}) {
        Soldier* s = Spawn(k, 10, 3);
        s->crit = -1;
        s->hp = 2;
        ln::SendMessage(&s->gameObject(), "Hit", ln::Vec2{0, 0});
    }
    EXPECT_EQ(Plays("voice_enemy_giveup_1"), before + 2);
    (void)ninja;
}

// ---- the summoner's count ----

TEST_F(SoldierFamily, MinionDeathKeepsTheSummonersCountInRange) {
    Ninja({-20, 0, 0});
    ln::GameObject* o = ln::GameObject::Create("Summoner");
    auto* summoner = o->AddComponent<game::LinhSummoner>();
    struct Case {
        int count, max, expect;
    };
    for (Case c : {Case{2, 3, 1}, Case{0, 3, 0}, Case{7, 3, 3}, Case{1, -1, 0}}) {
        summoner->minionCount = c.count;
        summoner->maxMinionCount = c.max;
        auto* m = static_cast<game::LinhCauGai*>(Spawn(kCauGai, 0, 2));
        m->summoner = o;
        ln::SendMessage(&m->gameObject(), "DashOver");
        EXPECT_EQ(summoner->minionCount, c.expect) << c.count << " of " << c.max;
    }
}

INSTANTIATE_TEST_SUITE_P(Family, EachSoldier, ::testing::ValuesIn(kFamily), KindName);
INSTANTIATE_TEST_SUITE_P(Family, CritSoldier, ::testing::ValuesIn(Where([](const Kind& k) { return k.crit; })), KindName);
INSTANTIATE_TEST_SUITE_P(Family, WindowSoldier, ::testing::ValuesIn(Where([](const Kind& k) { return k.window; })), KindName);
INSTANTIATE_TEST_SUITE_P(Family, MarkerKind, ::testing::ValuesIn(Where([](const Kind& k) { return k.markers; })), KindName);
INSTANTIATE_TEST_SUITE_P(Family, SwingKind, ::testing::ValuesIn(Where([](const Kind& k) { return k.strikeEvent != nullptr; })), KindName);
INSTANTIATE_TEST_SUITE_P(Family, ChargerKind, ::testing::ValuesIn(Where([](const Kind& k) { return k.charger; })), KindName);

}  // namespace
