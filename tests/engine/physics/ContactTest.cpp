// Contact and trigger callbacks: normals, the enter / stay / exit sequence, trigger passes, and
// what callbacks may do to the world while the callbacks run.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"

namespace {

using namespace lntest;
using ln::Vec2;

// Destroys whatever its object's collider touches, on the first collision callback.
class DestroyOnTouch : public ln::Behaviour {
    LN_TYPE(DestroyOnTouch, ln::Behaviour)
public:
    void OnCollisionEnter2D(const ln::Collision2D& c) override { ln::Destroy(c.gameObject()); }
    void OnTriggerEnter2D(ln::Collider2D& other) override { ln::Destroy(&other.gameObject()); }
};
LN_DEFINE_TYPE(DestroyOnTouch)
void DestroyOnTouch::Describe(ln::TypeBuilder<DestroyOnTouch>&) {}

// Fires once: disables its own collider as soon as something enters it.
class DisableOwnCollider : public ln::Behaviour {
    LN_TYPE(DisableOwnCollider, ln::Behaviour)
public:
    void OnTriggerEnter2D(ln::Collider2D&) override { GetComponent<ln::Collider2D>()->SetEnabled(false); }
    void OnCollisionEnter2D(const ln::Collision2D&) override { GetComponent<ln::Collider2D>()->SetEnabled(false); }
};
LN_DEFINE_TYPE(DisableOwnCollider)
void DisableOwnCollider::Describe(ln::TypeBuilder<DisableOwnCollider>&) {}

// Does one thing to its own object from inside a contact callback.
class Meddler : public ln::Behaviour {
    LN_TYPE(Meddler, ln::Behaviour)
public:
    enum class Act { None, Deactivate, SwitchToStatic, Teleport, SimulatedOff, DestroySelf } act = Act::None;
    bool onStay = false;
    int times = 0;
    void OnCollisionEnter2D(const ln::Collision2D&) override {
        if (!onStay) Do();
    }
    void OnCollisionStay2D(const ln::Collision2D&) override {
        if (onStay) Do();
    }
    void Do() {
        if (times++ > 0) return;
        auto* rb = GetComponent<ln::Rigidbody2D>();
        switch (act) {
            case Act::Deactivate: gameObject().SetActive(false); break;
            case Act::SwitchToStatic: rb->SetBodyType(ln::RigidbodyType2D::Static); break;
            case Act::Teleport: rb->SetPosition({0, 20}); break;
            case Act::SimulatedOff: rb->SetSimulated(false); break;
            case Act::DestroySelf: ln::Destroy(&gameObject()); break;
            case Act::None: break;
        }
    }
};
LN_DEFINE_TYPE(Meddler)
void Meddler::Describe(ln::TypeBuilder<Meddler>&) {}

class ContactTest : public PhysicsTest {
protected:
    // A 10 x 1 floor with its top at y = 0.5 and a unit box resting on it.
    void RestBoxOnFloor() {
        floor = Static("Floor", {0, 0}, {10, 1});
        box = Dynamic("Box", {0, 1.0f}, {1, 1});
        floorRec = Record(floor);
        boxRec = Record(box);
        Step(10);
        ASSERT_EQ(boxRec->Count("Enter:Floor"), 1);
    }
    ln::GameObject* floor = nullptr;
    ln::GameObject* box = nullptr;
    ContactRecorder* floorRec = nullptr;
    ContactRecorder* boxRec = nullptr;
};

TEST_F(ContactTest, NormalPointsUpForABoxRestingOnAFloor) {
    RestBoxOnFloor();
    ASSERT_FALSE(boxRec->normals.empty());
    for (Vec2 n : boxRec->normals) {
        EXPECT_NEAR(n.x, 0.0f, 1e-4f);
        EXPECT_NEAR(n.y, 1.0f, 1e-4f);
    }
    // The floor sees the same contact from its side.
    ASSERT_FALSE(floorRec->normals.empty());
    EXPECT_NEAR(floorRec->normals.back().y, -1.0f, 1e-4f);
    const ln::Collision2D& c = boxRec->last;
    EXPECT_EQ(c.gameObject(), floor);
    EXPECT_EQ(c.otherCollider, box->GetComponent<ln::Collider2D>());
    EXPECT_EQ(c.collider, floor->GetComponent<ln::Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, Body(box));
    ASSERT_EQ(c.contactCount, 2);
    for (const auto& p : c.contacts) {
        EXPECT_NEAR(p.point.y, 0.5f, 0.02f);
        EXPECT_LE(p.separation, 0.01f);
        EXPECT_EQ(p.collider, c.collider);
    }
}

TEST_F(ContactTest, NormalPointsRightForABodyTouchingAWallOnItsLeft) {
    ln::Physics2D::SetGravity({0, 0});
    Static("Wall", {-2, 0}, {1, 6});  // right face at x = -1.5
    ln::GameObject* b = Dynamic("Body", {0, 0}, {1, 1});
    Body(b)->SetVelocity({-3, 0});
    ContactRecorder* rec = Record(b);
    Step(30);
    ASSERT_GE(rec->Count("Enter:Wall"), 1);
    ASSERT_FALSE(rec->normals.empty());
    EXPECT_NEAR(rec->normals.front().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rec->normals.front().y, 0.0f, 1e-4f);
    EXPECT_NEAR(rec->last.contacts.front().point.x, -1.5f, 0.02f);
}

TEST_F(ContactTest, EnterThenStayOnEveryStepThenExitWhenSeparated) {
    RestBoxOnFloor();
    boxRec->events.clear();
    floorRec->events.clear();
    Step(5);
    EXPECT_EQ(boxRec->events, std::vector<std::string>(5, "Stay:Floor"));
    EXPECT_EQ(floorRec->events, std::vector<std::string>(5, "Stay:Box"));

    box->transform().SetPosition(Vec2{0, 5});  // lifted by a script: the next step separates them
    boxRec->events.clear();
    Step(1);
    EXPECT_EQ(boxRec->events, std::vector<std::string>{"Exit:Floor"});
    EXPECT_EQ(boxRec->last.contactCount, 0);
    boxRec->events.clear();
    Step(3);
    EXPECT_TRUE(boxRec->events.empty());

    // The whole story as the box saw it: one enter, stays, one exit, another enter on landing.
    Step(80);
    EXPECT_EQ(boxRec->Count("Enter:Floor"), 1);
    EXPECT_EQ(boxRec->events.front(), "Enter:Floor");
}

TEST_F(ContactTest, EventsOfOneStepComeInCreationOrderOfThePairs) {
    floor = Static("Floor", {0, 0}, {10, 1});
    floorRec = Record(floor);
    // Created right to left; they land in the same step.
    Dynamic("C", {3, 1.0f}, {1, 1});
    Dynamic("B", {0, 1.0f}, {1, 1});
    Dynamic("A", {-3, 1.0f}, {1, 1});
    Step(3);
    ASSERT_GE(floorRec->events.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(floorRec->events.begin(), floorRec->events.begin() + 6),
              (std::vector<std::string>{"Enter:C", "Enter:B", "Enter:A", "Stay:C", "Stay:B", "Stay:A"}));
}

TEST_F(ContactTest, TriggerReportsEnterStayAndExitForABodyPassingThrough) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* zone = Static("Zone", {0, 0}, {1, 1}, true);
    ln::GameObject* b = Dynamic("Runner", {-3, 0}, {0.5f, 0.5f});
    Body(b)->SetVelocity({5, 0});
    ContactRecorder* zoneRec = Record(zone);
    ContactRecorder* runRec = Record(b);
    Step(100);
    ASSERT_FALSE(zoneRec->events.empty());
    EXPECT_EQ(zoneRec->events.front(), "TriggerEnter:Runner");
    EXPECT_EQ(zoneRec->events.back(), "TriggerExit:Runner");
    EXPECT_EQ(zoneRec->Count("TriggerEnter:Runner"), 1);
    EXPECT_EQ(zoneRec->Count("TriggerExit:Runner"), 1);
    // 1.5 units of overlap at 5 units/s is 0.3 s: about 15 steps, each a stay after the enter.
    EXPECT_GE(zoneRec->Count("TriggerStay:Runner"), 12);
    EXPECT_LE(zoneRec->Count("TriggerStay:Runner"), 16);
    EXPECT_EQ(runRec->events.front(), "TriggerEnter:Zone");
    EXPECT_EQ(runRec->events.back(), "TriggerExit:Zone");
    EXPECT_EQ(runRec->Count("Enter:Zone"), 0);
    EXPECT_NEAR(Body(b)->velocity().x, 5.0f, 1e-4f);  // a trigger never pushes
}

TEST_F(ContactTest, CallbackThatDestroysTheOtherObject) {
    floor = Static("Floor", {0, -10}, {10, 1});
    ln::GameObject* coin = Static("Coin", {0, 0}, {1, 1});
    box = Dynamic("Box", {0, 1.05f}, {1, 1});
    box->AddComponent<DestroyOnTouch>();
    boxRec = Record(box);
    ln::Ref<ln::GameObject> coinRef = coin;
    Step(40);
    EXPECT_FALSE(coinRef);  // freed at the end of the frame it was destroyed in
    // The coin heard of the touch once; the box was told of it and then of its end.
    EXPECT_EQ(boxRec->Count("Enter:Coin"), 1);
    EXPECT_EQ(boxRec->Count("Exit:Coin"), 1);
    EXPECT_EQ(boxRec->Count("Stay:Coin"), 0);
    // The box falls on through where the coin was.
    EXPECT_LT(box->transform().position().y, 0.0f);
}

TEST_F(ContactTest, CallbackThatDestroysTheOtherObjectOfATrigger) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* zone = Static("Zone", {0, 0}, {2, 2}, true);
    zone->AddComponent<DestroyOnTouch>();
    ContactRecorder* zoneRec = Record(zone);
    ln::GameObject* a = Dynamic("A", {-0.5f, 0}, {0.5f, 0.5f});
    ln::GameObject* b = Dynamic("B", {0.5f, 0}, {0.5f, 0.5f});
    std::vector<std::string> aEvents;
    Record(a)->sink = &aEvents;
    Step(1);
    // Both entered in the same step; each got destroyed by the zone's callback in turn.
    EXPECT_EQ(zoneRec->events, (std::vector<std::string>{"TriggerEnter:A", "TriggerEnter:B", "TriggerExit:A",
                                                          "TriggerExit:B"}));
    // The zone was told first and destroyed each before it heard of the zone at all.
    EXPECT_TRUE(aEvents.empty());
    Step(5);
    EXPECT_EQ(zoneRec->events.size(), 4u);
    (void)b;
}

TEST_F(ContactTest, CallbackThatDisablesItsOwnCollider) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* zone = Static("Zone", {0, 0}, {1, 1}, true);
    zone->AddComponent<DisableOwnCollider>();
    ContactRecorder* zoneRec = Record(zone);
    ln::GameObject* b = Dynamic("Runner", {-2, 0}, {0.5f, 0.5f});
    Body(b)->SetVelocity({5, 0});
    ContactRecorder* runRec = Record(b);
    Step(60);
    // The zone fired once, then heard its own pair end; the runner, told second, heard nothing.
    EXPECT_EQ(zoneRec->events, (std::vector<std::string>{"TriggerEnter:Runner", "TriggerExit:Runner"}));
    EXPECT_TRUE(runRec->events.empty());
    EXPECT_FALSE(zone->GetComponent<ln::Collider2D>()->enabled());
    EXPECT_GT(b->transform().position().x, 2.0f);
}

TEST_F(ContactTest, SimulatedOffEndsContactsAndOnStartsThemAgain) {
    RestBoxOnFloor();
    boxRec->events.clear();
    floorRec->events.clear();
    Body(box)->SetSimulated(false);
    // Outside the callbacks the exits go out at once, to both sides.
    EXPECT_EQ(floorRec->events, std::vector<std::string>{"Exit:Box"});
    EXPECT_EQ(boxRec->events, std::vector<std::string>{"Exit:Floor"});
    EXPECT_FALSE(Body(box)->isSimulating());
    const Vec2 held = box->transform().position();
    Step(10);
    EXPECT_EQ(floorRec->events.size(), 1u);
    EXPECT_EQ(Vec2(box->transform().position()), held);  // out of the world, it does not fall

    Body(box)->SetSimulated(true);
    Step(2);
    EXPECT_EQ(floorRec->Count("Enter:Box"), 1);
}

TEST_F(ContactTest, DeactivatingAnObjectSendsExitToTheOtherSideOnly) {
    RestBoxOnFloor();
    boxRec->events.clear();
    floorRec->events.clear();
    floor->SetActive(false);
    EXPECT_EQ(boxRec->events, std::vector<std::string>{"Exit:Floor"});
    EXPECT_TRUE(floorRec->events.empty());
    Step(20);
    EXPECT_LT(box->transform().position().y, 0.5f);  // nothing holds it now
}

TEST_F(ContactTest, SwitchingBodyTypeKeepsATouchingPairTouching) {
    RestBoxOnFloor();
    boxRec->events.clear();
    Body(box)->SetBodyType(ln::RigidbodyType2D::Kinematic);
    Step(1);
    // Kinematic against static does not collide; back to dynamic before it could matter.
    Body(box)->SetBodyType(ln::RigidbodyType2D::Dynamic);
    Step(3);
    EXPECT_EQ(boxRec->Count("Exit:Floor"), 1);  // kinematic-static pairs are not simulated
    boxRec->events.clear();

    // A dynamic box on a dynamic crate keeps its pair through crate type switches.
    ln::GameObject* crate = Dynamic("Crate", {0, 2.0f}, {1, 1});
    ContactRecorder* crateRec = Record(crate);
    Step(20);
    ASSERT_EQ(crateRec->Count("Enter:Box"), 1);
    crateRec->events.clear();
    Body(box)->SetBodyType(ln::RigidbodyType2D::Static);
    Step(2);
    Body(box)->SetBodyType(ln::RigidbodyType2D::Kinematic);
    Step(2);
    Body(box)->SetBodyType(ln::RigidbodyType2D::Dynamic);
    Step(2);
    EXPECT_EQ(crateRec->events, std::vector<std::string>(6, "Stay:Box"));
}

struct MeddleCase {
    const char* name;
    Meddler::Act act;
    bool onStay;
    bool floorHearsExit;
};

class MeddleTest : public ContactTest, public ::testing::WithParamInterface<MeddleCase> {};

TEST_P(MeddleTest, CallbackChangesTheWorldSafely) {
    const MeddleCase& mc = GetParam();
    floor = Static("Floor", {0, 0}, {10, 1});
    floorRec = Record(floor);
    box = Dynamic("Box", {0, 1.05f}, {1, 1});
    auto* m = box->AddComponent<Meddler>();
    m->act = mc.act;
    m->onStay = mc.onStay;
    Step(30);
    EXPECT_EQ(floorRec->Count("Enter:Box"), 1) << mc.name;
    EXPECT_EQ(floorRec->Count("Exit:Box"), mc.floorHearsExit ? 1 : 0) << mc.name;
    // No enter or stay after the exit.
    if (mc.floorHearsExit) {
        EXPECT_EQ(floorRec->events.back(), "Exit:Box") << mc.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Acts, MeddleTest,
    ::testing::Values(MeddleCase{"deactivate on enter", Meddler::Act::Deactivate, false, true},
                      MeddleCase{"deactivate on stay", Meddler::Act::Deactivate, true, true},
                      MeddleCase{"destroy self on enter", Meddler::Act::DestroySelf, false, true},
                      MeddleCase{"simulated off on stay", Meddler::Act::SimulatedOff, true, true},
                      MeddleCase{"teleport away on enter", Meddler::Act::Teleport, false, true},
                      MeddleCase{"switch to static on stay", Meddler::Act::SwitchToStatic, true, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(ContactTest, CollidersOnChildObjectsReportToTheirObjectAndToTheBodysObject) {
    floor = Static("Floor", {0, 0}, {10, 1});
    ln::GameObject* ninja = ln::GameObject::Create("Ninja");
    ninja->transform().SetPosition(Vec2{0, 1.5f});
    ninja->AddComponent<ln::Rigidbody2D>();
    ln::GameObject* feet = ln::GameObject::Create("Feet", &ninja->transform());
    feet->transform().SetLocalPosition({0, -0.5f, 0});
    feet->AddComponent<ln::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    ContactRecorder* ninjaRec = Record(ninja);
    ContactRecorder* feetRec = Record(feet);
    Step(30);
    EXPECT_EQ(ninjaRec->Count("Enter:Floor"), 1);
    EXPECT_EQ(feetRec->Count("Enter:Floor"), 1);
    EXPECT_EQ(ninjaRec->last.otherCollider, feet->GetComponent<ln::Collider2D>());
    EXPECT_EQ(feet->GetComponent<ln::Collider2D>()->attachedRigidbody(), Body(ninja));
    // The body carried the child collider down onto the floor.
    EXPECT_NEAR(ninja->transform().position().y, 1.25f, 0.03f);
}

TEST_F(ContactTest, TheCollisionMatrixAndStaticPairsDecideWhoMeets) {
    ln::LayerMask::SetLayerName(8, "Player");
    ln::LayerMask::SetLayerName(9, "Ground");
    ln::Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(ln::Physics2D::GetIgnoreLayerCollision(9, 8));
    floor = Static("Floor", {0, 0}, {10, 1});
    floor->SetLayer(9);
    ln::GameObject* zone = Static("Zone", {3, 0}, {1, 1}, true);
    zone->SetLayer(9);
    ln::GameObject* ghost = Dynamic("Ghost", {0, 1.0f}, {1, 1});
    ghost->SetLayer(8);
    ContactRecorder* ghostRec = Record(ghost);
    // Two static colliders overlapping: no trigger fires between them.
    ln::GameObject* rock = Static("Rock", {3, 0}, {0.5f, 0.5f});
    ContactRecorder* rockRec = Record(rock);
    Step(60);
    EXPECT_TRUE(ghostRec->events.empty());
    EXPECT_TRUE(rockRec->events.empty());
    EXPECT_LT(ghost->transform().position().y, 0.0f);  // fell through the floor

    // Moving the ghost to a layer that meets the ground: it lands on the next floor it meets.
    ln::GameObject* lower = Static("Lower", {0, -10}, {10, 1});
    lower->SetLayer(9);
    ghost->SetLayer(0);
    Step(60);
    EXPECT_EQ(ghostRec->Count("Enter:Lower"), 1);
}

TEST_F(ContactTest, ChangingTheObjectsLayerMidContactEndsThePair) {
    ln::Physics2D::IgnoreLayerCollision(3, 0);
    RestBoxOnFloor();
    boxRec->events.clear();
    box->SetLayer(3);
    Step(2);
    EXPECT_EQ(boxRec->events.front(), "Exit:Floor");
    Step(40);
    EXPECT_LT(box->transform().position().y, 0.0f);
}

TEST_F(ContactTest, TouchingIsVisibleFromTheCollider) {
    RestBoxOnFloor();
    const auto* a = box->GetComponent<ln::Collider2D>();
    const auto* b = floor->GetComponent<ln::Collider2D>();
    EXPECT_TRUE(a->IsTouching(*b));
    EXPECT_TRUE(b->IsTouching(*a));
    box->transform().SetPosition(Vec2{0, 5});
    Step(1);
    EXPECT_FALSE(a->IsTouching(*b));
}

}  // namespace

// Adds a force from its collision (or trigger) callbacks: to its own body, or to another body.
class Presser : public ln::Behaviour {
    LN_TYPE(Presser, ln::Behaviour)
public:
    ln::Vec2 force{};
    ln::Rigidbody2D* target = nullptr;  // null: its own body
    ln::ForceMode2D mode = ln::ForceMode2D::Force;
    int calls = 0;
    void OnCollisionStay2D(const ln::Collision2D&) override { Press(); }
    void OnTriggerStay2D(ln::Collider2D&) override { Press(); }
    void Press() {
        ++calls;
        (target ? target : GetComponent<ln::Rigidbody2D>())->AddForce(force, mode);
    }
};
LN_DEFINE_TYPE(Presser)
void Presser::Describe(ln::TypeBuilder<Presser>&) {}

// A force added in a contact callback answers that contact: it acts in the next step if the pair
// still touches then, and not at all once the body has left (walked off, been moved away).
TEST_F(ContactTest, AForceFromAContactCallbackActsOnlyWhileTheContactHolds) {
    ln::Physics2D::SetGravity({0, 0});
    RestBoxOnFloor();
    box->GetComponent<ln::BoxCollider2D>()->SetFriction(0.0f);
    auto* press = box->AddComponent<Presser>();
    press->force = {50, 0};  // along the floor: only the force moves the box
    Step(1);
    ASSERT_EQ(press->calls, 1);
    Step(1);  // the pair touched as this step began: the force acted
    EXPECT_NEAR(Body(box)->velocity().x, 50 * 0.02f, 1e-3f);

    // Moved off the floor between the callback and the next step: the pressed force is dropped.
    Body(box)->SetVelocity({0, 0});
    const int calls = press->calls;
    box->transform().SetPosition({0, 5});
    Step(1);
    EXPECT_EQ(press->calls, calls) << "the pair had ended before the step: no stay";
    EXPECT_EQ(Body(box)->velocity().x, 0.0f) << "a force meant for the floor contact acted in the air";
    EXPECT_EQ(Body(box)->velocity().y, 0.0f);
}

// Kept for its contact or not, a force wakes its body: a body pressing on its floor never falls
// asleep, so what appears on it (a trigger zone made beside it) is met at once.
TEST_F(ContactTest, AForceFromAContactCallbackKeepsItsBodyAwake) {
    RestBoxOnFloor();
    box->AddComponent<Presser>()->force = {0, -50};
    Step(100);  // 2 s at rest: long enough for a body left alone to sleep
    EXPECT_TRUE(Body(box)->isAwake());
    ln::GameObject* zone = Static("Zone", {0, 1.0f}, {2, 2}, /*trigger=*/true);
    Step(2);
    EXPECT_EQ(boxRec->Count("TriggerEnter:Zone"), 1);
    (void)zone;
}

TEST_F(ContactTest, ForcesOutsideThePairImpulsesAndTriggerForcesActAsBefore) {
    ln::Physics2D::SetGravity({0, 0});
    struct Case {
        const char* what;
        bool trigger;
        bool otherBody;
        ln::ForceMode2D mode;
        ln::Vec2 push;
    };
    // Each one is owed 1 unit/s along x by the callback after the second step, and gets it
    // although the box has left the floor before the third step.
    const Case cases[] = {
        {"a force on a body outside the contact", false, true, ln::ForceMode2D::Force, {50, 0}},
        {"an impulse on the body itself (at once)", false, false, ln::ForceMode2D::Impulse, {1, 0}},
        {"a force from a trigger callback", true, false, ln::ForceMode2D::Force, {50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ln::GameObject* floorObj = Static("Floor", {0, 0}, {10, 1}, c.trigger);
        ln::GameObject* boxObj = Dynamic("Box", {0, 1.0f}, {1, 1});
        ln::GameObject* far = Dynamic("Far", {30, 0}, {1, 1});
        auto* press = boxObj->AddComponent<Presser>();
        press->force = c.push;
        press->mode = c.mode;
        if (c.otherBody) press->target = Body(far);
        Step(2);  // touching from the first step: the stay (and the push) after the second
        ASSERT_EQ(press->calls, 1);
        boxObj->transform().SetPosition({-30, 5});
        Step(1);
        EXPECT_EQ(press->calls, 1);
        EXPECT_NEAR((c.otherBody ? Body(far) : Body(boxObj))->velocity().x, 1.0f, 1e-3f);
        ln::Destroy(floorObj);
        ln::Destroy(boxObj);
        ln::Destroy(far);
        Step(1);
    }
}
