// The controls screen from the settings panel: dragging, resizing and fading the touch buttons,
// kept in the profile and found again by the next level; a damaged layout in the profile; and
// rebinding a key and a gamepad button from its keys page.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/ControlsLayout.h"
#include "game/core/ControlsScreen.h"
#include "game/core/TouchControlsFade.h"

namespace {

using game::ControlsLayout;
using game::ControlsScreen;

class ControlsScreenTest : public lntest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ln::Screen::SetSize(1280, 720);
        ln::Screen::SetDpi(160);
    }
    static ControlsScreen& Screen() { return *Find("HUD")->GetComponent<ControlsScreen>(); }
    static void Click(const char* button) {
        ln::GameObject* go = Find(button);
        ASSERT_NE(go, nullptr) << button;
        ASSERT_TRUE(go->activeInHierarchy()) << button << " is not shown";
        go->GetComponent<ln::Button>()->onClick.Invoke();
    }
    // The level paused, its settings panel open, then the controls screen.
    void OpenControls() {
        LoadFrame("Truc3");
        Controller().Pause();
        Click("Button_Setting");
        Click("Button_Controls");
        Frames(1);
        ASSERT_TRUE(Shown("ControlsCanvas"));
        ASSERT_FALSE(Shown("SettingCanvas"));
    }
    static ln::Vec2 ScreenPointOf(ln::GameObject* go) {
        ln::EventSystem::Get().LayoutAll();
        const auto* g = go->GetComponent<ln::Graphic>();
        const ln::Vec3 c = g->canvasMatrix().Apply(ln::Vec3(g->rect().center()));
        return g->canvas()->CanvasToScreen({c.x, c.y});
    }
    static int IndexOf(const char* button) {
        const auto& b = Screen().buttons;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i] && b[i]->gameObject().name == button) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ControlsScreenTest, TheLayoutIsReadBackAndDamagedEntriesAreLeftOut) {
    std::string errors;
    const ControlsLayout good = ControlsLayout::FromJson(
        nlohmann::json::parse(R"({"Button_Jump": {"position": [-200, 120], "scale": 1.2, "opacity": 0.4}, "Button_Left": {"scale": 9}})"),
        errors);
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_EQ(ControlsLayout::FromJson(good.ToJson(), errors), good);
    EXPECT_FLOAT_EQ(*good.buttons.at("Button_Left").scale, ControlsLayout::kMaxScale) << "out of range is clamped";
    EXPECT_FALSE(good.buttons.at("Button_Left").position.has_value()) << "a missing part keeps the HUD's";

    const char* damaged[] = {R"({"Button_Jump": {"position": [1]}})", R"({"Button_Jump": {"scale": "big"}})",
                             R"({"Button_Jump": {"opacity": null}})", R"({"Button_Jump": 3})", R"([1, 2])"};
    for (const char* text : damaged) {
        errors.clear();
        const ControlsLayout l = ControlsLayout::FromJson(nlohmann::json::parse(text), errors);
        EXPECT_TRUE(l.buttons.empty()) << text;
        EXPECT_FALSE(errors.empty()) << text;
    }
    // One bad entry does not cost the others.
    errors.clear();
    const ControlsLayout mixed =
        ControlsLayout::FromJson(nlohmann::json::parse(R"({"Button_Jump": {"scale": "big"}, "Button_Dash": {"opacity": 0.5}})"), errors);
    EXPECT_EQ(mixed.buttons.size(), 1u);
    EXPECT_NE(errors.find("Button_Jump"), std::string::npos);

    // What the profile holds is not JSON: logged, and the level starts with the HUD's own controls.
    ln::Prefs::SetString(ControlsLayout::kPrefsKey, "{not json");
    ln::Log::Capture log;
    LoadFrame("Truc3");
    EXPECT_TRUE(log.Contains(ControlsLayout::kPrefsKey));
    EXPECT_FLOAT_EQ(Find("Button_Jump")->transform().localScale().x, 1.0f);
}

TEST_F(ControlsScreenTest, ThePlayerMovesResizesAndFadesAButtonAndTheNextLevelKeepsIt) {
    OpenControls();
    const int jump = IndexOf("Button_Jump");
    ASSERT_GE(jump, 0);
    ln::GameObject* handle = Screen().HandleOf(jump);
    ASSERT_NE(handle, nullptr);
    const ln::Vec2 before = Find("Button_Jump")->GetComponent<ln::RectTransform>()->anchoredPosition;

    // A finger drags the jump button's stand-in 60 pixels left and 90 up.
    const ln::Vec2 at = ScreenPointOf(handle);
    auto& input = ln::InputSystem::Get();
    input.PointerDown(0, at);
    Frames(1);
    EXPECT_EQ(Screen().selected(), jump);
    EXPECT_EQ(Find("Selected")->GetComponent<ln::Text>()->text, "Jump");
    input.PointerMove(0, at + ln::Vec2(-60, 90));
    Frames(1);
    input.PointerUp(0, at + ln::Vec2(-60, 90));
    Frames(1);
    const float scale = Find("HUD")->GetComponent<ln::Canvas>()->scaleFactor();
    const ln::Vec2 moved = Find("Button_Jump")->GetComponent<ln::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(moved.x - before.x, -60 / scale, 0.5f);
    EXPECT_NEAR(moved.y - before.y, 90 / scale, 0.5f);

    // The sliders: a smaller, fainter button.
    Find("SizeSlider")->GetComponent<ln::Slider>()->SetValue(0.7f);
    Find("OpacitySlider")->GetComponent<ln::Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Find("Button_Jump")->transform().localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(Find("HUD")->GetComponent<game::TouchControlsFade>()->ButtonOpacity("Button_Jump"), 0.25f);
    EXPECT_FLOAT_EQ(handle->GetComponent<ln::CanvasGroup>()->alpha, 0.25f) << "the stand-in shows it";

    // Dragged far past the screen's edge it stops inside the safe area.
    input.PointerDown(0, ScreenPointOf(handle));
    Frames(1);
    input.PointerMove(0, ScreenPointOf(handle) + ln::Vec2(5000, -5000));
    Frames(1);
    input.PointerUp(0, ScreenPointOf(handle));
    Frames(1);
    ln::EventSystem::Get().LayoutAll();
    const auto* g = Find("Button_Jump")->GetComponent<ln::Graphic>();
    const ln::Vec3 corner = g->canvasMatrix().Apply(ln::Vec3(g->rect().max()));
    const ln::UIRect safe = Find("HUD")->GetComponent<ln::Canvas>()->safeRect();
    EXPECT_LE(corner.x, safe.x + safe.width + 0.01f);
    EXPECT_GE(g->canvasMatrix().Apply(ln::Vec3(g->rect().min())).y, safe.y - 0.01f);
    const ln::Vec2 kept = Find("Button_Jump")->GetComponent<ln::RectTransform>()->anchoredPosition;

    // OK goes back to the settings panel and keeps the layout in the profile.
    Click("Button_ControlsOk");
    EXPECT_FALSE(Shown("ControlsCanvas"));
    EXPECT_TRUE(Shown("SettingCanvas"));
    ASSERT_TRUE(ln::Prefs::HasKey(ControlsLayout::kPrefsKey));
    const ControlsLayout saved = ControlsLayout::Load();
    ASSERT_TRUE(saved.buttons.count("Button_Jump"));
    EXPECT_FLOAT_EQ(*saved.buttons.at("Button_Jump").scale, 0.7f);

    // The next level starts with the player's jump button.
    LoadFrame("Truc4");
    EXPECT_FLOAT_EQ(Find("Button_Jump")->transform().localScale().x, 0.7f);
    EXPECT_NEAR(Find("Button_Jump")->GetComponent<ln::RectTransform>()->anchoredPosition.x, kept.x, 0.01f);
    EXPECT_NEAR(Find("Button_Jump")->GetComponent<ln::RectTransform>()->anchoredPosition.y, kept.y, 0.01f);
    EXPECT_FLOAT_EQ(Find("HUD")->GetComponent<game::TouchControlsFade>()->ButtonOpacity("Button_Jump"), 0.25f);
    EXPECT_FLOAT_EQ(Find("Button_Left")->transform().localScale().x, 1.0f) << "the others as the HUD has them";
}

TEST_F(ControlsScreenTest, ResetPutsEveryButtonBackAndBackLeavesTheScreen) {
    OpenControls();
    const int dash = IndexOf("Button_Dash");
    Screen().Select(dash);
    Find("SizeSlider")->GetComponent<ln::Slider>()->SetValue(1.5f);
    Screen().Drag(dash, {-100, 200});
    EXPECT_FLOAT_EQ(Find("Button_Dash")->transform().localScale().x, 1.5f);
    Click("Button_ControlsReset");
    EXPECT_FLOAT_EQ(Find("Button_Dash")->transform().localScale().x, 1.0f);
    EXPECT_TRUE(Screen().layout().buttons.empty());
    // Back (Escape) closes the screen as OK does: the reset layout leaves nothing in the profile.
    ln::InputSystem::Get().KeyDown("Escape");
    Frames(1);
    ln::InputSystem::Get().KeyUp("Escape");
    Frames(1);
    EXPECT_FALSE(Shown("ControlsCanvas"));
    EXPECT_TRUE(Shown("SettingCanvas"));
    EXPECT_FALSE(ln::Prefs::HasKey(ControlsLayout::kPrefsKey));
    EXPECT_EQ(ln::Time::timeScale(), 0.0f) << "still paused: the settings panel is open";
}

TEST_F(ControlsScreenTest, TheKeysPageRebindsAKeyAndAGamepadButtonAndKeepsThem) {
    OpenControls();
    Click("Button_ControlsKeys");
    ASSERT_TRUE(Shown("KeysPanel"));
    auto label = [](const char* button) {
        return ln::GameObject::FindByName(button)->transform().children()[0]->gameObject().GetComponent<ln::Text>()->text;
    };
    EXPECT_EQ(label("Button_Key_jump"), "Space");
    EXPECT_EQ(label("Button_Pad_dash"), "x");

    // Jump on K (which throws until now): the next key pressed is the answer.
    Click("Button_Key_jump");
    EXPECT_TRUE(Screen().waiting());
    EXPECT_EQ(label("Button_Key_jump"), "...");
    EXPECT_NE(Find("Hint")->GetComponent<ln::Text>()->text.find("Jump"), std::string::npos);
    auto& input = ln::InputSystem::Get();
    input.KeyDown("K");
    Frames(1);
    EXPECT_FALSE(Screen().waiting());
    EXPECT_EQ(label("Button_Key_jump"), "K");
    EXPECT_EQ(label("Button_Key_throw"), "-") << "K throws no more";
    input.KeyUp("K");
    Frames(1);
    EXPECT_EQ(input.bindings().Get(ln::InputAction::Jump).keys.front(), "K");
    // Kept in the profile: a fresh start of the input reads it back.
    EXPECT_EQ(ln::InputBindings::Load().Get(ln::InputAction::Jump).keys.front(), "K");

    // A gamepad button for dash; a key pressed meanwhile is not taken for it.
    Click("Button_Pad_dash");
    input.KeyDown("L");
    Frames(1);
    EXPECT_TRUE(Screen().waiting());
    input.KeyUp("L");
    input.GamepadButton("rightshoulder", true);
    Frames(1);
    EXPECT_FALSE(Screen().waiting());
    EXPECT_EQ(label("Button_Pad_dash"), "rightshoulder");
    EXPECT_EQ(label("Button_Pad_killall"), "-");
    input.GamepadButton("rightshoulder", false);
    Frames(1);

    // Escape while waiting cancels: nothing changes, and the screen stays open.
    Click("Button_Key_dash");
    input.KeyDown("Escape");
    Frames(1);
    input.KeyUp("Escape");
    Frames(1);
    EXPECT_FALSE(Screen().waiting());
    EXPECT_EQ(label("Button_Key_dash"), "Left Shift");
    EXPECT_TRUE(Shown("KeysPanel"));

    // Defaults puts every binding back and forgets the player's.
    Click("Button_KeysDefaults");
    EXPECT_EQ(label("Button_Key_jump"), "Space");
    EXPECT_FALSE(ln::Prefs::HasKey("InputBindings"));
    Click("Button_KeysOk");
    EXPECT_FALSE(Shown("KeysPanel"));
    EXPECT_TRUE(Shown("ControlsCanvas"));
}

}  // namespace
