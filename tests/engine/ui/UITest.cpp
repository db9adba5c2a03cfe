// Canvas layout, hit testing, buttons, toggles, sliders, the joystick and several pointers at once,
// driven through the input system as the platform layer drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Prefabs.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace {

// Receives the persistent calls of UI events by name.
class Receiver : public ln::Behaviour {
    LN_TYPE(Receiver, ln::Behaviour)
public:
    std::vector<std::string> calls;
    void Press() { calls.push_back("press"); }
    void Release() { calls.push_back("release"); }
    void Value(float v) { calls.push_back("value " + std::to_string(v)); }
};
LN_DEFINE_TYPE(Receiver)
void Receiver::Describe(ln::TypeBuilder<Receiver>& t) {
    t.Message("Press", &Receiver::Press).Message("Release", &Receiver::Release).Message("Value", &Receiver::Value);
}

class UITest : public lntest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ln::Screen::SetSize(1920, 1080);
        ln::Screen::SetDpi(160);
        ln::Screen::ClearSafeAreaOverride();
        engine().System<ln::EventSystem>();
        canvasGo_ = ln::GameObject::Create("HUD");
        canvas_ = canvasGo_->AddComponent<ln::Canvas>();
    }
    void TearDown() override {
        ln::Screen::ClearSafeAreaOverride();
        EngineTest::TearDown();
    }
    ln::InputSystem& input() { return ln::InputSystem::Get(); }

    ln::GameObject* Element(const char* name, ln::Vec2 anchor, ln::Vec2 pos, ln::Vec2 size, ln::Transform* parent = nullptr) {
        ln::GameObject* go = ln::GameObject::Create(name, parent ? parent : &canvasGo_->transform());
        auto* rt = go->AddComponent<ln::RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        go->AddComponent<ln::Image>();
        return go;
    }
    // Screen point of a canvas point at the current size.
    ln::Vec2 Screen(ln::Vec2 canvasPoint) const { return canvas_->CanvasToScreen(canvasPoint); }
    // The element's rectangle in screen points: min and max corners.
    std::pair<ln::Vec2, ln::Vec2> ScreenRect(ln::GameObject* go) {
        engine().System<ln::EventSystem>().LayoutAll();
        const auto* g = go->GetComponent<ln::Image>();
        const ln::Vec3 a = g->canvasMatrix().Apply(ln::Vec3(g->rect().min()));
        const ln::Vec3 b = g->canvasMatrix().Apply(ln::Vec3(g->rect().max()));
        return {canvas_->CanvasToScreen({a.x, a.y}), canvas_->CanvasToScreen({b.x, b.y})};
    }
    void Tap(int id, ln::Vec2 screen) {
        input().PointerDown(id, screen);
        Frames(1);
        input().PointerUp(id, screen);
        Frames(1);
    }

    ln::GameObject* canvasGo_ = nullptr;
    ln::Canvas* canvas_ = nullptr;
};

TEST_F(UITest, AnchorsHoldAtTwoWindowSizes) {
    // A button 100 units in from the top-right corner, and a bar stretched along the bottom.
    ln::GameObject* corner = Element("Pause", {1, 1}, {-100, -100}, {120, 120});
    ln::GameObject* bar = Element("Bar", {0, 0}, {0, 50}, {-200, 100});
    bar->GetComponent<ln::RectTransform>()->anchorMax = {1, 0};
    canvas_->matchWidthOrHeight = 1.0f;  // scale by height

    struct Size {
        int w, h;
    };
    for (const Size s : {Size{1920, 1080}, Size{2400, 1080}, Size{1280, 720}}) {
        ln::Screen::SetSize(s.w, s.h);
        const float k = static_cast<float>(s.h) / 1080.0f;
        auto [mn, mx] = ScreenRect(corner);
        EXPECT_NEAR(mx.x, s.w - 40 * k, 0.01f) << s.w;  // centre 100 in, half size 60
        EXPECT_NEAR(mx.y, s.h - 40 * k, 0.01f) << s.w;
        EXPECT_NEAR(mx.x - mn.x, 120 * k, 0.01f) << s.w;
        auto [bmn, bmx] = ScreenRect(bar);
        EXPECT_NEAR(bmn.x, 100 * k, 0.01f) << s.w;  // 200 narrower than the canvas, centred
        EXPECT_NEAR(bmx.x, s.w - 100 * k, 0.01f) << s.w;
        EXPECT_NEAR(bmn.y, 0, 0.01f) << s.w;
        EXPECT_NEAR(bmx.y, 100 * k, 0.01f) << s.w;
    }
    // Matching the width instead: a 2400-wide view scales by 1.25.
    canvas_->matchWidthOrHeight = 0.0f;
    ln::Screen::SetSize(2400, 1080);
    EXPECT_NEAR(canvas_->scaleFactor(), 1.25f, 1e-5f);
    canvas_->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas_->scaleFactor(), std::sqrt(1.25f), 1e-5f);
}

// A frame where nothing the layout reads changed lays nothing out again; each kind of change
// does, and its result shows.
TEST_F(UITest, TheCanvasLaysOutAgainOnlyWhenSomethingItReadsChanged) {
    ln::GameObject* panel = Element("Panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
    ln::GameObject* icon = Element("Icon", {0, 0}, {50, 50}, {100, 100}, &panel->transform());
    auto* group = panel->AddComponent<ln::CanvasGroup>();
    auto* button = icon->AddComponent<ln::Button>();
    ln::EventSystem& events = engine().System<ln::EventSystem>();
    auto* image = icon->GetComponent<ln::Image>();
    auto inGraphics = [&](const ln::Graphic* g) {
        const auto& list = canvas_->graphics();
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    // The icon's centre on the canvas.
    auto centre = [&] {
        const ln::Vec3 p = image->canvasMatrix().Apply(ln::Vec3(image->rect().center()));
        return ln::Vec2(p.x, p.y);
    };
    events.LayoutAll();
    EXPECT_TRUE(image->HitTest(centre()));
    const std::uint64_t settled = ln::Canvas::layoutPasses();
    Frames(3);
    events.LayoutAll();
    EXPECT_EQ(ln::Canvas::layoutPasses(), settled) << "laid out again with nothing changed";

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> shows;
    };
    const Change changes[] = {
        {"a rectangle's size", [&] { icon->GetComponent<ln::RectTransform>()->sizeDelta = {120, 100}; },
         [&] { return image->rect().width == 120.0f; }},
        {"a transform moved", [&] { icon->transform().SetLocalScale({2, 2, 1}); },
         [&] { return image->canvasMatrix().a == 2.0f; }},
        {"an object put away", [&] { icon->SetActive(false); }, [&] { return !inGraphics(image); }},
        {"an object shown", [&] { icon->SetActive(true); }, [&] { return inGraphics(image); }},
        {"a graphic disabled", [&] { image->SetEnabled(false); }, [&] { return !inGraphics(image); }},
        {"a graphic enabled", [&] { image->SetEnabled(true); }, [&] { return inGraphics(image); }},
        {"a group's alpha", [&] { group->alpha = 0.5f; }, [&] { return image->drawColor().a == 0.5f; }},
        {"a group's raycasts", [&] { group->blocksRaycasts = false; }, [&] { return !image->HitTest(centre()); }},
        {"a component added", [&] { icon->AddComponent<ln::CanvasGroup>()->alpha = 0.25f; },
         [&] { return image->drawColor().a == 0.125f; }},
        {"an interactable flag", [&] { button->interactable = false; },
         [&] { return canvas_->selectables().empty(); }},
        {"the screen", [&] { ln::Screen::SetSize(1280, 720); }, [&] { return canvas_->size().y == 1080.0f && image->rect().width == 120.0f; }},
        {"the canvas's scaling", [&] { canvas_->referenceResolution = {1280, 720}; }, [&] { return canvas_->size().x == 1280.0f; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = ln::Canvas::layoutPasses();
        c.make();
        events.LayoutAll();
        EXPECT_EQ(ln::Canvas::layoutPasses(), before + 1);
        EXPECT_TRUE(c.shows());
        events.LayoutAll();
        EXPECT_EQ(ln::Canvas::layoutPasses(), before + 1) << "laid out again after the change was taken in";
    }
    // A removed element is gone from the draw list, whatever was kept for it.
    ln::Destroy(icon);
    Frames(1);
    events.LayoutAll();
    EXPECT_TRUE(canvas_->graphics().size() == 1 && canvas_->graphics()[0] == panel->GetComponent<ln::Image>());
}

// Without a layout the controls' looks still follow their state: a pressed button is tinted at
// once.
TEST_F(UITest, ControlsShowTheirStateOnFramesWithoutALayout) {
    ln::GameObject* go = Element("Jump", {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* button = go->AddComponent<ln::Button>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    ln::EventSystem& events = engine().System<ln::EventSystem>();
    events.LayoutAll();
    const std::uint64_t settled = ln::Canvas::layoutPasses();
    events.PressObject(*go);
    events.LayoutAll();
    EXPECT_EQ(ln::Canvas::layoutPasses(), settled);
    EXPECT_FLOAT_EQ(go->GetComponent<ln::Image>()->drawColor().r, 0.5f);
    events.ReleaseObject(*go);
    events.LayoutAll();
    EXPECT_FLOAT_EQ(go->GetComponent<ln::Image>()->drawColor().r, 1.0f);
}

TEST_F(UITest, TweensOfTheTransformMoveTheAnchoredPosition) {
    ln::GameObject* panel = Element("Panel", {0.5f, 0.5f}, {10, 20}, {100, 100});
    engine().System<ln::EventSystem>().LayoutAll();
    panel->transform().SetLocalPosition({300, 200, 0});  // as a move tween would
    engine().System<ln::EventSystem>().LayoutAll();
    EXPECT_EQ(panel->GetComponent<ln::RectTransform>()->anchoredPosition, ln::Vec2(300, 200));
    panel->GetComponent<ln::RectTransform>()->anchoredPosition = {-5, 0};
    engine().System<ln::EventSystem>().LayoutAll();
    EXPECT_EQ(panel->transform().localPosition(), ln::Vec3(-5, 0, 0));
}

TEST_F(UITest, TheTopmostTargetTakesTheClickAndNothingFallsThrough) {
    int under = 0, over = 0;
    ln::GameObject* a = Element("Under", {0.5f, 0.5f}, {0, 0}, {300, 300});
    a->AddComponent<ln::Button>()->onClick.AddListener([&] { ++under; });
    ln::GameObject* b = Element("Over", {0.5f, 0.5f}, {100, 0}, {300, 300});  // a later sibling: on top
    b->AddComponent<ln::Button>()->onClick.AddListener([&] { ++over; });
    Tap(0, Screen({50, 0}));  // where both overlap
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap(0, Screen({-120, 0}));  // only the lower one
    EXPECT_EQ(under, 1);

    // A panel on a canvas of a higher sort order blocks both, though it has no handler.
    ln::GameObject* top = ln::GameObject::Create("PauseCanvas");
    top->AddComponent<ln::Canvas>()->sortingOrder = 5;
    ln::GameObject* panel = Element("Dim", {0.5f, 0.5f}, {0, 0}, {1920, 1080}, &top->transform());
    Tap(0, Screen({50, 0}));
    EXPECT_EQ(over + under, 2);
    EXPECT_TRUE(engine().System<ln::EventSystem>().Raycast(Screen({50, 0})) == panel->GetComponent<ln::Image>());
    // Hidden through its active flag, it lets pointers through again.
    top->SetActive(false);
    Tap(0, Screen({50, 0}));
    EXPECT_EQ(over, 2);
    // A graphic that is not a raycast target never takes hits.
    b->GetComponent<ln::Image>()->raycastTarget = false;
    Tap(0, Screen({50, 0}));
    EXPECT_EQ(under, 2);
}

TEST_F(UITest, ADisabledButtonIgnoresClicksButStillBlocks) {
    int below = 0, clicks = 0;
    Element("Below", {0.5f, 0.5f}, {0, 0}, {400, 400})->AddComponent<ln::Button>()->onClick.AddListener([&] { ++below; });
    auto* button = Element("Locked", {0.5f, 0.5f}, {0, 0}, {200, 100})->AddComponent<ln::Button>();
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    Tap(0, Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(button->currentTint(), button->disabledColor);
    button->interactable = true;
    input().PointerDown(0, Screen({0, 0}));
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->currentTint(), button->pressedColor);
    // Released away from the button: no click.
    input().PointerMove(0, Screen({700, 300}));
    input().PointerUp(0, Screen({700, 300}));
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    Tap(0, Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, PersistentCallsReachOperationsByName) {
    auto* r = ln::GameObject::Create("Ninja")->AddComponent<Receiver>();
    ln::GameObject* jump = Element("Button_Jump", {0.5f, 0.5f}, {0, 0}, {150, 150});
    auto* trigger = jump->AddComponent<ln::EventTrigger>();
    // As scene data binds them.
    const ln::FieldInfo* down = trigger->GetType().FindField("pointerDown");
    const ln::FieldInfo* up = trigger->GetType().FindField("pointerUp");
    ln::FieldContext ctx;
    std::string err;
    ASSERT_TRUE(down->set(*trigger, ln::Json::parse(R"([{"target":"/Ninja","method":"Press"}])"), ctx, err)) << err;
    ASSERT_TRUE(up->set(*trigger, ln::Json::parse(R"([{"target":"name:Ninja","method":"Release"}])"), ctx, err)) << err;
    EXPECT_FALSE(down->set(*trigger, ln::Json::parse(R"([{"target":"/Nobody","method":"Press"}])"), ctx, err));
    EXPECT_FALSE(down->set(*trigger, ln::Json::parse(R"([{"target":"/Ninja"}])"), ctx, err));
    input().PointerDown(3, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(r->calls, std::vector<std::string>{"press"});
    input().PointerUp(3, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"press", "release"}));
    EXPECT_EQ(up->get(*trigger)[0]["method"], "Release");
}

// A button's call is resolved when its prefab loads: an operation that no component of the
// target declares fails the load, naming the file, the object and the field.
TEST_F(UITest, AMisspeltButtonCallFailsTheLoad) {
    ln::RegisterEngineTypes();
    ln::Types::Register<Receiver>();
    auto menu = [](const char* method) {
        return ln::Json{{"name", "Menu"},
                        {"children",
                         {{{"name", "Target"}, {"components", {{{"type", "Receiver"}}}}},
                          {{"name", "PauseButton"},
                           {"components", {{{"type", "Button"}, {"fields", {{"onClick", {{{"target", "Target"}, {"method", method}}}}}}}}}}}}};
    };
    std::string err;
    ln::GameObject* ok = ln::Prefabs::InstantiateJson(menu("Press"), "prefabs/ui/Menu.json", nullptr, &err);
    ASSERT_NE(ok, nullptr) << err;
    EXPECT_EQ(ok->transform().Find("PauseButton")->gameObject().GetComponent<ln::Button>()->onClick.persistentCalls[0].methodId,
              ln::InternName("Press"));

    const std::size_t before = engine().activeScene().objectCount();
    EXPECT_EQ(ln::Prefabs::InstantiateJson(menu("Pres"), "prefabs/ui/Menu.json", nullptr, &err), nullptr);
    EXPECT_EQ(err,
              "prefabs/ui/Menu.json: object 'Menu/PauseButton': component Button: field 'onClick': call 0: no component of "
              "'Target' declares 'Pres'");
    EXPECT_EQ(engine().activeScene().objectCount(), before);  // nothing of it is left
}

TEST_F(UITest, TogglesAndSlidersFireValueChanged) {
    auto* toggle = Element("MusicToggle", {0.5f, 0.5f}, {-500, 0}, {120, 120})->AddComponent<ln::Toggle>();
    auto* check = Element("Check", {0.5f, 0.5f}, {0, 0}, {80, 80}, &toggle->transform())->GetComponent<ln::Image>();
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    Tap(0, Screen({-500, 0}));
    Tap(0, Screen({-500, 0}));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check->enabled());  // the check mark shows the state

    ln::GameObject* sliderGo = Element("AudioSlider", {0.5f, 0.5f}, {0, 0}, {400, 40});
    auto* slider = sliderGo->AddComponent<ln::Slider>();
    auto* fill = Element("Fill", {0, 0}, {0, 0}, {0, 0}, &sliderGo->transform())->GetComponent<ln::RectTransform>();
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    auto* r = ln::GameObject::Create("Sound")->AddComponent<Receiver>();
    slider->onValueChanged.persistentCalls.push_back({&r->gameObject(), "Value", nullptr});
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    input().PointerDown(0, Screen({-100, 0}));  // a quarter along
    Frames(1);
    input().PointerMove(0, Screen({100, 5}));   // drag to three quarters
    Frames(1);
    input().PointerMove(0, Screen({900, 0}));   // past the end: clamped
    input().PointerUp(0, Screen({900, 0}));
    Frames(1);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 2.5f, 1e-4f);
    EXPECT_NEAR(values[1], 7.5f, 1e-4f);
    EXPECT_FLOAT_EQ(values[2], 10.0f);
    EXPECT_EQ(r->calls.size(), 3u);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    slider->SetValue(3.2f);  // the same whole number: no event
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(UITest, JoystickAxisFollowsTheDragWithADeadZone) {
    ln::GameObject* base = Element("Joystick", {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* handle = Element("Handle", {0.5f, 0.5f}, {0, 0}, {80, 80}, &base->transform())->GetComponent<ln::RectTransform>();
    auto* joy = base->AddComponent<ln::Joystick>();
    joy->handle = handle;
    joy->deadZone = 0.2f;
    input().PointerDown(0, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(joy->Horizontal(), 0.0f);
    input().PointerMove(0, Screen({50, 0}));  // half the radius
    Frames(1);
    EXPECT_NEAR(joy->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle->anchoredPosition.x, 50, 1e-3f);
    input().PointerMove(0, Screen({-300, 0}));  // beyond the rim (the finger left it): clamped to -1
    Frames(1);
    EXPECT_NEAR(joy->Horizontal(), -1.0f, 1e-4f);
    input().PointerMove(0, Screen({10, 10}));  // inside the dead zone
    Frames(1);
    EXPECT_EQ(joy->Direction(), ln::Vec2(0, 0));
    // A second finger on the joystick does not take it over.
    input().PointerMove(0, Screen({80, 0}));
    input().PointerDown(1, Screen({-80, 0}));
    Frames(1);
    EXPECT_NEAR(joy->Horizontal(), 0.8f, 1e-4f);
    input().PointerUp(1, Screen({-80, 0}));
    input().PointerUp(0, Screen({80, 0}));
    Frames(2);
    EXPECT_EQ(joy->Horizontal(), 0.0f);
    EXPECT_EQ(handle->anchoredPosition, ln::Vec2(0, 0));
    // Horizontal only, as the ninja's joystick.
    joy->axisOptions = ln::AxisOptions::Horizontal;
    joy->Hold({0.6f, 0.9f});
    EXPECT_EQ(joy->Direction(), ln::Vec2(0.6f, 0));
    joy->Release();
    EXPECT_EQ(joy->Horizontal(), 0.0f);
}

TEST_F(UITest, TwoTouchesAreHeldAtOnce) {
    // Move with one finger while jumping with another; neither blocks the other.
    std::vector<std::string> log;
    auto bind = [&](const char* name, ln::Vec2 at) {
        auto* t = Element(name, {0.5f, 0.5f}, at, {150, 150})->AddComponent<ln::EventTrigger>();
        t->pointerDown.AddListener([&log, name] { log.push_back(std::string(name) + " down"); });
        t->pointerUp.AddListener([&log, name] { log.push_back(std::string(name) + " up"); });
    };
    bind("Button_Right", {-600, -300});
    bind("Button_Jump", {600, -300});
    input().PointerDown(7, Screen({-600, -300}));  // finger ids are whatever the device gives
    Frames(1);
    input().PointerDown(2, Screen({600, -300}));
    Frames(1);
    input().PointerUp(2, Screen({600, -300}));
    Frames(1);
    input().PointerDown(2, Screen({600, -300}));  // jump again while still holding right
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Button_Right down", "Button_Jump down", "Button_Jump up", "Button_Jump down"}));
    EXPECT_TRUE(engine().System<ln::EventSystem>().IsPointerOverUI(7));
    EXPECT_EQ(ln::InputSystem::Get().pointers().size(), 2u);
    input().PointerUp(7, Screen({-600, -300}));
    Frames(1);
    EXPECT_EQ(log.back(), "Button_Right up");
}

TEST_F(UITest, SmallTouchTargetsTakeHitsOverTheirMinimumSizeAndPadding) {
    int clicks = 0;
    ln::GameObject* tiny = Element("Tiny", {0.5f, 0.5f}, {0, 0}, {20, 20});
    tiny->AddComponent<ln::Button>()->onClick.AddListener([&] { ++clicks; });
    Tap(0, Screen({22, 0}));  // outside the drawn 20 units, inside 48 dp at 160 dpi
    EXPECT_EQ(clicks, 1);
    Tap(0, Screen({30, 0}));
    EXPECT_EQ(clicks, 1);
    tiny->GetComponent<ln::Image>()->hitPadding = 25;
    Tap(0, Screen({30, 0}));
    EXPECT_EQ(clicks, 2);
    // A plain image (no handler) takes hits only where it is drawn.
    Element("Label", {0.5f, 0.5f}, {400, 0}, {20, 20});
    EXPECT_EQ(engine().System<ln::EventSystem>().Raycast(Screen({422, 0})), nullptr);
}

TEST_F(UITest, ConsolePressesAndNavigationClickButtons) {
    int clicks = 0;
    auto* button = Element("Button_Play", {0.5f, 0.5f}, {0, 100}, {300, 100})->AddComponent<ln::Button>();
    button->onClick.AddListener([&] { ++clicks; });
    auto* second = Element("Button_Home", {0.5f, 0.5f}, {0, -100}, {300, 100})->AddComponent<ln::Button>();
    int homes = 0;
    second->onClick.AddListener([&] { ++homes; });
    input().PressObject("name:Button_Play");
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    input().ReleaseObject("name:Button_Play");
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // Menu navigation only on navigable canvases.
    input().PressAction(ln::InputAction::Down);
    Frames(1);
    EXPECT_EQ(engine().System<ln::EventSystem>().selected(), nullptr);
    input().ReleaseAction(ln::InputAction::Down);
    canvas_->navigable = true;
    Frames(1);
    for (ln::InputAction a : {ln::InputAction::Down, ln::InputAction::Down, ln::InputAction::Confirm}) {
        input().PressAction(a);
        Frames(1);
        input().ReleaseAction(a);
        Frames(1);
    }
    EXPECT_EQ(engine().System<ln::EventSystem>().selected(), second);
    EXPECT_EQ(homes, 1);
    int backs = 0;
    engine().System<ln::EventSystem>().AddBackListener([&] { ++backs; });
    input().PressAction(ln::InputAction::Back);
    Frames(1);
    EXPECT_EQ(backs, 1);
}

TEST_F(UITest, FilledImagesAndBestFitText) {
    auto* img = Element("Gauge", {0.5f, 0.5f}, {0, 0}, {100, 100})->GetComponent<ln::Image>();
    img->type = ln::ImageType::Filled;
    const ln::FieldInfo* f = img->GetType().FindField("fillAmount");
    ln::FieldContext ctx;
    std::string err;
    ASSERT_TRUE(f->set(*img, 0.25, ctx, err));
    EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);

    ln::GameObject* tgo = ln::GameObject::Create("Message", &canvasGo_->transform());
    auto* rt = tgo->AddComponent<ln::RectTransform>();
    rt->sizeDelta = {300, 60};
    auto* text = tgo->AddComponent<ln::Text>();
    text->text = "You have died 12 times, do you want to revive?";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    ln::DrawList list;
    engine().System<ln::EventSystem>().LayoutAll();
    text->SubmitUI(list, ln::Affine2D{}, 1.0f);
    EXPECT_LT(text->shownFontSize(), 60);
    EXPECT_GE(text->shownFontSize(), 8);
    EXPECT_LE(text->preferredSize().y, 60.5f);
    EXPECT_FALSE(list.commands().empty());
}

TEST_F(UITest, FilledImagesShowTheirPart) {
    // Drawn into a 1920 x 1080 target, so canvas units are target pixels (origin at the centre).
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(1920, 1080));
    auto* img = Element("Gauge", {0.5f, 0.5f}, {0, 0}, {400, 400})->GetComponent<ln::Image>();
    img->color = ln::Color::red();
    img->type = ln::ImageType::Filled;
    auto redAt = [&](float cx, float cy) {
        r.DrawFrame();
        ln::Color c;
        EXPECT_TRUE(r.ReadPixel(static_cast<int>(960 + cx), static_cast<int>(540 - cy), c));
        return c.r > 0.9f && c.g < 0.1f;
    };
    struct Case {
        ln::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        ln::Vec2 shown, hidden;
    };
    const Case cases[] = {
        {ln::FillMethod::Horizontal, 0, true, 0.3f, {-150, 0}, {0, 0}},
        {ln::FillMethod::Horizontal, 1, true, 0.3f, {150, 0}, {0, 0}},
        {ln::FillMethod::Vertical, 0, true, 0.4f, {0, -150}, {0, 50}},
        {ln::FillMethod::Vertical, 1, true, 0.4f, {0, 150}, {0, -50}},
        // A quarter pie from the top, clockwise: the top-right quarter.
        {ln::FillMethod::Radial360, 2, true, 0.25f, {100, 100}, {-100, 100}},
        {ln::FillMethod::Radial360, 2, false, 0.25f, {-100, 100}, {100, 100}},
        // Three quarters from the bottom, clockwise: all but the bottom-right quarter.
        {ln::FillMethod::Radial360, 0, true, 0.75f, {100, 100}, {100, -100}},
    };
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        EXPECT_TRUE(redAt(c.shown.x, c.shown.y)) << static_cast<int>(c.method) << " " << c.origin;
        EXPECT_FALSE(redAt(c.hidden.x, c.hidden.y)) << static_cast<int>(c.method) << " " << c.origin;
    }
    img->fillAmount = 0;
    EXPECT_FALSE(redAt(0, 0));
    img->type = ln::ImageType::Simple;  // the fill only counts for filled images
    EXPECT_TRUE(redAt(190, -190));
}

TEST_F(UITest, ScrollViewsDragTheirContentAndButtonsInsideClickOnlyOnATap) {
    // A 600-wide viewport with a 1500-wide strip of five 300-wide level buttons.
    ln::GameObject* view = Element("Strip", {0.5f, 0.5f}, {0, 0}, {600, 200});
    view->AddComponent<ln::RectMask2D>();
    auto* scroll = view->AddComponent<ln::ScrollRect>();
    scroll->inertia = false;
    ln::GameObject* content = ln::GameObject::Create("content", &view->transform());
    auto* crt = content->AddComponent<ln::RectTransform>();
    crt->anchorMin = crt->anchorMax = {0, 0.5f};
    crt->pivot = {0, 0.5f};
    crt->sizeDelta = {1500, 200};
    scroll->content = crt;
    std::vector<int> clicked;
    for (int i = 0; i < 5; ++i) {
        ln::GameObject* b = Element("Level", {0, 0.5f}, {150.0f + 300.0f * static_cast<float>(i), 0}, {280, 180}, &content->transform());
        b->AddComponent<ln::Button>()->onClick.AddListener([&clicked, i] { clicked.push_back(i); });
    }
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    Tap(0, Screen({-150, 0}));  // the first button (its centre is 150 in from the left edge)
    EXPECT_EQ(clicked, std::vector<int>{0});

    // A drag that starts on a button scrolls the strip and clicks nothing.
    input().PointerDown(0, Screen({100, 0}));
    Frames(1);
    for (int x = 100; x >= -200; x -= 50) {
        input().PointerMove(0, Screen({static_cast<float>(x), 0}));
        Frames(1);
    }
    input().PointerUp(0, Screen({-200, 0}));
    Frames(1);
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_NEAR(crt->anchoredPosition.x, -300, 1e-3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 900.0f, 1e-4f);
    // Never past the content's edges.
    scroll->SetHorizontalNormalizedPosition(1.0f);
    Frames(1);
    EXPECT_NEAR(crt->anchoredPosition.x, -900, 1e-3f);
    input().PointerDown(0, Screen({-250, 0}));
    input().PointerMove(0, Screen({-250 - 400, 0}));
    input().PointerUp(0, Screen({-250 - 400, 0}));
    Frames(1);
    EXPECT_NEAR(crt->anchoredPosition.x, -900, 1e-3f);
    // Now the last button sits at the right end; the first one is scrolled out of the mask and
    // takes no hits where it would be drawn outside the viewport.
    Tap(0, Screen({150, 0}));
    EXPECT_EQ(clicked, (std::vector<int>{0, 4}));
    EXPECT_EQ(engine().System<ln::EventSystem>().Raycast(Screen({-400, 0})), nullptr);
}

TEST_F(UITest, MasksClipDrawing) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(1920, 1080));
    ln::GameObject* view = Element("Viewport", {0.5f, 0.5f}, {0, 0}, {200, 200});
    view->GetComponent<ln::Image>()->color = ln::Color(0, 0, 1, 1);
    view->AddComponent<ln::RectMask2D>();
    Element("Wide", {0.5f, 0.5f}, {0, 0}, {800, 100}, &view->transform())->GetComponent<ln::Image>()->color = ln::Color::red();
    r.DrawFrame();
    ln::Color inside, outside;
    ASSERT_TRUE(r.ReadPixel(960 + 50, 540, inside));
    ASSERT_TRUE(r.ReadPixel(960 + 300, 540, outside));
    EXPECT_GT(inside.r, 0.9f);
    EXPECT_LT(outside.r, 0.1f);  // cut at the viewport's edge
    view->GetComponent<ln::RectMask2D>()->SetEnabled(false);
    r.DrawFrame();
    ASSERT_TRUE(r.ReadPixel(960 + 300, 540, outside));
    EXPECT_GT(outside.r, 0.9f);
}

TEST_F(UITest, CanvasGroupsFadeWhatLiesBelowThemAndTheirAlphasMultiply) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(1920, 1080));
    ln::GameObject* back = Element("Back", {0.5f, 0.5f}, {0, 0}, {600, 200});
    back->GetComponent<ln::Image>()->color = ln::Color(0, 0, 0, 1);
    ln::GameObject* outer = Element("Outer", {0.5f, 0.5f}, {-150, 0}, {200, 200});
    outer->GetComponent<ln::Image>()->color = ln::Color::red();
    auto* outerGroup = outer->AddComponent<ln::CanvasGroup>();
    // A child a little to the right of its parent, so each can be read alone.
    ln::GameObject* inner = Element("Inner", {0.5f, 0.5f}, {300, 0}, {200, 200}, &outer->transform());
    inner->GetComponent<ln::Image>()->color = ln::Color::red();
    auto* innerGroup = inner->AddComponent<ln::CanvasGroup>();
    int clicks = 0;
    inner->AddComponent<ln::Button>()->onClick.AddListener([&] { ++clicks; });

    outerGroup->alpha = 0.5f;
    innerGroup->alpha = 0.5f;
    r.DrawFrame();
    ln::Color a, b;
    ASSERT_TRUE(r.ReadPixel(960 - 150, 540, a));
    ASSERT_TRUE(r.ReadPixel(960 + 150, 540, b));
    EXPECT_NEAR(a.r, 0.5f, 0.02f) << "half of the red over the black";
    EXPECT_NEAR(b.r, 0.25f, 0.02f) << "the inner group's half of the outer group's half";
    EXPECT_NEAR(inner->GetComponent<ln::Image>()->drawColor().a, 0.25f, 1e-6f);

    // Fully faded, a control is not drawn but still answers a finger.
    outerGroup->alpha = 0.0f;
    r.DrawFrame();
    ASSERT_TRUE(r.ReadPixel(960 + 150, 540, b));
    EXPECT_LT(b.r, 0.02f);
    Tap(0, Screen({150, 0}));
    EXPECT_EQ(clicks, 1);

    // A group switched off fades nothing.
    outerGroup->SetEnabled(false);
    r.DrawFrame();
    ASSERT_TRUE(r.ReadPixel(960 - 150, 540, a));
    EXPECT_GT(a.r, 0.98f);
}

TEST_F(UITest, TheSafeAreaKeepsCornerElementsClearOfANotch) {
    // A phone's notch on the left and rounded corners at the top and bottom, in view pixels (the
    // canvas is 1:1 here).
    ln::Screen::SetSafeAreaOverride({120, 0, 30, 20});
    ln::GameObject* counter = Element("Counter", {0, 1}, {100, -50}, {100, 50});
    counter->AddComponent<ln::SafeArea>();
    ln::GameObject* dimmer = Element("Dimmer", {0, 0}, {0, 0}, {0, 0});
    dimmer->GetComponent<ln::RectTransform>()->Stretch();
    ln::GameObject* panel = Element("Controls", {0, 0}, {0, 0}, {0, 0});
    panel->GetComponent<ln::RectTransform>()->Stretch();
    panel->AddComponent<ln::SafeArea>();
    // Inside a panel that already keeps clear: not moved a second time.
    ln::GameObject* jump = Element("Jump", {1, 0}, {-100, 100}, {100, 100}, &panel->transform());
    jump->AddComponent<ln::SafeArea>();
    ln::GameObject* left = Element("Left", {0, 0}, {100, 100}, {100, 100}, &panel->transform());

    auto [cMin, cMax] = ScreenRect(counter);
    EXPECT_FLOAT_EQ(cMin.x, 120 + 50);  // centre 100 from the notch's edge
    EXPECT_FLOAT_EQ(cMax.y, 1080 - 30 - 25);
    auto [dMin, dMax] = ScreenRect(dimmer);
    EXPECT_FLOAT_EQ(dMin.x, 0);
    EXPECT_FLOAT_EQ(dMax.x, 1920);
    auto [jMin, jMax] = ScreenRect(jump);
    EXPECT_FLOAT_EQ(jMax.x, 1920 - 50);
    EXPECT_FLOAT_EQ(jMin.y, 20 + 50);
    auto [lMin, lMax] = ScreenRect(left);
    EXPECT_FLOAT_EQ(lMin.x, 120 + 50);
    EXPECT_FLOAT_EQ(canvas_->safeRect().width, 1920 - 120);

    // Margins past half the view leave the middle, never a negative area.
    ln::Screen::SetSafeAreaOverride({5000, 5000, 5000, 5000});
    const ln::UIRect safe = canvas_->safeRect();
    EXPECT_GE(safe.width, 0.0f);
    EXPECT_GE(safe.height, 0.0f);
    // Back to the platform's (none here): the corner is the screen's.
    ln::Screen::ClearSafeAreaOverride();
    auto [c2Min, c2Max] = ScreenRect(counter);
    EXPECT_FLOAT_EQ(c2Min.x, 50);
}

TEST_F(UITest, AGroupThatDoesNotBlockRaycastsLetsFingersThrough) {
    int under = 0, cover = 0;
    Element("Under", {0.5f, 0.5f}, {0, 0}, {300, 300})->AddComponent<ln::Button>()->onClick.AddListener([&] { ++under; });
    ln::GameObject* over = Element("Cover", {0.5f, 0.5f}, {0, 0}, {300, 300});
    over->AddComponent<ln::Button>()->onClick.AddListener([&] { ++cover; });
    auto* group = over->AddComponent<ln::CanvasGroup>();
    group->blocksRaycasts = false;
    group->alpha = 0.0f;
    Tap(0, Screen({0, 0}));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(cover, 0);
    group->blocksRaycasts = true;  // only faded: it answers again
    Tap(0, Screen({0, 0}));
    EXPECT_EQ(cover, 1);
    EXPECT_EQ(under, 1);
}

TEST_F(UITest, AButtonDrawnSmallerThroughItsScaleKeepsItsFortyEightDpTarget) {
    int clicks = 0;
    ln::GameObject* b = Element("Jump", {0.5f, 0.5f}, {0, 0}, {100, 100});
    b->AddComponent<ln::Button>()->onClick.AddListener([&] { ++clicks; });
    b->transform().SetLocalScale({0.3f, 0.3f, 1});  // drawn 30 units across
    Tap(0, Screen({23, 0}));  // outside what is drawn, inside 48 dp (48 units at 160 dpi)
    EXPECT_EQ(clicks, 1);
    Tap(0, Screen({26, 0}));
    EXPECT_EQ(clicks, 1);
    // Drawn larger than the minimum, it takes hits where it is drawn.
    b->transform().SetLocalScale({1.5f, 1.5f, 1});
    Tap(0, Screen({70, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, AnEventTriggerIsPressedWhileAnyFingerHoldsIt) {
    auto* trigger = Element("Jump", {0.5f, 0.5f}, {0, 0}, {200, 200})->AddComponent<ln::EventTrigger>();
    input().PointerDown(0, Screen({-20, 0}));
    input().PointerDown(1, Screen({20, 0}));
    Frames(1);
    EXPECT_TRUE(trigger->isPressed());
    input().PointerUp(0, Screen({-20, 0}));
    Frames(1);
    EXPECT_TRUE(trigger->isPressed()) << "the second finger still holds it";
    input().PointerUp(1, Screen({20, 0}));
    Frames(1);
    EXPECT_FALSE(trigger->isPressed());
}

TEST(NumberFormat, N0GroupsDigitsWithoutDecimals) {
    struct Case {
        long long v;
        const char* s;
    };
    const Case cases[] = {{0, "0"},           {999, "999"},           {1000, "1,000"},
                          {-25, "-25"},       {12345, "12,345"},      {12345678, "12,345,678"},
                          {-1000000, "-1,000,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) EXPECT_EQ(ln::FormatN0(c.v), c.s) << c.v;
}

}  // namespace
