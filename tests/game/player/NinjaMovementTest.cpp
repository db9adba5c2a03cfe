// The ninja's movement on small worlds around the shipped prefab: the move flags, the jumps in
// all their branches, wall grip and the late wall-jump window, the contact record and its guard,
// the moving platform, and the skin's parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NinjaFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/MainEventsLog.h"
#include "game/traps/platforms/MovingPlatform.h"

namespace {

using game::NinjaMovementScript;
using ln::Vec2;
using ln::Vec3;

// Records the ninja's body velocity at each physics tick right after the ninja's own tick (it is
// added after the ninja, so it runs after him), and pushes the body with a constant force.
class BodyProbe : public ln::Behaviour {
    LN_TYPE(BodyProbe, ln::Behaviour)
public:
    ln::Ref<ln::Rigidbody2D> body;
    Vec2 push{0, 0};
    std::vector<Vec2> velocities;
    void FixedUpdate() override {
        ln::Rigidbody2D* b = body.get();
        if (!b) return;
        velocities.push_back(b->velocity());
        if (push.x != 0 || push.y != 0) b->AddForce(push);
    }
};
LN_DEFINE_TYPE(BodyProbe)
void BodyProbe::Describe(ln::TypeBuilder<BodyProbe>&) {}

class NinjaMovementTest : public lntest::NinjaTest {
protected:
    // A new engine for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }
    // A probe on its own object, made after the ninja so its tick runs after his.
    BodyProbe* Probe(NinjaMovementScript* n) {
        auto* p = ln::GameObject::Create("Probe")->AddComponent<BodyProbe>();
        p->body = Body(n);
        return p;
    }
};

// ---- the move flags ----

TEST_F(NinjaMovementTest, TheRightFlagRunsTheNinjaFromTheStartUntilTheFadeInEnds) {
    Floor();
    NinjaMovementScript* n = Spawn({0, 0.61f, 0}, /*still=*/false, /*setUp=*/false);
    ASSERT_NE(n, nullptr);
    // The level-run controller, placed with the ninja (it finds him by his tag).
    ln::GameObject* logObject = ln::GameObject::Create("MainEventLog");
    logObject->SetTag("MainEventLog");
    auto* log = logObject->AddComponent<game::MainEventsLog>();
    log->currentLevel = "TestLevel";
    Ticks(1);
    EXPECT_TRUE(n->Btn_Right_bool);
    EXPECT_FALSE(n->Btn_Left_bool);
    Ticks(25);
    EXPECT_NEAR(Body(n)->velocity().x, n->maxVelocity, 0.3f);
    EXPECT_GT(Pos(n).x, 2.5f);

    log->FadeInDone();
    EXPECT_FALSE(n->Btn_Right_bool);
    const float x = Pos(n).x;
    Ticks(10);
    EXPECT_EQ(Body(n)->velocity().x, 0.0f);
    EXPECT_NEAR(Pos(n).x, x, 0.01f);
    // The start point is the first checkpoint.
    EXPECT_NEAR(n->ActiveCheckpoint.x, x, 0.01f);
}

TEST_F(NinjaMovementTest, MoveFlagsSetTheRunningSpeedOrLeaveItAlone) {
    struct Case {
        const char* name;
        bool left, right;
        float minVx, maxVx;  // horizontal speed after 5 ticks, having run right at full speed
        bool facesRight;
    };
    const Case cases[] = {
        {"right only keeps full speed", false, true, 6.8f, 7.2f, true},
        // Turning gives full speed the other way at once.
        {"left only turns at full speed", true, false, -7.2f, -6.8f, false},
        // No force: the ninja is not stopped, only the body's drag slows him.
        {"both apply no force", true, true, 5.5f, 6.8f, true},
        {"neither stops dead", false, false, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnOnFloor();
        n->Button_Right_press();
        Ticks(10);
        ASSERT_NEAR(Body(n)->velocity().x, 7.0f, 0.2f);
        n->Btn_Left_bool = c.left;
        n->Btn_Right_bool = c.right;
        Ticks(5);
        const float vx = Body(n)->velocity().x;
        EXPECT_GE(vx, c.minVx);
        EXPECT_LE(vx, c.maxVx);
        EXPECT_EQ(n->PlayerLooksRight, c.facesRight);
        EXPECT_EQ(n->MySpriteOBJ->transform().localScale().x > 0, c.facesRight);
    }
}

TEST_F(NinjaMovementTest, ButtonsAndJoystickShareTheMoveFlags) {
    Floor();
    NinjaMovementScript* n = SpawnOnFloor();
    n->Button_Left_press();
    EXPECT_TRUE(n->Btn_Left_bool);
    EXPECT_FALSE(n->Btn_Right_bool);
    n->Button_Right_press();
    EXPECT_TRUE(n->Btn_Right_bool);
    EXPECT_FALSE(n->Btn_Left_bool);
    n->Button_Right_release();
    EXPECT_FALSE(n->Btn_Right_bool);
    n->Btn_Left_bool = n->Btn_Right_bool = true;
    n->StopMoving();
    EXPECT_FALSE(n->Btn_Left_bool || n->Btn_Right_bool);
}

// ---- jumps ----

TEST_F(NinjaMovementTest, AGroundJumpSetsNoVelocityTheHoldLifts) {
    struct Case {
        const char* name;
        float jumpForce;
        bool ceiling;
        float minRise, maxRise;
    };
    const Case cases[] = {
        {"the hold lifts the ninja", 10.0f, false, 2.3f, 3.5f},
        {"no JumpForce, no rise", 0.0f, false, -0.01f, 0.01f},
        // The ceiling contact of the first tick ends the hold: only the gap is climbed.
        {"a ceiling right above ends the hold", 10.0f, true, -0.01f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        if (c.ceiling) Box("Ceiling", {0, 1.25f + 0.5f + 0.1f}, {6, 1});
        NinjaMovementScript* n = SpawnOnFloor();
        n->JumpForce = c.jumpForce;
        const float y0 = Pos(n).y;
        ASSERT_TRUE(n->IsGrounded);
        n->Button_Jump_press();
        // The press itself sets no velocity.
        EXPECT_EQ(Body(n)->velocity(), Vec2(0, 0));
        EXPECT_FALSE(n->IsGrounded);
        EXPECT_EQ(n->j2, 0);
        EXPECT_TRUE(n->DJ_available);
        float top = y0;
        for (int i = 0; i < 60; ++i) {
            Ticks(1);
            top = std::max(top, Pos(n).y);
        }
        EXPECT_GE(top - y0, c.minRise);
        EXPECT_LE(top - y0, c.maxRise);
    }
}

TEST_F(NinjaMovementTest, JumpPressesInTheAir) {
    // Each step: what the press is and what follows from it.
    enum Kind { Ledge, Air, Nothing };
    struct Case {
        const char* name;
        bool walkOffLedge;  // else a ground jump first
        std::vector<Kind> presses;
    };
    const Case cases[] = {
        // Walking off a ledge leaves j2 at 2: a ledge jump that keeps the air jump.
        {"walked off a ledge: ledge, air, nothing", true, {Ledge, Air, Nothing}},
        {"after a ground jump: air, nothing", false, {Air, Nothing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // A ledge top at y = 6 ending at x = 2, with the floor far below.
        Floor();
        Box("Ledge", {-3, 5.5f}, {10, 1});
        NinjaMovementScript* n = Spawn({0, 6.61f, 0});
        Ticks(10);
        ASSERT_TRUE(n->IsGrounded);
        if (c.walkOffLedge) {
            n->Button_Right_press();
            for (int i = 0; i < 100 && n->IsGrounded; ++i) Ticks(1);
            n->Button_Right_release();
            ASSERT_FALSE(n->IsGrounded);
            EXPECT_EQ(n->j2, 2);
        } else {
            n->Button_Jump_press();
            Ticks(30);
        }
        Ticks(3);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            SCOPED_TRACE(i);
            const float vyBefore = Body(n)->velocity().y;
            ASSERT_LT(vyBefore, 0.0f);  // falling before each press
            n->Button_Jump_press();
            const float vy = Body(n)->velocity().y;
            switch (c.presses[i]) {
                case Ledge:
                    EXPECT_NEAR(vy, n->JumpForce, 1e-4f);
                    EXPECT_TRUE(n->DJ_available);
                    EXPECT_EQ(n->j2, 0);
                    break;
                case Air:
                    EXPECT_NEAR(vy, n->JumpForce, 1e-4f);
                    EXPECT_FALSE(n->DJ_available);
                    break;
                case Nothing: EXPECT_EQ(vy, vyBefore); break;
            }
            // Past the hold and over the top.
            Ticks(25);
        }
    }
}

TEST_F(NinjaMovementTest, JumpsAreIgnoredWhileDashingFrozenOrChecking) {
    struct Case {
        const char* name;
        bool NinjaMovementScript::*flag;
    };
    const Case cases[] = {{"dashing", &NinjaMovementScript::dashing},
                          {"frozen", &NinjaMovementScript::Freezz},
                          {"checking", &NinjaMovementScript::Checking}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnOnFloor();
        n->*c.flag = true;
        n->Button_Jump_press();
        EXPECT_TRUE(n->IsGrounded);
        EXPECT_FALSE(n->Btn_Jump_bool);
        EXPECT_EQ(n->JustPressedSpace, 0);
        EXPECT_EQ(n->JumpForceCount, 0.0f);
    }
}

// ---- walls ----

class NinjaWallTest : public NinjaMovementTest {
protected:
    // A wall whose left face is x = 3 (from y = 2 to 14), the floor far below.
    void Shaft() {
        Floor();
        Box("Wall", {3.5f, 8}, {1, 12});
    }
};

TEST_F(NinjaWallTest, NoGripWhileRisingGripOnceFalling) {
    struct Case {
        const char* name;
        float vy;  // vertical speed when meeting the wall
        bool grippedOnContact;
    };
    const Case cases[] = {{"rising: no grip at first", 8.0f, false}, {"falling: grip at once", -3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Shaft();
        NinjaMovementScript* n = Spawn({2.5f, 8, 0}, /*still=*/false);  // running right into the wall
        if (c.vy > 0) {
            // Rising in a jump's hold.
            n->Btn_Jump_bool = true;
            n->JumpForceCount = 0.02f;
            n->JumpForce = c.vy;
        }
        Body(n)->SetVelocity({7, c.vy});
        int contactTick = -1, gripTick = -1;
        for (int i = 0; i < 40 && gripTick < 0; ++i) {
            Ticks(1);
            if (contactTick < 0 && (n->FixStateTimer > 0 || n->WallTouch)) contactTick = i;
            if (n->WallTouch) gripTick = i;
        }
        ASSERT_GE(gripTick, 0) << "never gripped";
        ASSERT_GE(contactTick, 0);
        if (c.grippedOnContact) {
            EXPECT_EQ(gripTick, contactTick);
            EXPECT_EQ(n->FixStateTimer, 0);
        } else {
            EXPECT_GE(gripTick, contactTick + 4);  // the late fix, once falling
            EXPECT_LT(Body(n)->velocity().y, 0.1f);
        }
        // On the wall the ninja faces away from it.
        EXPECT_FALSE(n->PlayerLooksRight);
        // A new contact enters the wall once; the late fix once per contact point (a box on a
        // wall touches at two).
        EXPECT_EQ(n->WalledToObjectsList.size(), c.grippedOnContact ? 1u : 2u);
    }
}

TEST_F(NinjaWallTest, TheSlideIsOnePercentOfGravityAndPressingAwayReleasesThePull) {
    struct Case {
        const char* name;
        bool left, right;
        bool staysOnWall;
    };
    // The wall is on the ninja's right; he faces left, away from it. A probe pushes him away
    // from the wall with 50 N every tick: the wall's 100 N pull holds him unless he presses away.
    const Case cases[] = {{"no key: the pull holds", false, false, true},
                          {"pressing toward the wall: the pull holds", false, true, true},
                          {"pressing away: no pull, he leaves", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Shaft();
        NinjaMovementScript* n = Spawn({2.5f, 10, 0}, /*still=*/false);
        Body(n)->SetVelocity({7, -1});
        for (int i = 0; i < 20 && !n->WallTouch; ++i) Ticks(1);
        ASSERT_TRUE(n->WallTouch);
        ASSERT_FALSE(n->PlayerLooksRight);
        n->Btn_Left_bool = n->Btn_Right_bool = false;
        BodyProbe* probe = Probe(n);
        Ticks(5);
        // Right after the ninja's tick the vertical speed is the slide's.
        ASSERT_FALSE(probe->velocities.empty());
        EXPECT_NEAR(probe->velocities.back().y, 0.01f * kGravity, 1e-4f);
        EXPECT_TRUE(n->WallTouch);
        probe->push = {-50, 0};
        n->Btn_Left_bool = c.left;
        n->Btn_Right_bool = c.right;
        Ticks(30);
        EXPECT_EQ(n->WallTouch, c.staysOnWall);
    }
}

TEST_F(NinjaWallTest, ALateWallJumpWindowOpensOnlyWhenSlidingOff) {
    struct Case {
        const char* name;
        bool leaveByWallJump;
        int waitTicks;  // after leaving, before the press
        bool kicks;
    };
    const Case cases[] = {
        {"slid off, pressed within 0.16 s: a wall jump", false, 4, true},
        {"slid off, pressed after 0.16 s: no wall jump", false, 12, false},
        {"left by a wall jump: no window", true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // A short wall hanging in the air: its face at x = 3 from y = 5 to 7.
        Floor();
        Box("Wall", {3.5f, 6}, {1, 2});
        NinjaMovementScript* n = Spawn({2.5f, 7, 0}, /*still=*/false);
        Body(n)->SetVelocity({7, -1});
        for (int i = 0; i < 20 && !n->WallTouch; ++i) Ticks(1);
        ASSERT_TRUE(n->WallTouch);
        n->Btn_Left_bool = n->Btn_Right_bool = false;
        if (c.leaveByWallJump) {
            n->Button_Jump_press();
            for (int i = 0; i < 10 && !n->WalledToObjectsList.empty(); ++i) Ticks(1);
            ASSERT_TRUE(n->WalledToObjectsList.empty());
            EXPECT_LE(n->walljump_count, 0.0f);
            EXPECT_FALSE(n->NoNeedForSafeJump_bool);
        } else {
            // The slow slide takes him past the wall's lower end.
            for (int i = 0; i < 600 && n->WallTouch; ++i) Ticks(1);
            ASSERT_FALSE(n->WallTouch);
            EXPECT_GT(n->walljump_count, 0.1f);
        }
        Ticks(c.waitTicks);
        n->Button_Jump_press();
        Ticks(1);
        // A wall jump kicks him along his facing (left, away from the wall).
        const float vx = Body(n)->velocity().x;
        if (c.kicks) EXPECT_LT(vx, -3.0f);
        else EXPECT_GT(vx, -0.5f);
    }
}

// ---- the contact record ----

TEST_F(NinjaMovementTest, FiveTicksWithoutContactCallbacksClearAStaleRecord) {
    Floor();
    Box("Ledge", {-3, 5.5f}, {10, 1});
    NinjaMovementScript* n = Spawn({0, 6.61f, 0});
    Ticks(10);
    ASSERT_TRUE(n->IsGrounded);
    // Standing still the callbacks keep coming: the record stands.
    Ticks(50);
    EXPECT_TRUE(n->IsGrounded);
    ASSERT_EQ(n->GroundedToObjectsList.size(), 1u);
    // An enemy killed clears the lists but not the flags; the contact that ends next (walking off
    // the ledge) closes the record at once.
    n->NinjaKilledEnemy({0, 0, 0});
    EXPECT_TRUE(n->GroundedToObjectsList.empty());
    EXPECT_TRUE(n->IsGrounded);
    n->Button_Right_press();
    int leftAt = -1, clearedAt = -1;
    for (int i = 0; i < 100 && clearedAt < 0; ++i) {
        Ticks(1);
        if (leftAt < 0 && Pos(n).x > 2.35f) leftAt = i;
        if (!n->IsGrounded) clearedAt = i;
    }
    ASSERT_GE(leftAt, 0);
    ASSERT_GE(clearedAt, 0);
    EXPECT_LE(clearedAt - leftAt, 1);
    EXPECT_TRUE(n->DJ_available);
    EXPECT_EQ(n->transform().parent(), nullptr);

    // A record that no callback confirms (grounded in mid-air, touching nothing): the guard
    // clears it after five ticks.
    n->Button_Right_release();
    n->transform().SetPosition({-20, 20, 0});
    Body(n)->SetVelocity({0, 0});
    Ticks(2);
    n->IsGrounded = true;
    n->WallTouch = true;
    n->GroundedToObjectsList.emplace_back(ln::GameObject::FindByName("Floor"));
    n->OnCollisionBugThreshold = 0;  // as if a callback had just confirmed it
    n->OnCollisionStayCounter = 0;
    int ticks = 0;
    while (n->IsGrounded && ticks < 20) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(n->WallTouch);
    EXPECT_TRUE(n->GroundedToObjectsList.empty());
    EXPECT_TRUE(n->DJ_available);
}

TEST_F(NinjaMovementTest, ALandingAttachesTheNinjaUnderThePlatformRoot) {
    ln::GameObject* floor = Floor();
    NinjaMovementScript* n = Spawn({0, 2, 0});
    ln::GameObject* root = ln::GameObject::FindByName("NINJA_PlatformRoot");
    ASSERT_NE(root, nullptr);
    Ticks(30);
    ASSERT_TRUE(n->IsGrounded);
    EXPECT_EQ(n->transform().parent(), &root->transform());
    EXPECT_EQ(n->GetComponent<ln::Rigidbody2D>()->gravityScale(), 0.0f);
    EXPECT_EQ(n->j2, 2);
    EXPECT_FALSE(n->DJ_available);
    // Jumping off the floor detaches him when the contact ends.
    n->Button_Jump_press();
    Ticks(3);
    EXPECT_EQ(n->transform().parent(), nullptr);
    EXPECT_TRUE(n->GroundedToObjectsList.empty());
    EXPECT_NEAR(n->GetComponent<ln::Rigidbody2D>()->gravityScale(), n->gravityScalef, 1e-6f);
    (void)floor;
}

TEST_F(NinjaMovementTest, AMovingPlatformCarriesTheStandingNinja) {
    struct Case {
        const char* name;
        bool rise;
        Vec2 perSecond;  // the platform's travel
    };
    const Case cases[] = {{"back and forth", false, {2, 0}}, {"rise mode: 1 unit/s up after its delay", true, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        ln::GameObject* platform = Box("Platform", {0, 3}, {3, 0.5f});
        auto* body = platform->AddComponent<ln::Rigidbody2D>();
        body->SetBodyType(ln::RigidbodyType2D::Kinematic);
        ln::GameObject* end = ln::GameObject::Create("PlatformEnd");
        end->transform().SetPosition({3, 3, 0});
        auto* mover = platform->AddComponent<game::MovingPlatform>();
        mover->speed = 2;
        mover->MovePosition = &end->transform();
        mover->landMoving = c.rise;
        mover->delayLandMoving = 1.0f;
        NinjaMovementScript* n = Spawn({0, 3.25f + 0.61f, 0});
        for (int i = 0; i < 40 && !n->IsGrounded; ++i) Ticks(1);
        ASSERT_TRUE(n->IsGrounded);
        if (c.rise) {
            // Still during the delay.
            EXPECT_NEAR(platform->transform().position().y, 3.0f, 1e-4f);
            for (int i = 0; i < 60 && platform->transform().position().y < 3.01f; ++i) Ticks(1);
            EXPECT_NEAR(mover->EndPosition.y, 6.0f, 1e-4f);
            EXPECT_EQ(mover->speed, 1.0f);
        }
        const Vec3 p0 = Pos(n);
        const Vec3 q0 = platform->transform().position();
        Ticks(40);
        const Vec3 q1 = platform->transform().position();
        EXPECT_NEAR(q1.x - q0.x, c.perSecond.x * 0.8f, 0.06f);
        EXPECT_NEAR(q1.y - q0.y, c.perSecond.y * 0.8f, 0.06f);
        // The ninja rode along without a key held.
        EXPECT_NEAR(Pos(n).x - p0.x, q1.x - q0.x, 0.08f);
        EXPECT_NEAR(Pos(n).y - p0.y, q1.y - q0.y, 0.08f);
        EXPECT_TRUE(n->IsGrounded);
        // At the far end it turns back to the start, and back again.
        Ticks(c.rise ? 200 : 60);
        EXPECT_TRUE(mover->OnTheMove);
        Ticks(c.rise ? 150 : 75);
        EXPECT_FALSE(mover->OnTheMove);
        EXPECT_NEAR(Pos(n).x - platform->transform().position().x, p0.x - q0.x, 0.15f);
    }
}

// ---- the skin's parameters ----

TEST_F(NinjaMovementTest, TheSkinParametersAreWrittenInTheirOrderEveryTick) {
    Floor();
    NinjaMovementScript* n = SpawnOnFloor();
    // A state machine without a controller reports each parameter once, in the order it is set.
    auto* bare = ln::GameObject::Create("Bare")->AddComponent<ln::Animator>();
    n->NinjaAnimatorController = bare;
    ln::Log::Capture capture;
    Ticks(2);
    std::vector<std::string> order;
    for (const std::string& line : capture.lines())
        for (const char* p : {"Grounded", "VerticalSpeed", "Walled", "HorizontalSpeed"})
            if (line.find(std::string("'") + p + "'") != std::string::npos) order.push_back(p);
    EXPECT_EQ(order, (std::vector<std::string>{"Grounded", "VerticalSpeed", "Walled", "HorizontalSpeed"}));
}

TEST_F(NinjaMovementTest, TheSkinParametersFollowTheBody) {
    Floor();
    NinjaMovementScript* n = SpawnOnFloor();
    ln::Animator* anim = n->NinjaAnimatorController.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->GetBool("Grounded"));
    EXPECT_EQ(anim->GetFloat("VerticalSpeed"), 0.0f);
    n->Button_Right_press();
    Ticks(10);
    // Four times the squared speed, not the horizontal speed.
    const Vec2 v = Body(n)->velocity();
    EXPECT_NEAR(anim->GetFloat("HorizontalSpeed"), 4.0f * (v.x * v.x + v.y * v.y), 0.5f);
    EXPECT_GT(anim->GetFloat("HorizontalSpeed"), 150.0f);
    // A jump press forces 0 for two ticks, then the speed shows again.
    n->Button_Jump_press();
    Ticks(1);
    EXPECT_EQ(anim->GetFloat("HorizontalSpeed"), 0.0f);
    Ticks(1);
    EXPECT_EQ(anim->GetFloat("HorizontalSpeed"), 0.0f);
    Ticks(1);
    EXPECT_GT(anim->GetFloat("HorizontalSpeed"), 100.0f);
    EXPECT_FALSE(anim->GetBool("Grounded"));
    // Written before the step, during the jump's hold: the held upward speed.
    EXPECT_NEAR(anim->GetFloat("VerticalSpeed"), n->JumpForce, 1e-4f);
}

}  // namespace
