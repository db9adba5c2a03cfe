// How the ninja's motion reads to the player, by the numbers a player would notice: the drawn
// ninja and camera move on every 60 Hz frame although physics ticks at 50 Hz; a fall off a ledge
// (walking or dashing) starts at rest; a dash with a direction held runs on at full speed; a
// disguise under a low ceiling after a kill does not leave him hanging there; riding a moving
// platform he is drawn on it, both gliding alike.
#include <gtest/gtest.h>

#include <vector>

#include "NinjaFixture.h"
#include "engine/data/Prefabs.h"
#include "game/traps/platforms/MovingPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TransformInterpolator.h"
#include "game/GameTest.h"

namespace {

using game::NinjaMovementScript;
using ln::Vec3;

class NinjaFeelTest : public lntest::NinjaTest {};

// ---- smooth drawing ----

class NinjaDrawnTest : public lntest::GameTest {};

TEST_F(NinjaDrawnTest, TheDrawnNinjaAndCameraAdvanceOnEveryFrameWhileHeRuns) {
    LoadFrame("FeelRun", {}, 5.0f, "Ninja");
    for (int i = 0; i < 240 && Shown("BlackScene"); ++i) Frames(1);
    ASSERT_FALSE(Shown("BlackScene")) << "the fade-in did not end";
    ln::GameObject* ninja = ln::GameObject::FindWithTag("Player");
    ln::GameObject* cam = ln::GameObject::FindWithTag("Cam");
    ASSERT_TRUE(ninja && cam);
    auto& n = *ninja->GetComponent<NinjaMovementScript>();
    n.Btn_Right_bool = true;
    Frames(30);  // up to speed, and the camera after him

    // What a frame shows: the poses the interpolation puts them at while the frame is drawn.
    auto& drawing = engine().System<ln::TransformInterpolation>();
    std::vector<float> ninjaX, camX;
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        const float simulated = ninja->transform().position().x;
        drawing.BeforeDraw(ln::Renderer::interpolationAlpha());
        ninjaX.push_back(ninja->transform().position().x);
        camX.push_back(cam->transform().position().x);
        drawing.AfterDraw();
        ASSERT_EQ(ninja->transform().position().x, simulated) << "the drawn pose leaked into the simulation";
    }
    const float perFrame = n.maxVelocity / 60.0f;  // 7 units/s: 0.117 a frame, 7 px at 60 px a unit
    for (std::size_t f = 1; f < ninjaX.size(); ++f) {
        SCOPED_TRACE(f);
        const float step = ninjaX[f] - ninjaX[f - 1];
        EXPECT_GT(step, 0.5f * perFrame) << "the ninja stood still on this frame";
        EXPECT_LT(step, 1.5f * perFrame) << "the ninja jumped ahead on this frame";
        EXPECT_GT(camX[f] - camX[f - 1], 0.0f) << "the camera stood still on this frame";
    }
}

// On the shipped moving platform the ninja is drawn where the drawn platform carries him: the
// two glide together on every frame, neither steps against the other.
TEST_F(NinjaFeelTest, ARiderIsDrawnOnHisPlatformAsBothGlide) {
    Floor();
    std::string err;
    ln::GameObject* platform = ln::Prefabs::Instantiate("MovingPlatform", {0, 2, 0}, 0.0f, nullptr, &err);
    ASSERT_NE(platform, nullptr) << err;
    ln::GameObject* end = ln::GameObject::Create("PlatformEnd");
    end->transform().SetPosition({20, 2, 0});
    platform->GetComponent<game::MovingPlatform>()->MovePosition = &end->transform();
    NinjaMovementScript* n = Spawn({0, 3.62f, 0});
    Ticks(20);
    ASSERT_TRUE(n->IsGrounded);
    auto& drawing = engine().System<ln::TransformInterpolation>();
    float lastPlatform = 0.0f, offset = 0.0f;
    for (int f = 0; f < 40; ++f) {
        Frames(1);  // 60 Hz against the 50 Hz ticks
        drawing.BeforeDraw(ln::Renderer::interpolationAlpha());
        const float p = platform->transform().position().x, rider = Pos(n).x;
        drawing.AfterDraw();
        if (f > 0) {
            EXPECT_GT(p, lastPlatform) << "the platform stood still on frame " << f;
            EXPECT_NEAR(rider - p, offset, 2e-3f) << "the rider slid on his platform on frame " << f;
        }
        lastPlatform = p;
        offset = rider - p;
    }
}

// ---- off a ledge ----

TEST_F(NinjaFeelTest, AFallOffALedgeStartsAtRestWalkingOrDashing) {
    struct Case {
        const char* how;
        bool dash;
    };
    for (const Case c : {Case{"walking", false}, Case{"dashing", true}}) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        Floor();
        Box("Ledge", {-5, 1}, {16, 2});  // top at 2, its right edge at x 3
        NinjaMovementScript* n = Spawn({2, 2.62f, 0});
        Ticks(10);
        ASSERT_TRUE(n->IsGrounded);
        const float ledgeY = Pos(n).y;
        if (c.dash) n->Button_Dash_press();
        else n->Btn_Right_bool = true;
        // Tick until his body is past the edge, then watch the first frames of the fall.
        int guard = 0;
        while (Pos(n).x - 0.32f <= 3.0f && guard++ < 100) Ticks(1);
        ASSERT_LT(guard, 100);
        const float edgeY = Pos(n).y;
        EXPECT_NEAR(edgeY, ledgeY, 0.01f) << "he sank before leaving the ledge";
        Frames(1);  // one frame of 1/60 s
        EXPECT_LT(edgeY - Pos(n).y, 0.1f) << "the first frame off the ledge";
        Frames(3);
        EXPECT_LT(edgeY - Pos(n).y, 0.1f) << "the first four frames: a fall from rest drops 0.04";
        if (c.dash) {
            // The dash holds its height to its end, then he falls from rest.
            while (n->dashing && guard++ < 200) Ticks(1);
            EXPECT_NEAR(Pos(n).y, edgeY, 0.01f);
            const float dashEnd = Pos(n).y;
            Frames(1);
            EXPECT_LT(dashEnd - Pos(n).y, 0.1f) << "the first frame after the dash";
        }
    }
}

// ---- after a dash ----

TEST_F(NinjaFeelTest, RunningSpeedIsBackWithinAQuarterSecondOfADashWithTheDirectionHeld) {
    Floor();
    NinjaMovementScript* n = SpawnOnFloor(0.0f);
    n->Btn_Right_bool = true;
    Ticks(10);
    ASSERT_NEAR(Body(n)->velocity().x, n->maxVelocity, 0.05f);
    n->Button_Dash_press();
    int ticks = 0;
    while (!n->dashing && ticks++ < 5) Ticks(1);
    while (n->dashing && ticks++ < 100) Ticks(1);
    ASSERT_FALSE(n->dashing);
    // 0.25 s of the run after the dash's end, still holding right.
    float slowest = 1e9f;
    int back = -1;
    for (int t = 0; t < 13; ++t) {
        Ticks(1);
        const float vx = Body(n)->velocity().x;
        if (back < 0 && vx >= n->maxVelocity - 0.05f) back = t;
        if (back >= 0) slowest = std::min(slowest, vx);
    }
    ASSERT_GE(back, 0) << "still " << Body(n)->velocity().x << " units/s a quarter second after the dash";
    EXPECT_GE(slowest, n->maxVelocity - 0.05f) << "back to speed, and kept";
    // With nothing held a dash still ends in a standstill.
    n->Btn_Right_bool = false;
    Ticks(2);
    n->timeToDash = 0.0f;
    n->Button_Dash_press();
    ticks = 0;
    while (!n->dashing && ticks++ < 5) Ticks(1);
    while (n->dashing && ticks++ < 100) Ticks(1);
    Ticks(1);
    EXPECT_EQ(Body(n)->velocity().x, 0.0f);
}

// ---- under a ceiling ----

TEST_F(NinjaFeelTest, NoFloatUnderACeilingAfterAKillAndADisguise) {
    Floor();
    Box("HangingWall", {0, 3.5f}, {1, 3});  // its bottom 2 over the floor: 0.76 over his head
    NinjaMovementScript* n = SpawnOnFloor(0.0f);
    ASSERT_TRUE(n->IsGrounded);
    const float standing = Pos(n).y;
    // A kill empties his contact record (the flags stay); the disguise then lifts him off the
    // floor into the wall's underside.
    n->NinjaKilledEnemy({0, 0, 0});
    n->Button_Trans_press();
    ASSERT_TRUE(n->isTransing);
    float highest = standing;
    for (int t = 0; t < 50; ++t) {
        Ticks(1);
        highest = std::max(highest, Pos(n).y);
    }
    // Wherever the lift took him, a second later he stands on the floor again, on his record.
    EXPECT_NEAR(Pos(n).y, standing, 0.02f) << "hanging " << Pos(n).y - standing << " over the floor (highest "
                                             << highest - standing << ")";
    EXPECT_TRUE(n->IsGrounded);
    EXPECT_FALSE(n->GroundedToObjectsList.empty());
}

}  // namespace
