// The ninja's other ways in: the sprite touch buttons the camera's touch tracer drives (the
// two-halved arrow control with its crosswise sprites, and the jump button), and the bridge that
// plays the keyboard's and gamepad's actions like the HUD buttons, only while the controls show.
#include <gtest/gtest.h>

#include <string>

#include "NinjaFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/Touch_BTN_Jump.h"

namespace {

using game::NinjaMovementScript;

class TouchControlsTest : public lntest::NinjaTest {
protected:
    // The camera with its touch tracer, looking at the origin.
    ln::Camera* MakeCamera() {
        ln::GameObject* go = ln::GameObject::Create("MainCamera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<ln::Camera>();
        auto* tracer = go->AddComponent<game::CameraTouchControl>();
        tracer->IncludeThisLayer = ln::LayerMask::kEverything;
        camera_ = cam;
        return cam;
    }
    // A touchable sprite control: a collider the tracer finds, at world point c.
    ln::GameObject* Control(const std::string& name, ln::Vec2 c, ln::Vec2 size) {
        ln::GameObject* go = ln::GameObject::Create(name);
        go->SetLayer(5);
        go->transform().SetPosition({c.x, c.y, 0});
        auto* box = go->AddComponent<ln::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }
    ln::Vec2 Screen(ln::Vec2 world) const {
        const ln::Vec3 s = camera_->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Down(int finger, ln::Vec2 world) {
        ln::InputSystem::Get().PointerDown(finger, Screen(world));
        Frames(1, kTick);
    }
    void Move(int finger, ln::Vec2 world) {
        ln::InputSystem::Get().PointerMove(finger, Screen(world));
        Frames(1, kTick);
    }
    void Up(int finger, ln::Vec2 world) {
        ln::InputSystem::Get().PointerUp(finger, Screen(world));
        Frames(1, kTick);
    }

    ln::Camera* camera_ = nullptr;
};

TEST_F(TouchControlsTest, TheArrowControlFollowsTheFingerAcrossItsMiddleWithItsCrosswiseSprites) {
    Floor();
    NinjaMovementScript* n = SpawnOnFloor(0.0f);
    ASSERT_NE(n, nullptr);
    MakeCamera();
    ln::GameObject* arrows = Control("Arrows", {-4, 3}, {4, 1.5f});
    // The sprite named after the left button lights for the right half, and the other way round.
    auto* leftSprite = ln::GameObject::Create("LeftLit", &arrows->transform())->AddComponent<ln::SpriteRenderer>();
    auto* rightSprite = ln::GameObject::Create("RightLit", &arrows->transform())->AddComponent<ln::SpriteRenderer>();
    auto* control = arrows->AddComponent<game::Touch_BTN_Arrows>();
    control->ButtonLeft_EnableSprite = leftSprite;
    control->ButtonRight_EnableSprite = rightSprite;
    const ln::Color on = control->ColorON, off = control->ColorOFF;
    leftSprite->color = rightSprite->color = off;
    Frames(1, kTick);

    // Finger 2 down on the right half.
    Down(2, {-3, 3});
    EXPECT_TRUE(control->pressed);
    EXPECT_EQ(control->touchIndex, 2);
    EXPECT_TRUE(n->Btn_Right_bool);
    EXPECT_FALSE(n->Btn_Left_bool);
    EXPECT_EQ(leftSprite->color, on);
    EXPECT_NEAR(game::CameraTouchControl::inputHitPos[2].x, -3.0f, 1e-3f);
    // It slides across the middle: the ninja turns with it.
    Move(2, {-5, 3});
    Frames(1, kTick);
    EXPECT_NEAR(game::CameraTouchControl::DragPos[2].x, -5.0f, 1e-3f);
    EXPECT_TRUE(n->Btn_Left_bool);
    EXPECT_FALSE(n->Btn_Right_bool);
    EXPECT_EQ(rightSprite->color, on);
    EXPECT_EQ(leftSprite->color, off);
    Ticks(10);
    EXPECT_FALSE(n->PlayerLooksRight);
    // Lifted on the left half: the left flag goes, and the control is free again.
    Up(2, {-5, 3});
    EXPECT_FALSE(n->Btn_Left_bool);
    EXPECT_FALSE(n->Btn_Right_bool);
    EXPECT_EQ(rightSprite->color, off);
    EXPECT_FALSE(control->pressed);
    // A finger on nothing the tracer takes moves nothing.
    Down(0, {3, 3});
    EXPECT_FALSE(n->Btn_Left_bool || n->Btn_Right_bool);
    Up(0, {3, 3});
}

TEST_F(TouchControlsTest, TheJumpSpriteJumpsOnPressAndLightsWhileHeld) {
    Floor();
    NinjaMovementScript* n = SpawnOnFloor(0.0f);
    MakeCamera();
    ln::GameObject* button = Control("Jump", {4, 3}, {1.5f, 1.5f});
    auto* sprite = button->AddComponent<ln::SpriteRenderer>();
    auto* jump = button->AddComponent<game::Touch_BTN_Jump>();
    Frames(1, kTick);
    ASSERT_TRUE(n->IsGrounded);
    Down(1, {4, 3});
    EXPECT_TRUE(n->Btn_Jump_bool);
    EXPECT_FALSE(n->IsGrounded);  // the ground jump began
    EXPECT_EQ(sprite->color, jump->ColorON);
    // Released elsewhere: the object under the finger gets the release, so the button stays lit.
    Up(1, {-4, 3});
    EXPECT_EQ(sprite->color, jump->ColorON);
    Down(1, {4, 3});
    Up(1, {4, 3});
    EXPECT_EQ(sprite->color, jump->ColorOFF);
}

// The keyboard and gamepad go through the same operations as the HUD buttons, and only while the
// controls (and, for the skills, the skill panel) are shown.
TEST_F(TouchControlsTest, KeyboardActionsPlayTheNinjaWhileTheControlsShow) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    ASSERT_TRUE(ControlsShown());
    ln::InputSystem& input = ln::InputSystem::Get();
    auto press = [&](ln::InputAction a) {
        input.PressAction(a);
        Frames(1, kTick);
    };
    auto release = [&](ln::InputAction a) {
        input.ReleaseAction(a);
        Frames(1, kTick);
    };
    press(ln::InputAction::Right);
    EXPECT_TRUE(n->Btn_Right_bool);
    press(ln::InputAction::Left);
    EXPECT_TRUE(n->Btn_Left_bool);
    EXPECT_FALSE(n->Btn_Right_bool);
    release(ln::InputAction::Left);
    release(ln::InputAction::Right);
    EXPECT_FALSE(n->Btn_Left_bool || n->Btn_Right_bool);
    Ticks(5);
    press(ln::InputAction::Jump);
    EXPECT_TRUE(n->Btn_Jump_bool);
    release(ln::InputAction::Jump);
    Ticks(60);
    // The skill panel hidden (as while disguised): the dash key does nothing.
    log_->PlaySkillsCanvas->SetActive(false);
    press(ln::InputAction::Dash);
    EXPECT_FALSE(n->dashing);
    release(ln::InputAction::Dash);
    log_->PlaySkillsCanvas->SetActive(true);
    press(ln::InputAction::Dash);
    EXPECT_TRUE(n->dashing);
    release(ln::InputAction::Dash);
    Ticks(30);
    // The controls taken away (a gate runs him on to the right): keys are refused, and the
    // release of one held before does not stop him either.
    press(ln::InputAction::Right);
    EXPECT_TRUE(n->Btn_Right_bool);
    log_->RemoveControl();
    Frames(1, kTick);
    release(ln::InputAction::Right);
    EXPECT_TRUE(n->Btn_Right_bool);
    press(ln::InputAction::Left);
    EXPECT_FALSE(n->Btn_Left_bool);
    EXPECT_TRUE(n->Btn_Right_bool);
    release(ln::InputAction::Left);
    log_->GetControl();
    Frames(1, kTick);
    press(ln::InputAction::Left);
    EXPECT_TRUE(n->Btn_Left_bool);
}

}  // namespace
