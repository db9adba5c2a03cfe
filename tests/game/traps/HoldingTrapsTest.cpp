// The bear trap and the cage on their shipped prefabs, sprung by a stand-in ninja: the hold and
// its release after timeHold, a trap that springs once, the jaws that follow the held ninja,
// breaking (by a shield, by the fully upgraded dash, by his death), the dropped cage and the cage
// guard. (The dash of the real ninja at each upgrade level is TrapDeathsTest's.)
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/traps/TrapsFixture.h"
#include "game/traps/hazards/TrapBayGau.h"
#include "game/traps/hazards/TrapLong.h"
#include "game/traps/hazards/TrapLongLinh.h"

namespace {

// Counts the "TrapHold" messages its object is sent (beside the ninja's own receiver).
class HoldCounter : public ln::Behaviour {
    LN_TYPE(HoldCounter, ln::Behaviour)
public:
    int holds = 0;
    float lastHold = 0.0f;
    void TrapHold(float t) {
        ++holds;
        lastHold = t;
    }
};

LN_DEFINE_TYPE(HoldCounter)
void HoldCounter::Describe(ln::TypeBuilder<HoldCounter>& t) { t.Message("TrapHold", &HoldCounter::TrapHold); }

std::string StateOf(const ln::Animator* a) { return a ? std::string(a->GetCurrentStateInfo().name) : std::string("<none>"); }

class HoldingTraps : public lntest::TrapsTest {
protected:
    void SetUp() override {
        TrapsTest::SetUp();
        ln::Types::Register<HoldCounter>();
    }
    // The stand-in ninja on the floor at x, with the hold counter.
    game::NinjaMovementScript* NinjaAt(float x) {
        game::NinjaMovementScript* n = Ninja({x, 0, 0}, true);
        counter = n->gameObject().AddComponent<HoldCounter>();
        return n;
    }
    static void MoveTo(game::NinjaMovementScript* n, float x) { n->transform().SetPosition({x, 0, 0}); }
    // Springs the trap at x 10 on a ninja coming from x 6: ticks until it has sprung.
    void Spring(game::NinjaMovementScript* n) {
        MoveTo(n, 10);
        for (int i = 0; i < 5 && counter->holds == 0; ++i) Tick();
    }
    HoldCounter* counter = nullptr;
};

TEST_F(HoldingTraps, TheBearTrapHoldsForTimeHoldThenBreaksAndIsRemoved) {
    auto* trap = Place<game::TrapBayGau>("TrapBayGau", {10, 0, 0});
    ln::Ref<ln::GameObject> trapRef(&trap->gameObject());
    game::NinjaMovementScript* n = NinjaAt(6);
    // A second part of him tagged Player enters with his body, in the same step.
    ln::GameObject* sensor = ln::GameObject::Create("Sensor", &n->transform());
    sensor->SetTag("Player");
    sensor->transform().SetLocalPosition({0, 0.3f, 0});
    sensor->AddComponent<ln::CircleCollider2D>()->SetIsTrigger(true);
    Tick(3);
    Spring(n);
    const float sprung = ln::Time::time();
    EXPECT_EQ(counter->holds, 1);
    EXPECT_FLOAT_EQ(counter->lastHold, 2.0f);
    EXPECT_TRUE(n->Freezz);
    EXPECT_TRUE(trap->actived);
    EXPECT_EQ(trap->ninjaScript.get(), n);
    EXPECT_FALSE(trap->GetComponent<ln::Collider2D>()->enabled()) << "it springs once";
    EXPECT_EQ(Plays("trap_beartrap_1"), 1) << "the snap";
    Tick(1);
    EXPECT_EQ(StateOf(trap->anim.get()), "Snap");

    // Out of the jaws and back: no second hold.
    MoveTo(n, 6);
    Tick(3);
    MoveTo(n, 10);
    Tick(3);
    EXPECT_EQ(counter->holds, 1);

    Until(sprung + 1.95f);
    EXPECT_TRUE(n->Freezz) << "still held";
    EXPECT_FALSE(trap->br);
    Until(sprung + 2.05f);
    EXPECT_FALSE(n->Freezz) << "released after timeHold";
    EXPECT_TRUE(trap->br);
    EXPECT_FALSE(trap->actived);
    EXPECT_EQ(Plays("trap_beartrap_1"), 2) << "the snap again as it breaks";
    Tick(10);
    EXPECT_EQ(StateOf(trap->anim.get()), "Broken");
    Until(sprung + 4.95f);
    EXPECT_TRUE(Alive(trapRef));
    Until(sprung + 5.05f);
    EXPECT_FALSE(Alive(trapRef)) << "removed 3 s after it broke";
}

TEST_F(HoldingTraps, TheJawsFollowTheHeldNinjaAndBreakAtOnceWhenHeDies) {
    auto* trap = Place<game::TrapBayGau>("TrapBayGau", {10, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(6);
    Tick(3);
    Spring(n);
    n->transform().SetPosition({10.6f, 0, 0});  // pushed along by something while held
    Tick(2);
    EXPECT_NEAR(trap->transform().position().x, n->transform().position().x, 1e-4f);
    EXPECT_EQ(trap->transform().position().y, 0.0f) << "only along x";
    n->isDieing = true;
    Tick(1);
    EXPECT_TRUE(trap->br);
    EXPECT_FALSE(trap->actived);
}

// The shield breaks both traps as they spring; so does the dash, only when fully upgraded.
TEST_F(HoldingTraps, ShieldOrFullyUpgradedDashBreaksTheTrapAsItSprings) {
    struct Case {
        bool shield, maxDash, dashing;
        bool breaks;
    };
    const Case cases[] = {{false, false, false, false}, {true, false, false, true}, {false, true, true, true},
                          {false, true, false, false},  {false, false, true, false}};
    for (const char* prefab : {"TrapBayGau", "TrapLong"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(prefab) + (c.shield ? " shield" : "") + (c.maxDash ? " max dash" : "") +
                         (c.dashing ? " dashing" : ""));
            TearDown();
            SetUp();
            ln::GameObject* o = Place(prefab, {10, 0, 0});
            ln::Ref<ln::GameObject> ref(o);
            auto* trap = o->GetComponent<game::HoldingTrap>();
            game::NinjaMovementScript* n = NinjaAt(6);
            n->BVed = c.shield;
            n->MaxSkillDash = c.maxDash;
            n->dashing = c.dashing;
            Tick(3);
            MoveTo(n, 10.3f);
            Tick(2);
            const float sprung = ln::Time::time();
            EXPECT_EQ(trap->br, c.breaks);
            EXPECT_EQ(counter->holds, c.breaks ? 0 : 1);
            EXPECT_EQ(n->Freezz, !c.breaks);
            if (!c.breaks) continue;
            EXPECT_NEAR(trap->transform().position().x, 10.3f, 1e-4f) << "at his x";
            Until(sprung + 2.95f);
            EXPECT_TRUE(Alive(ref));
            Until(sprung + 3.05f);
            EXPECT_FALSE(Alive(ref)) << "removed 3 s later";
        }
    }
}

// A "Player" collider with no ninja behind it: the bear trap breaks, the cage stays, used.
TEST_F(HoldingTraps, SprungByAPlayerColliderWithoutANinja) {
    auto* bear = Place<game::TrapBayGau>("TrapBayGau", {10, 0, 0});
    auto* cage = Place<game::TrapLong>("TrapLong", {20, 0, 0});
    ln::Ref<ln::GameObject> bearRef(&bear->gameObject()), cageRef(&cage->gameObject());
    for (float x : {10.0f, 20.0f}) {
        ln::GameObject* decoy = Block("Decoy", {x, 0.4f}, {0.4f, 0.4f}, "Player");
        decoy->AddComponent<ln::Rigidbody2D>();
    }
    Tick(3);
    EXPECT_TRUE(bear->br);
    EXPECT_TRUE(cage->used);
    EXPECT_FALSE(cage->br);
    EXPECT_FALSE(cage->actived);
    EXPECT_FALSE(cage->CaiLong->activeSelf());
    Tick(200);
    EXPECT_FALSE(Alive(bearRef));
    EXPECT_TRUE(Alive(cageRef)) << "the cage stays, spent";
}

TEST_F(HoldingTraps, TheCageDropsOverTheNinjaHoldsHimAndGoesFiveSecondsLater) {
    auto* trap = Place<game::TrapLong>("TrapLong", {10, 0, 0});
    ln::Ref<ln::GameObject> trapRef(&trap->gameObject());
    game::NinjaMovementScript* n = NinjaAt(6);
    Tick(3);
    Spring(n);
    const float sprung = ln::Time::time();
    EXPECT_TRUE(trap->used);
    EXPECT_EQ(counter->holds, 1);
    EXPECT_FLOAT_EQ(counter->lastHold, 4.0f) << "longer than 3 s: the cage's cue";
    ln::GameObject* cage = trap->CaiLong.get();
    ASSERT_TRUE(cage->activeSelf());
    const float top = cage->transform().position().y;
    Tick(60);
    EXPECT_LT(cage->transform().position().y, top - 3.5f) << "it fell";
    EXPECT_LT(cage->transform().position().y, 0.1f) << "onto the ground";
    EXPECT_EQ(Plays("cage_fall_1"), 1) << "its landing, once";
    Tick(20);
    EXPECT_EQ(Plays("cage_fall_1"), 1);

    Until(sprung + 3.95f);
    EXPECT_TRUE(n->Freezz);
    Until(sprung + 4.05f);
    EXPECT_FALSE(n->Freezz);
    Until(sprung + 4.95f);
    EXPECT_TRUE(Alive(trapRef));
    Until(sprung + 5.05f);
    EXPECT_FALSE(Alive(trapRef));
}

TEST_F(HoldingTraps, TheCageGuardImpalesTheHeldNinjaAndTheCageBreaks) {
    auto* trap = Place<game::TrapLong>("TrapLongGuard", {10, 0, 0});
    ln::Ref<ln::GameObject> trapRef(&trap->gameObject());
    game::NinjaMovementScript* n = NinjaAt(6);
    Tick(3);
    Spring(n);
    const float sprung = ln::Time::time();
    ln::GameObject* guard = trap->enemyBay.get();
    ASSERT_TRUE(guard->activeSelf());
    EXPECT_EQ(trap->CaiLong.get(), nullptr);
    EXPECT_EQ(guard->GetComponent<game::TrapLongLinh>()->playerScript.get(), n);
    Until(sprung + 0.25f);
    EXPECT_EQ(Plays("trap_cage_1"), 0);
    Until(sprung + 0.35f);
    EXPECT_EQ(Plays("trap_cage_1"), 1) << "the cage cue 0.3 s after he appears";
    for (int i = 0; i < 100 && !n->isDieing; ++i) Tick();
    ASSERT_TRUE(n->isDieing) << "the thrust";
    const float died = ln::Time::time();
    EXPECT_LT(died - sprung, 1.3f);
    EXPECT_EQ(Plays("hit_flesh_1"), 1) << "blood at the spear tip";
    Tick(1);
    EXPECT_TRUE(trap->br) << "the trap breaks as he dies";
    Until(died + 3.45f);
    EXPECT_TRUE(Alive(trapRef));
    Until(died + 3.6f);
    EXPECT_FALSE(Alive(trapRef)) << "TrapBreak 0.5 s after the death, removed 3 s after that";
}

TEST_F(HoldingTraps, AShieldedNinjaShrugsOffTheGuardsThrust) {
    auto* trap = Place<game::TrapLong>("TrapLongGuard", {10, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(6);
    Tick(3);
    Spring(n);
    n->BVed = true;  // shielded after the trap sprang (as a shield pickup would)
    Tick(100);
    EXPECT_FALSE(n->isDieing);
    EXPECT_EQ(Plays("hit_flesh_1"), 1) << "the spear still strikes";
    EXPECT_FALSE(trap->br);
}

}  // namespace
