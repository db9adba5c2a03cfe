// Pickups, checkpoints, the finish and its gates, kill zones, activation triggers, the health
// dragon, moving platforms and the scenery movers, on the shipped prefabs where there is one,
// driven through physics contacts and the clock.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Message.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelObjectTest.h"
#include "game/core/GlobalVariable.h"
#include "game/traps/scenery/AutoRotator.h"
#include "game/traps/scenery/AutoUpDown.h"
#include "game/traps/scenery/BillBoard.h"
#include "game/traps/pickups/Bonus.h"
#include "game/bosses/CheckPointBoss.h"
#include "game/traps/gates/Checkpoint.h"
#include "game/traps/gates/ConPortal.h"
#include "game/traps/gates/CongChao.h"
#include "game/traps/pickups/CucMau.h"
#include "game/traps/gates/Finish.h"
#include "game/traps/gates/GateCollider.h"
#include "game/traps/pickups/HPFlyDrogon.h"
#include "game/traps/hazards/KillZone.h"
#include "game/traps/platforms/MovingPlatform.h"
#include "game/traps/pickups/NinjaCollectible.h"
#include "game/traps/scenery/Parallaxing.h"
#include "game/traps/scenery/RotanteZ.h"
#include "game/traps/scenery/RotateObject.h"
#include "game/traps/scenery/Tiling.h"
#include "game/bosses/TriggerActive.h"
#include "game/traps/scenery/WeatherLoop.h"

namespace {

using game::GlobalVariable;

// Runs each level object against a ninja on flat ground and reads the outcome from the objects'
// fields, the level run, the stored prefs and the sounds played. SetUp builds the level run and
// the ground; a test then places its object, brings the ninja to it with MoveNinja, WalkTo or
// RunInto, and checks what the contact did. Many tests touch the same object twice: between the
// touches they often reset the value it wrote, so that a second firing would show. The mover tests
// mostly need no ninja and compare positions with the elapsed time. Gates, Dragon and Tiles extend
// this fixture with a parameter, a builder and a camera.
class LevelObjects : public lntest::LevelObjectTest {
protected:
    // The base set-up runs first, then the level run whose counters the tests read. The ground
    // reaches from x -60 to 60, which covers the places where the tests stand the ninja, the
    // farthest being x 24 in the pickup test.
    void SetUp() override {
        LevelObjectTest::SetUp();
        run = LevelRun();
        Effects();
        Ground(-60, 60);
    }

    // The ninja standing at x, with his pickup sensor.
    game::NinjaMovementScript* NinjaWithSensor(float x) {
        game::NinjaMovementScript* n = Ninja({x, 0, 0}, true);
        ln::GameObject* sensor = ln::GameObject::Create("Sensor", &n->transform());
        // The sensor shares the "Player" tag with the ninja but has no controller on its own
        // object. Triggers that go by the tag therefore meet two different things, which the gate
        // tests make use of.
        sensor->SetTag("Player");
        sensor->SetLayer(kPlayer);
        // Centred 0.65 above his feet with radius 0.5, the circle spans heights 0.15 to 1.15, so
        // an object placed at y 0.7 is in reach as soon as the ninja stands at its x.
        sensor->transform().SetLocalPosition({0, 0.65f, 0});
        auto* c = sensor->AddComponent<ln::CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetIsTrigger(true);
        sensor->AddComponent<game::Bonus>();
        Frames(2);
        return n;
    }

    // Puts the ninja at x (standing) and lets the contacts of a few steps come.
    void MoveNinja(game::NinjaMovementScript* n, float x, float y = 0.0f) {
        // This is a jump, not a run: whatever lies between the old and the new x is not touched.
        // Moving him away and back makes a zone see a fresh entry.
        n->transform().SetPosition({x, y, 0});
        Frames(3);
    }

    // Keeps the ninja running at vx for a while, as his own controller would: a single push dies
    // out on the ground's friction before he reaches a wall a couple of units away.
    void RunInto(game::NinjaMovementScript* n, float vx, double seconds) {
        auto* body = n->GetComponent<ln::Rigidbody2D>();
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            // Sets the x speed alone and hands back the current y speed, so gravity and the ground
            // keep their effect on him.
            body->SetVelocity({vx, body->velocity().y});
            Frames(1);
        }
    }

    // Steps the ninja from x0 to x1 a tenth of a unit a frame, as a run brings him in.
    void WalkTo(game::NinjaMovementScript* n, float x0, float x1) {
        // Walks to the right only; with x0 above x1 the loop does nothing. Adding 0.1f repeatedly
        // gathers rounding error, so the last position can fall a little short of x1.
        for (float x = x0; x <= x1; x += 0.1f) {
            n->transform().SetPosition({x, 0, 0});
            Frames(1);
        }
    }

    static int Count(const std::string& name) {
        int n = 0;
        // Compares the whole name, so counting "CucMau(Clone)" leaves out an object named plain
        // "CucMau".
        for (ln::GameObject* o : ln::GameObject::AllObjects())
            if (o->name == name) ++n;
        return n;
    }

    // Set again by SetUp for each test; holds the coins, diamonds, scrolls and lives credited, and
    // the finish kind in kieucong.
    game::MainEventsLog* run = nullptr;
};

// ---- pickups ----

TEST_F(LevelObjects, EveryPickupTagCreditsTheNinjaAndGoesInTheSameContact) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ninja->timeBV = 5;  // the shield's length, from the upgrade levels
    // One pickup prefab and the check that tells whether its credit arrived.
    struct Case {
        const char* prefab;
        std::function<bool()> credited;
    };
    // The checks capture these by reference. They hold the totals from just before the ninja
    // moves, so each check sees the gain of its own pickup and not the sum of the earlier ones.
    int coin = 0, dm = 0, scrolls = 0, life = 0;
    // The amounts for bags and diamonds are drawn from a range, so the checks accept the minimum
    // and reject the maximum, as the drop's upper bound is exclusive.
    const std::vector<Case> cases{
        {"CoinBagSmall", [&] { const int d = run->run.coin - coin; return d >= GlobalVariable::MinAmoutGoldDropSmallBag && d < GlobalVariable::MaxAmoutGoldDropSmallBag; }},
        {"CoinBagBig", [&] { const int d = run->run.coin - coin; return d >= GlobalVariable::MinAmoutGoldDropBigBag && d < GlobalVariable::MaxAmoutGoldDropBigBag; }},
        {"Diamond", [&] { const int d = run->run.dM - dm; return d >= GlobalVariable::MinAmoutDiamondDrop && d < GlobalVariable::MaxAmoutDiamondDrop; }},
        {"Scroll", [&] { return run->run.newScroll == scrolls + 1; }},
        {"Health", [&] { return run->run.Life == life + 1; }},
        {"ShieldPickup", [&] { return !ninja->canAnBV && ninja->tgbv > ln::Time::time(); }},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Pickups stand at x 4, 8 and so on up to 24. The ninja waits at the previous one, 4 units
        // away, far beyond his sensor's 0.5 radius.
        x += 4;
        ln::GameObject* p = Prefab(c.prefab, {x, 0.7f, 0});
        // The ref turns false once the object is removed, so it can still be asked after the
        // contact, when the plain pointer must not be used.
        ln::Ref<ln::GameObject> ref(p);
        Frames(2);
        ASSERT_TRUE(ref) << c.prefab << " is not taken from afar";
        // Has to come after the wait and before the move; taken any later, the snapshot would
        // already include the credit.
        coin = run->run.coin, dm = run->run.dM, scrolls = run->run.newScroll, life = run->run.Life;
        ninja->transform().SetPosition({x, 0, 0});
        // The frame whose step brings the sensor onto it: credited, and gone when the frame ends.
        engine().Frame(0.021);
        EXPECT_FALSE(ref) << c.prefab << " removed in the same contact";
        EXPECT_TRUE(c.credited()) << c.prefab;
    }
}

TEST_F(LevelObjects, AnObjectWithAnotherTagIsLeftAlone) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    // Each tag gets a new object, and the ninja is sent back to x 0 at the end of the pass, so
    // each one is tested by a fresh entry.
    for (const char* tag : {"Untagged", "Trap", "Coin", "money"}) {
        ln::GameObject* thing = ln::GameObject::Create("Thing");
        thing->SetTag(tag);
        thing->transform().SetPosition({6, 0.7f, 0});
        auto* c = thing->AddComponent<ln::CircleCollider2D>();
        c->SetRadius(0.3f);
        c->SetIsTrigger(true);
        MoveNinja(ninja, 6);
        EXPECT_FALSE(thing->destroyed()) << tag;
        Frames(1);
        // Looks again a frame later and by name, in case a removal was requested but had not yet
        // been carried out at the first check.
        EXPECT_NE(ln::GameObject::FindByName("Thing"), nullptr) << tag;
        // Removed before the next pass, or the search by name could find this object instead of
        // the next one.
        ln::Destroy(thing);
        MoveNinja(ninja, 0);
    }
    EXPECT_EQ(run->run.coin, 0);
}

// The stand-in sensor of a level whose ninja prefab carries none: it hangs under the ninja and
// takes pickups as his own would; next to a ninja with his own sensor it goes, so nothing is
// credited twice.
TEST_F(LevelObjects, StandInSensorRidesWithTheNinjaOrGoesWhenHeHasOne) {
    // Created before there is a ninja and well away from x 0, so the parent checked below shows
    // that it found him by itself.
    ln::GameObject* standIn = Prefab("PickupSensorOnPlayer", {-20, 5, 0});
    game::NinjaMovementScript* ninja = Ninja({0, 0, 0}, true);
    Frames(2);
    ASSERT_EQ(standIn->transform().parent(), &ninja->transform());
    EXPECT_EQ(standIn->GetComponentInChildren<game::Bonus>()->mainScript.get(), ninja);
    ln::Ref<ln::GameObject> bag(Prefab("CoinBagSmall", {6, 0.7f, 0}));
    MoveNinja(ninja, 6);
    EXPECT_FALSE(bag);
    EXPECT_GT(run->run.coin, 0);

    // The first ninja goes, with the sensor now hanging under him, and the frame lets the removal
    // take effect before the second one is made.
    ln::Destroy(&ninja->gameObject());
    Frames(1);
    game::NinjaMovementScript* second = NinjaWithSensor(20);
    ln::Ref<ln::GameObject> extra(Prefab("PickupSensorOnPlayer", {0, 0, 0}));
    Frames(2);
    EXPECT_FALSE(extra) << "he carries his own";
    std::vector<game::Bonus*> sensors;
    second->gameObject().GetComponentsInChildren<game::Bonus>(sensors, true);
    // One Bonus under the second ninja means that one touch has one sensor to credit it.
    EXPECT_EQ(sensors.size(), 1u);
}

// The gourd the dragon drops has a solid and a trigger collider: both meet the sensor in the
// same step, and it is credited once.
TEST_F(LevelObjects, APickupWithTwoCollidersIsCreditedOnce) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* gourd = Prefab("CucMau", {5, 0.3f, 0});
    // Gives the gourd time to settle on the ground before the ninja jumps onto it.
    Frames(30);
    ln::Ref<ln::GameObject> ref(gourd);
    const int life = run->run.Life;
    MoveNinja(ninja, 5);
    EXPECT_FALSE(ref);
    // The exact count matters here: a credit from each of the two colliders would give life + 2.
    EXPECT_EQ(run->run.Life, life + 1);
}

TEST_F(LevelObjects, GourdStartsItsAnimationWhenItLands) {
    ln::GameObject* gourd = Prefab("CucMau", {5, 3, 0});
    // After two frames the gourd is still falling from y 3, so its animator must be off and action
    // unset; the second of waiting further down covers the rest of the fall.
    Frames(2);
    auto* cm = gourd->GetComponent<game::CucMau>();
    ASSERT_TRUE(cm->anim);
    EXPECT_FALSE(cm->anim->enabled());
    EXPECT_FALSE(cm->action);
    Seconds(1.0);
    EXPECT_TRUE(cm->action);
    EXPECT_TRUE(cm->anim->enabled());
}

TEST_F(LevelObjects, SoulBurstsOnceAndGoesASecondLater) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* soul = ln::GameObject::Create("Soul");
    soul->transform().SetPosition({5, 0.7f, 0});
    auto* zone = soul->AddComponent<ln::CircleCollider2D>();
    zone->SetRadius(0.4f);
    zone->SetIsTrigger(true);
    ln::GameObject* sprites = ln::GameObject::Create("Sprites", &soul->transform());
    // A burst-only emitter, as the soul art has it: it never plays on its own.
    ln::GameObject* burst = ln::GameObject::Create("Burst", &soul->transform());
    // Switched off while the component is added, so that playOnAwake is already false when the
    // emitter wakes. Added to an active object, it could begin to play before the flag was set.
    burst->SetActive(false);
    auto* ps = burst->AddComponent<ln::ParticleSystem>();
    ps->playOnAwake = false;
    burst->SetActive(true);
    // A lifetime of 3 s keeps the burst's particles alive through both counts, so an equal count
    // means that no second burst came and not that old particles had died.
    ps->startLifetime = ln::ParticleRange{3.0f};
    auto* nc = soul->AddComponent<game::NinjaCollectible>();
    nc->SoulSprites = sprites;
    nc->SoulParticles = ps;
    ln::Ref<ln::GameObject> ref(soul);
    MoveNinja(ninja, 5);
    EXPECT_TRUE(nc->collected);
    EXPECT_FALSE(sprites->activeSelf());
    EXPECT_EQ(ps->particleCount(), game::NinjaCollectible::kBurstCount);
    // Leaves and returns within a few frames, well inside the second for which the collected soul
    // still exists.
    MoveNinja(ninja, 0);
    MoveNinja(ninja, 5);  // a second touch changes nothing
    EXPECT_EQ(ps->particleCount(), game::NinjaCollectible::kBurstCount);
    Seconds(1.0);
    EXPECT_FALSE(ref);
}

// ---- checkpoints ----

TEST_F(LevelObjects, EachNewCheckpointMovesTheRebirthPointAndAReachedOneDoesNothing) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* cp1 = Prefab("Checkpoint", {5, 0, 0});
    ln::GameObject* cp2 = Prefab("Checkpoint", {15, 0, 0});
    Frames(2);
    MoveNinja(ninja, 5);
    EXPECT_EQ(ninja->ActiveCheckpoint, (ln::Vec3{5, 0, 0}));
    EXPECT_TRUE(cp1->GetComponent<game::Checkpoint>()->action);
    // With the collider off, a later visit makes no contact, which is why the return below changes
    // nothing.
    EXPECT_FALSE(cp1->GetComponent<ln::Collider2D>()->enabled());
    Frames(2);
    EXPECT_TRUE(cp1->GetComponent<ln::Animator>()->GetCurrentStateInfo().IsName("On")) << "the lantern is lit";

    // A value no checkpoint would write. Had it stayed at {5, 0, 0}, a second write of the same
    // point could not be told from no write.
    ninja->ActiveCheckpoint = {-1, -1, 0};
    MoveNinja(ninja, 0);
    MoveNinja(ninja, 5);
    EXPECT_EQ(ninja->ActiveCheckpoint, (ln::Vec3{-1, -1, 0})) << "a reached checkpoint does nothing";

    MoveNinja(ninja, 15);
    EXPECT_EQ(ninja->ActiveCheckpoint, (ln::Vec3{15, 0, 0})) << "the second moves the rebirth point";
    EXPECT_TRUE(cp2->GetComponent<game::Checkpoint>()->action);
}

TEST_F(LevelObjects, BossCheckpointSwitchesTheBossAreaOnOnce) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* floor = ln::GameObject::Create("BossFloor");
    ln::GameObject* bar = ln::GameObject::Create("BossHP");
    // Both begin switched off, so finding them on afterwards is the checkpoint's doing.
    floor->SetActive(false);
    bar->SetActive(false);
    ln::GameObject* cp = ln::GameObject::Create("BossCheckpoint");
    cp->transform().SetPosition({5, 0.5f, 0});
    auto* zone = cp->AddComponent<ln::BoxCollider2D>();
    zone->SetSize({1, 2});
    zone->SetIsTrigger(true);
    auto* boss = cp->AddComponent<game::CheckPointBoss>();
    boss->bossPlatform = &floor->transform();
    boss->mauBoss = &bar->transform();
    MoveNinja(ninja, 5);
    EXPECT_TRUE(floor->activeSelf());
    EXPECT_TRUE(bar->activeSelf());
    // Switched off by hand, so that a second firing would show by turning it on again.
    floor->SetActive(false);
    MoveNinja(ninja, 0);
    MoveNinja(ninja, 5);
    EXPECT_FALSE(floor->activeSelf()) << "reached already";
}

// ---- the finish and the gates ----

struct GateKind {
    // The prefab's name also becomes the name of the test case, so it must be unique and hold only
    // letters, digits or underscores.
    const char* prefab;
    int finishKind;      // the level run's kieucong once the gate has fired
    // Decides which opening sound is expected and whether the gate's portal must have been
    // switched on.
    bool showsPortal;
};

// Runs each gate test once for every GateKind listed at the instantiation, on the fixture of the
// other level objects.
class Gates : public LevelObjects, public ::testing::WithParamInterface<GateKind> {};

// The gate fires once: the ninja goes through it and the level is finished (the next level is
// unlocked in the store); re-entering does nothing more.
TEST_P(Gates, GateFiresOnceAndFinishesTheLevel) {
    const GateKind& g = GetParam();
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* gate = Prefab(g.prefab, {6, 0, 0});
    Frames(2);
    // Stops the test if the next level is already unlocked, since the 1 expected below would then
    // prove nothing.
    ASSERT_EQ(ln::Prefs::GetInt("Truc2"), 0);
    MoveNinja(ninja, 6);
    auto* cong = gate->GetComponent<game::CongChao>();
    EXPECT_TRUE(cong->sended);
    EXPECT_EQ(ln::Prefs::GetInt("Truc2"), 1) << "the next level is unlocked";
    EXPECT_EQ(run->kieucong, g.finishKind);
    const char* sound = g.showsPortal ? "portal_open_1" : "gate_open_1";
    EXPECT_EQ(Plays(sound), 1);
    if (g.showsPortal) {
        ASSERT_TRUE(cong->portal);
        EXPECT_TRUE(cong->portal->gameObject().activeSelf());
    }
    // Locks the level again, so that a second finish would show as a 1.
    ln::Prefs::SetInt("Truc2", 0);
    MoveNinja(ninja, 0);
    MoveNinja(ninja, 6);
    EXPECT_EQ(ln::Prefs::GetInt("Truc2"), 0) << "a gate fires once";
    EXPECT_EQ(Plays(sound), 1);
}

// A part of the ninja that carries his tag without his controller (a sensor reaching ahead of
// him) meets the gate first: the gate waits for his body instead of spending itself on the part.
TEST_P(Gates, APartOfTheNinjaAheadOfHimDoesNotSpendTheGate) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    // Doubling the sensor's radius to 1.0 makes it reach the gate before the ninja's body does.
    ninja->gameObject().GetComponentInChildren<game::Bonus>()->GetComponent<ln::CircleCollider2D>()->SetRadius(1.0f);
    ln::GameObject* gate = Prefab(GetParam().prefab, {6, 0, 0});
    Frames(2);
    // Has to be a walk in small steps: a jump to x 6 would bring sensor and body in together, and
    // the order under test would not arise.
    WalkTo(ninja, 3.0f, 6.0f);
    EXPECT_TRUE(gate->GetComponent<game::CongChao>()->sended);
    // sended alone could have been set by the sensor; the unlocked level shows that the gate was
    // still unspent when his body came.
    EXPECT_EQ(ln::Prefs::GetInt("Truc2"), 1) << "the ninja himself went through";
}

// The same early sensor against ConPortal, which is checked by the finish kind it gives the level
// run.
TEST_F(LevelObjects, APartOfTheNinjaAheadOfHimDoesNotSpendThePortal) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ninja->gameObject().GetComponentInChildren<game::Bonus>()->GetComponent<ln::CircleCollider2D>()->SetRadius(1.0f);
    ln::GameObject* o = Prefab("ConPortal", {6, 0, 0});
    Frames(2);
    WalkTo(ninja, 3.0f, 6.0f);
    EXPECT_TRUE(o->GetComponent<game::ConPortal>()->sended);
    EXPECT_EQ(run->kieucong, 2) << "the ninja himself was taken in";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Gates,
                         ::testing::Values(GateKind{"FinishGate", 0, false}, GateKind{"FinishGateBai1", 1, false},
                                           GateKind{"FinishGatePortal", 2, true}),
                         [](const auto& info) { return std::string(info.param.prefab); });

TEST_F(LevelObjects, PortalStrikesAtOnceAndOpensTwoSecondsLater) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* o = Prefab("ConPortal", {6, 0, 0});
    Frames(2);
    auto* portal = o->GetComponent<game::ConPortal>();
    MoveNinja(ninja, 6);
    // Checked within a few frames of the touch: the strike object and the opening sound come at
    // once, while the portal itself is still hidden.
    EXPECT_TRUE(portal->sended);
    EXPECT_TRUE(portal->samset->gameObject().activeSelf());
    EXPECT_FALSE(portal->portal->gameObject().activeSelf());
    EXPECT_EQ(run->kieucong, 2);
    EXPECT_EQ(Plays("portal_open_1"), 1);
    // The two waits bracket the opening: 1.8 s after the touch the portal is still off and there
    // has been no thunder, and at 2.1 s both have come.
    Seconds(1.8);
    EXPECT_FALSE(portal->portal->gameObject().activeSelf());
    EXPECT_EQ(Plays("thunder_1"), 0);
    Seconds(0.3);
    EXPECT_TRUE(portal->portal->gameObject().activeSelf());
    EXPECT_EQ(Plays("thunder_1"), 1);
    MoveNinja(ninja, 0);
    MoveNinja(ninja, 6);
    EXPECT_EQ(Plays("portal_open_1"), 1);
}

TEST_F(LevelObjects, FinishTriggerFinishesOnceOnTouch) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(5);
    ln::GameObject* wall = ln::GameObject::Create("FinishWall");
    wall->transform().SetPosition({8, 1, 0});
    // A solid box, not a trigger, so the ninja has to run against it. Its near face is at x 7.5,
    // 2.5 units from him, which 6 units per second covers well within the second.
    wall->AddComponent<ln::BoxCollider2D>()->SetSize({1, 2});
    auto* finish = wall->AddComponent<game::Finish>();
    Frames(2);
    EXPECT_EQ(finish->mainEventLogScript.get(), run);
    RunInto(ninja, 6.0f, 1.0);
    EXPECT_TRUE(finish->tg);
    EXPECT_EQ(ln::Prefs::GetInt("Truc2"), 1);
    ln::Prefs::SetInt("Truc2", 0);
    // Puts him back in front of the wall, so that the second run makes a new contact.
    ninja->transform().SetPosition({5, 0, 0});
    RunInto(ninja, 6.0f, 1.0);
    EXPECT_EQ(ln::Prefs::GetInt("Truc2"), 0) << "the finish fires once";
}

TEST_F(LevelObjects, GateZoneSendsTheNinjaThroughEachTime) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* z = ln::GameObject::Create("GateZone");
    z->transform().SetPosition({5, 0.7f, 0});
    auto* box = z->AddComponent<ln::BoxCollider2D>();
    box->SetSize({1, 2});
    box->SetIsTrigger(true);
    z->AddComponent<game::GateCollider>();
    MoveNinja(ninja, 5);
    // Waits before looking, as what is checked is the end of GotoGate, where his object is
    // switched off.
    Seconds(1.6);
    EXPECT_FALSE(ninja->gameObject().activeSelf()) << "GotoGate took him in";
}

// ---- zones ----

TEST_F(LevelObjects, KillZoneKillsTheNinjaWhoTouchesIt) {
    ln::GameObject* zone = Prefab("KillZone", {20, -6, 0});
    Frames(2);
    auto* kz = zone->GetComponent<game::KillZone>();
    EXPECT_FALSE(kz->MyMeshrenderer->enabled()) << "invisible in play";
    // Made after the zone has already run two frames, so the zone cannot rely on finding him at
    // its start. He begins 2 units above it and falls in within the second.
    game::NinjaMovementScript* ninja = Ninja({20, -4, 0}, true);
    ninja->BVed = true;  // the fall kills through the shield
    Seconds(1.0);
    EXPECT_TRUE(ninja->isDieing);
    EXPECT_EQ(kz->NinjaScript.get(), ninja);
}

// Takes the place of a boss: it counts the "Active" messages that reach its object.
class ActiveCounter : public ln::Behaviour {
    LN_TYPE(ActiveCounter, ln::Behaviour)
public:
    int count = 0;
    void Active() { ++count; }
};
// Binds the message name to the method. Messages are sent by name, so the count rises through this
// binding.
LN_DEFINE_TYPE(ActiveCounter)
void ActiveCounter::Describe(ln::TypeBuilder<ActiveCounter>& t) { t.Message("Active", &ActiveCounter::Active); }

TEST_F(LevelObjects, ActivationTriggerWakesItsObjectsOnce) {
    game::NinjaMovementScript* ninja = NinjaWithSensor(0);
    ln::GameObject* boss = ln::GameObject::Create("Boss");
    auto* counter = boss->AddComponent<ActiveCounter>();
    ln::GameObject* mute = ln::GameObject::Create("Scenery");  // no receiver: ignored
    ln::GameObject* z = ln::GameObject::Create("Trigger");
    z->transform().SetPosition({5, 0.7f, 0});
    auto* box = z->AddComponent<ln::BoxCollider2D>();
    box->SetSize({1, 2});
    box->SetIsTrigger(true);
    // The object without a receiver comes first in the list, so the boss is woken only if the
    // trigger carries on past it.
    z->AddComponent<game::TriggerActive>()->activeOBJ = {&mute->transform(), &boss->transform()};
    MoveNinja(ninja, 5);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(box->enabled());
    MoveNinja(ninja, 0);
    MoveNinja(ninja, 5);
    EXPECT_EQ(counter->count, 1);
}

// ---- the health dragon ----

class Dragon : public LevelObjects {
protected:
    // Builds a dragon at the given point with a trigger collider, a chin, a drop point and a gourd
    // to copy. The fields are set before the next frame runs.
    game::HPFlyDrogon* MakeDragon(ln::Vec3 at) {
        ln::GameObject* d = ln::GameObject::Create("Dragon");
        d->transform().SetPosition(at);
        auto* c = d->AddComponent<ln::CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetIsTrigger(true);
        ln::GameObject* chin = ln::GameObject::Create("Chin", &d->transform());
        ln::GameObject* pos = ln::GameObject::Create("Pos", &d->transform());
        pos->transform().SetLocalPosition({0, -0.5f, 0});
        // The gourd to copy is kept switched off under the dragon, so it neither falls nor gets
        // picked up. The copy that drops has to be switched on, which the first dragon test
        // checks.
        ln::GameObject* tmpl = Prefab("CucMau", {0, -50, 0});
        tmpl->SetActive(false);
        tmpl->transform().SetParent(&d->transform());
        auto* dragon = d->AddComponent<game::HPFlyDrogon>();
        dragon->flySpeed = 2;
        dragon->Chin = &chin->transform();
        dragon->Pos = &pos->transform();
        dragon->CucMau = tmpl;
        return dragon;
    }
};

TEST_F(Dragon, StruckOnceItDropsOneGourdAndClimbsAway) {
    Ninja({0, 0, 0});
    game::HPFlyDrogon* dragon = MakeDragon({6, 4, 0});
    Frames(2);
    // Taken before the two frames further down, which are about 0.033 s. With the second after
    // them this gives the 1.033 s used for the drift, about 2.07 units at speed 2.
    const ln::Vec3 before = dragon->transform().position();
    ln::SendMessage(&dragon->gameObject(), "Hit", ln::Vec2{6, 4});
    // A dash and a second shuriken in the same step, before the collider is gone from the world.
    ln::SendMessage(&dragon->gameObject(), "DashOver");
    ln::SendMessage(&dragon->gameObject(), "Hit", ln::Vec2{6, 4});
    // Three strikes came before a single physics step, so the switched-off collider alone could
    // not have held back the second and third.
    EXPECT_EQ(Count("CucMau(Clone)"), 1);
    EXPECT_TRUE(dragon->flyUp);
    EXPECT_FALSE(dragon->Chin->gameObject().activeSelf());
    EXPECT_FALSE(dragon->GetComponent<ln::Collider2D>()->enabled());
    Frames(2);
    // A second shuriken or dash finds no collider of the dragon there.
    for (ln::Collider2D* c : ln::Physics2D::OverlapCircleAll({dragon->transform().position().x, dragon->transform().position().y}, 1.0f))
        EXPECT_NE(&c->gameObject(), &dragon->gameObject());
    Seconds(1.0);
    const ln::Vec3 after = dragon->transform().position();
    EXPECT_NEAR(before.x - after.x, 2.0f * 1.033f, 0.2f) << "still drifting left";
    EXPECT_GT(after.y - before.y, 1.8f) << "and climbing";
    // The gourd fell from Pos and is live.
    ln::GameObject* gourd = ln::GameObject::FindByName("CucMau(Clone)");
    ASSERT_NE(gourd, nullptr);
    EXPECT_TRUE(gourd->activeSelf());
    // The gourd started near y 3.5, half a unit below the dragon, so a height under 3 shows that
    // it is falling and not hanging where it was made.
    EXPECT_LT(gourd->transform().position().y, 3.0f);
}

TEST_F(Dragon, DashAndGoldenShurikenStrikeAlikeAndTheDragonLeavesBehindTheNinja) {
    Ninja({0, 0, 0});
    game::HPFlyDrogon* a = MakeDragon({5, 4, 0});
    game::HPFlyDrogon* b = MakeDragon({5, 6, 0});
    Frames(2);
    ln::SendMessage(&a->gameObject(), "DashOver");
    ln::SendMessage(&b->gameObject(), "Hit2", ln::Vec2{5, 6});
    EXPECT_TRUE(a->flyUp && b->flyUp);
    EXPECT_EQ(Count("CucMau(Clone)"), 2);
    // Flying left at 2 units per second from x -24, it is near -24.8 after 0.4 s and near -25.2
    // after 0.6 s, so the limit of 25 units behind the ninja at x 0 falls between the two checks.
    game::HPFlyDrogon* c = MakeDragon({-24, 4, 0});
    ln::Ref<ln::GameObject> ref(&c->gameObject());
    Seconds(0.4);
    EXPECT_TRUE(ref);
    Seconds(0.2);
    EXPECT_FALSE(ref) << "removed 25 units behind the ninja, never struck";
}

// ---- movers ----

TEST_F(LevelObjects, MovingPlatformTravelsBackAndForth) {
    ln::GameObject* p = Prefab("MovingPlatform", {0, 3, 0});
    auto* mp = p->GetComponent<game::MovingPlatform>();
    Frames(1);
    EXPECT_EQ(mp->StartPosition, (ln::Vec3{0, 3, 0}));
    EXPECT_EQ(mp->EndPosition, (ln::Vec3{5, 3, 0}));
    Seconds(2.6);  // 5 units at 2 per second
    // OnTheMove is true on the way back. One leg takes 2.5 s, so it has just turned.
    EXPECT_TRUE(mp->OnTheMove);
    Seconds(2.6);
    EXPECT_FALSE(mp->OnTheMove);
    // After 5.2 s the platform has made both legs and is about 0.2 s into the next one, at most
    // some 0.4 units out, which is the top of the accepted range.
    EXPECT_NEAR(p->transform().position().x, 0.2f, 0.2f);
}

TEST_F(LevelObjects, PlatformWhoseEndIsItsStartStaysPut) {
    ln::GameObject* p = Prefab("MovingPlatform", {2, 3, 0});
    auto* mp = p->GetComponent<game::MovingPlatform>();
    // Start and end are now the same point, so the path has no length. A direction made by
    // dividing by that length would be NaN, and the exact comparison below would catch that too.
    mp->MovePosition = &p->transform();
    Seconds(2.0);
    EXPECT_EQ(p->transform().position(), (ln::Vec3{2, 3, 0}));
}

TEST_F(LevelObjects, RisingPlatformWaitsThenBobsThreeUnits) {
    ln::GameObject* p = Prefab("MovingPlatform", {0, 2, 0});
    auto* mp = p->GetComponent<game::MovingPlatform>();
    mp->landMoving = true;
    mp->delayLandMoving = 1.0f;
    Seconds(0.9);
    EXPECT_EQ(p->transform().position(), (ln::Vec3{0, 2, 0}));
    // In this mode the platform runs at 1 unit per second, not at the 2 the same prefab uses when
    // it travels sideways.
    EXPECT_EQ(mp->speed, 1.0f);
    Seconds(2.0);
    // At 2.9 s it has risen for 1.9 s after the 1 s delay: 2 + 1.9 = 3.9.
    EXPECT_NEAR(p->transform().position().y, 3.9f, 0.1f);
    Seconds(1.5);
    EXPECT_TRUE(mp->OnTheMove);
    // At 4.4 s it has moved for 3.4 s: 3 units up to y 5, then 0.4 down, which gives 4.6.
    EXPECT_NEAR(p->transform().position().y, 4.6f, 0.1f) << "up to 5, and 0.4 back down";
}

// A weather layer far behind jumps 90 units a frame until it is back in its window.
TEST_F(LevelObjects, WeatherLayerSteps90UnitsAFrame) {
    Ninja({0, 0, 0});
    ln::GameObject* w = ln::GameObject::Create("Snow");
    w->transform().SetPosition({-200, 5, 0});
    w->AddComponent<game::WeatherLoop>();
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        xs.push_back(w->transform().position().x);
    }
    // The layer jumps from -200 to -110 and then to -20, where it is inside the window around the
    // ninja at x 0 and stays.
    EXPECT_EQ(xs, (std::vector<float>{-110, -20, -20, -20}));
    w->transform().SetPosition({150, 5, 0});
    Frames(1);
    // The same from the other side: 150, then 60, still outside, then -30, where it rests.
    EXPECT_EQ(w->transform().position().x, 60);
    Frames(1);
    EXPECT_EQ(w->transform().position().x, -30);
    Frames(1);
    EXPECT_EQ(w->transform().position().x, -30);
}

class Tiles : public LevelObjects {
protected:
    ln::GameObject* cam = nullptr;
    // The camera exists, with its tag and view size, before a test makes its first tile. At size 5
    // the view is 10 units high.
    void SetUp() override {
        LevelObjects::SetUp();
        cam = ln::GameObject::Create("Cam");
        cam->SetTag("Cam");
        cam->AddComponent<ln::Camera>()->orthographicSize = 5;
    }
    ln::GameObject* Tile(float x, bool reverse) {
        ln::GameObject* t = ln::GameObject::Create("Tile");
        t->transform().SetPosition({x, 0, 0});
        // The sprite is set before Tiling is added, as the tile's width comes from the sprite.
        t->AddComponent<ln::SpriteRenderer>()->SetSprite("bg_truc_far");
        t->AddComponent<game::Tiling>()->reverseScale = reverse;
        return t;
    }
    static std::vector<game::Tiling*> All() { return ln::GameObject::FindObjectsOfType<game::Tiling>(); }
};

TEST_F(Tiles, NeighboursAreMadeOnceAndNeverBuiltBack) {
    ln::GameObject* first = Tile(0, true);
    Frames(1);
    const float w = first->GetComponent<game::Tiling>()->spriteWidth;
    ASSERT_NEAR(w, 20.0f, 0.01f);
    Frames(3);
    // The camera stands on the first tile: one neighbour each side, the copies mirrored.
    ASSERT_EQ(All().size(), 3u);
    for (game::Tiling* t : All()) {
        const float x = t->transform().position().x;
        // The first tile is skipped, as it is not mirrored; the checks below are for the copies.
        if (x == 0) continue;
        EXPECT_TRUE(x == w || x == -w) << x;
        EXPECT_EQ(t->transform().localScale().x, -1.0f);
        // The copy knows the tile it was made from: the right one has a left buddy and so on.
        EXPECT_TRUE(x > 0 ? t->hasALeftBuddy : t->hasARightBuddy);
    }
    // Over the right copy, it builds on to the right only; nothing is made over the first tile.
    cam->transform().SetPosition({w, 0, -10});
    Frames(3);
    // The three tiles from before and one new tile to the right of the copy under the camera.
    EXPECT_EQ(All().size(), 4u);
    int atZero = 0;
    for (game::Tiling* t : All())
        if (t->transform().position().x == 0) ++atZero;
    // A second tile at x 0 would mean that the right copy had built back over the tile it came
    // from.
    EXPECT_EQ(atZero, 1);
}

TEST_F(LevelObjects, ParallaxLayerFollowsAFractionOfTheCamera) {
    ln::GameObject* cam = ln::GameObject::Create("Cam");
    ln::GameObject* layer = ln::GameObject::Create("Far");
    layer->transform().SetPosition({3, 2, 0});
    auto* p = layer->AddComponent<game::Parallaxing>();
    p->cam = &cam->transform();
    p->parallaxEffect = 0.25f;
    // Lets the layer take its starting place while the camera is still at x 0.
    Frames(2);
    cam->transform().SetPosition({40, 1, 0});
    Frames(3);
    // The camera moved 40 units, and a quarter of that is 10, so x goes from 3 to 13. The layer
    // keeps its y of 2 although the camera rose by 1.
    EXPECT_EQ(layer->transform().position(), (ln::Vec3{13, 2, 0}));
}

TEST_F(LevelObjects, SceneryMoversTurnAndBobByTheClock) {
    auto make = [](const char* name) { return ln::GameObject::Create(name); };
    ln::GameObject* saw = make("Saw");
    saw->AddComponent<game::AutoRotator>()->RotationSpeed = 90;
    ln::GameObject* wheel = make("Wheel");
    wheel->AddComponent<game::RotanteZ>()->speed = -45;
    ln::GameObject* coin = make("Coin");
    coin->transform().SetLocalScale({2, 2, 1});
    coin->AddComponent<game::RotateObject>()->rotate = false;  // set again at set-up
    ln::GameObject* lantern = make("Lantern");
    lantern->transform().SetPosition({1, 1, 0});
    auto* bob = lantern->AddComponent<game::AutoUpDown>();
    bob->pos = {1, 2, 0};
    bob->time = 0.5f;
    ln::GameObject* sign = make("Sign");
    sign->AddComponent<game::BillBoard>();
    ln::GameObject* cam = make("Cam");
    cam->AddComponent<ln::Camera>();
    cam->transform().SetRotation(12);
    Frames(1);
    // Measured after the first frame, so the start-up of the movers is not counted in their
    // turning.
    const float t0 = ln::Time::time();
    const float r0 = saw->transform().rotation(), w0 = wheel->transform().rotation();
    Seconds(0.5);
    // The elapsed time is read from the clock, as the whole frames run by Seconds need not add up
    // to exactly 0.5 s.
    const float dt = ln::Time::time() - t0;
    EXPECT_NEAR(saw->transform().rotation() - r0, 90 * dt, 0.01f);
    EXPECT_NEAR(wheel->transform().rotation() - w0, -45 * dt, 0.01f);
    EXPECT_TRUE(coin->GetComponent<game::RotateObject>()->rotate);
    // The coin's width follows the cosine of an angle growing by 7 degrees per second of absolute
    // time, scaled by its starting width of 2. That is why time() is used here and not dt.
    EXPECT_NEAR(coin->transform().localScale().x, 2 * std::cos(7 * ln::Time::time() * ln::Mathf::Deg2Rad), 0.01f);
    EXPECT_NEAR(lantern->transform().localPosition().y, 2.0f, 0.05f) << "at the far end after one leg";
    Seconds(0.5);
    EXPECT_NEAR(lantern->transform().localPosition().y, 1.0f, 0.05f) << "and back";
    // The sign has taken the rotation of the camera, which was made after it.
    EXPECT_EQ(sign->transform().rotation(), 12.0f);
}

}  // namespace
