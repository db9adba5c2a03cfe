// The level HUD at every shape of a phone or tablet screen (5:4 to 2.4:1, and a notch's safe
// area): the counters, the enlarged life and scroll counts, the paid skills with their prices,
// pause, the touch buttons (over their 48 dp hit areas) and the checkpoint charge bar all fit on
// the screen inside its safe area and never overlap; the numbers sit beside their icons. Then the
// touch buttons' look: see-through at rest, whole under a finger, fainter with keys, put away
// (and taking no finger) under a board.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/TouchControlsFade.h"

namespace {

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(ln::Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void Add(const Box& b) {
        Add(ln::Vec2{b.x0, b.y0});
        Add(ln::Vec2{b.x1, b.y1});
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const ln::UIRect& r) const {
        constexpr float e = 0.01f;
        return x0 >= r.x - e && y0 >= r.y - e && x1 <= r.x + r.width + e && y1 <= r.y + r.height + e;
    }
};

std::string Str(const Box& b) {
    return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + " .. " + std::to_string(b.x1) + ", " + std::to_string(b.y1) + "]";
}

struct Shape {
    int w, h;
    float dpi;
    ln::ScreenInsets safe;
    const char* name;
};

class HudLayoutTest : public lntest::GameTest {
protected:
    void TearDown() override {
        ln::Screen::ClearSafeAreaOverride();
        ln::Screen::SetSize(1280, 720);
        ln::Screen::SetDpi(160);
        GameTest::TearDown();
    }
    static ln::GameObject* Child(ln::GameObject* parent, const std::string& name) {
        for (ln::Transform* c : parent->transform().children())
            if (c->gameObject().name == name) return &c->gameObject();
        return nullptr;
    }
    static ln::GameObject* At(const std::string& path) {
        ln::GameObject* go = Find("HUD");
        std::size_t start = 0;
        while (go && start < path.size()) {
            const std::size_t slash = path.find('/', start);
            go = Child(go, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            start = slash == std::string::npos ? path.size() : slash + 1;
        }
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // A graphic's drawn rectangle on the canvas.
    static Box Drawn(const ln::Graphic& g) {
        Box b;
        const ln::UIRect& r = g.rect();
        for (ln::Vec2 p : {r.min(), r.max(), ln::Vec2{r.x, r.y + r.height}, ln::Vec2{r.x + r.width, r.y}}) {
            const ln::Vec3 q = g.canvasMatrix().Apply(ln::Vec3(p));
            b.Add(ln::Vec2{q.x, q.y});
        }
        return b;
    }
    // What an element draws: its own graphic, else its children's.
    static Box Drawn(ln::GameObject* go) {
        if (const auto* g = go->GetComponent<ln::Graphic>()) return Drawn(*g);
        Box b;
        for (ln::Transform* c : go->transform().children()) b.Add(Drawn(&c->gameObject()));
        return b;
    }
    static Box Drawn(const std::string& path) { return Drawn(At(path)); }
    // Where a finger takes a touch button: what is drawn, and at least 48 dp across.
    static Box Hit(const std::string& path) {
        const auto* g = At(path)->GetComponent<ln::Graphic>();
        Box b = Drawn(*g);
        const float min = ln::Canvas::minTouchSizeDp * ln::Screen::dpScale() / g->canvas()->scaleFactor();
        const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
        b.Add(ln::Vec2{cx - min * 0.5f, cy - min * 0.5f});
        b.Add(ln::Vec2{cx + min * 0.5f, cy + min * 0.5f});
        return b;
    }
    // The glyphs of a text as drawn with `shown` in it, at the element's scale.
    static Box Glyphs(const std::string& path, const std::string& shown) {
        auto* t = At(path)->GetComponent<ln::Text>();
        t->text = shown;
        ln::DrawList list;
        t->SubmitUI(list, ln::Affine2D{}, 1.0f);
        const ln::Vec2 size = t->preferredSize();
        const ln::UIRect& r = t->rect();
        const int col = static_cast<int>(t->alignment) % 3, row = static_cast<int>(t->alignment) / 3;
        const float x = col == 0 ? r.x : (col == 1 ? r.center().x - size.x * 0.5f : r.x + r.width - size.x);
        const float top = row == 0 ? r.y + r.height : (row == 1 ? r.center().y + size.y * 0.5f : r.y + size.y);
        Box b;
        for (ln::Vec2 p : {ln::Vec2{x, top - size.y}, ln::Vec2{x + size.x, top}, ln::Vec2{x, top}, ln::Vec2{x + size.x, top - size.y}}) {
            const ln::Vec3 q = t->canvasMatrix().Apply(ln::Vec3(p));
            b.Add(ln::Vec2{q.x, q.y});
        }
        return b;
    }
    static void Layout() { ln::EventSystem::Get().LayoutAll(); }
};

// Landscape phones and tablets, from the squarest view the game shows to the widest, and the
// notch of a phone held either way round.
const Shape kShapes[] = {
    {1280, 1024, 160, {}, "5:4"},
    {1024, 768, 132, {}, "4:3 tablet"},
    {2048, 1536, 264, {}, "4:3 retina tablet"},
    {1280, 800, 160, {}, "16:10"},
    {1280, 720, 160, {}, "16:9"},
    {1920, 1080, 440, {}, "16:9 phone"},
    {2340, 1080, 400, {}, "19.5:9"},
    {2400, 1080, 400, {}, "20:9"},
    {1728, 720, 160, {}, "2.4:1"},
    {2340, 1080, 400, {110, 0, 0, 0}, "19.5:9 notch on the left"},
    {2400, 1080, 400, {0, 110, 0, 40}, "20:9 notch on the right, gesture bar"},
    {2400, 1080, 400, {90, 90, 30, 30}, "20:9 rounded corners"},
};

TEST_F(HudLayoutTest, NothingOverlapsAndNothingIsCutAtAnyScreenShape) {
    LoadFrame("Truc3");
    Find("fiGSlideBorder")->SetActive(true);  // the charge bar, while the checkpoint is held
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ln::Screen::SetSize(shape.w, shape.h);
        ln::Screen::SetDpi(shape.dpi);
        ln::Screen::SetSafeAreaOverride(shape.safe);
        // The counts at their longest and at the peak of their pulse (1.6 times).
        At("LifePanel/Life_bar")->transform().SetLocalScale({1.6f, 1.6f, 1});
        At("ScrollPanel/ScrollText")->transform().SetLocalScale({1.6f, 1.6f, 1});
        Layout();
        const ln::UIRect safe = Find("HUD")->GetComponent<ln::Canvas>()->safeRect();

        struct Item {
            std::string name;
            Box box;
        };
        std::vector<Item> items;
        auto counter = [&](const char* panel, const char* text, const char* longest) {
            Box b = Drawn(panel);
            const Box icon = Drawn(std::string(panel) + "/Icon");
            const Box glyphs = Glyphs(std::string(panel) + "/" + text, longest);
            // The number reads with its icon: beside it, not over it, not far from it.
            EXPECT_FALSE(glyphs.Overlaps(icon)) << text << " " << Str(glyphs) << " over its icon " << Str(icon);
            EXPECT_LT(glyphs.x0 - icon.x1, 40.0f) << text << " sits far from its icon";
            b.Add(glyphs);
            items.push_back({panel, b});
        };
        counter("LifePanel", "Life_bar", "x10");
        counter("CoinPanel", "CoinText", "99,999");
        counter("DMPanel", "DMText", "9,999");
        counter("ScrollPanel", "ScrollText", "x 3");
        for (const char* skill : {"Shield", "KillAll", "Check"}) {
            const std::string b = std::string("PlaySkillsCanvas/Button_") + skill;
            Box box = Hit(b);
            box.Add(Drawn(b + "/Button_" + skill + "Price"));
            items.push_back({b, box});
        }
        for (const char* b : {"PlayCanvas/Button_Left", "PlayCanvas/Button_Right", "PlayCanvas/Button_Jump",
                              "PlayCanvas/Button_Trans", "PlayCanvas/Button_Pause", "PlaySkillsCanvas/Button_Dash",
                              "PlaySkillsCanvas/Button_Fi"})
            items.push_back({b, Hit(b)});
        items.push_back({"fiGSlideBorder", Drawn("PlaySkillsCanvas/fiGSlideBorder")});

        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(items[i].box.Inside(safe)) << items[i].name << " " << Str(items[i].box) << " is cut (safe area "
                                                   << safe.x << ", " << safe.y << " .. " << safe.x + safe.width << ", "
                                                   << safe.y + safe.height << ")";
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(items[i].box.Overlaps(items[j].box))
                    << items[i].name << " " << Str(items[i].box) << " overlaps " << items[j].name << " " << Str(items[j].box);
        }
    }
}

TEST_F(HudLayoutTest, TheTouchButtonsStandBelowTheGroundLine) {
    // The grove's levels show y 0..12 with the ground's top at 2: the lowest sixth of the view.
    LoadFrame("Truc3");
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ln::Screen::SetSize(shape.w, shape.h);
        ln::Screen::SetDpi(shape.dpi);
        ln::Screen::SetSafeAreaOverride(shape.safe);
        Layout();
        const ln::UIRect all = Find("HUD")->GetComponent<ln::Canvas>()->rect();
        const float groundLine = all.y + all.height * 2.0f / 12.0f;
        for (const char* b : {"PlayCanvas/Button_Left", "PlayCanvas/Button_Right", "PlayCanvas/Button_Jump",
                              "PlayCanvas/Button_Trans", "PlaySkillsCanvas/Button_Dash", "PlaySkillsCanvas/Button_Fi"})
            // (a safe-area margin at the bottom lifts them by what the phone keeps)
            EXPECT_LE(Drawn(b).y1, groundLine + shape.safe.bottom / Find("HUD")->GetComponent<ln::Canvas>()->scaleFactor() + 0.5f) << b;
    }
}

TEST_F(HudLayoutTest, TouchButtonsAreSeeThroughAtRestWholeUnderAFingerAndPutAwayUnderABoard) {
    LoadFrame("Truc3");
    auto alpha = [](const char* button) { return Find(button)->GetComponent<ln::CanvasGroup>()->alpha; };
    auto* jump = Find("Button_Jump")->GetComponent<ln::EventTrigger>();
    ln::Screen::SetSize(1280, 720);
    Layout();
    const auto* g = Find("Button_Jump")->GetComponent<ln::Graphic>();
    const ln::Vec3 c = g->canvasMatrix().Apply(ln::Vec3(g->rect().center()));
    const ln::Vec2 at = g->canvas()->CanvasToScreen({c.x, c.y});

    // Touch play: the buttons at rest let the ground through.
    ln::InputSystem::Get().PointerDown(0, {640, 400});
    Frames(1);
    ln::InputSystem::Get().PointerUp(0, {640, 400});
    Frames(1);
    EXPECT_NEAR(alpha("Button_Jump"), 0.5f, 1e-4f);
    EXPECT_NEAR(alpha("Button_Pause"), 0.85f, 1e-4f);
    // A finger on jump shows it whole, and it still jumps.
    ln::InputSystem::Get().PointerDown(0, at);
    Frames(1);
    EXPECT_TRUE(jump->isPressed());
    EXPECT_FLOAT_EQ(alpha("Button_Jump"), 1.0f);
    EXPECT_NEAR(alpha("Button_Left"), 0.5f, 1e-4f) << "only the pressed one";
    ln::InputSystem::Get().PointerUp(0, at);
    Seconds(0.3);
    EXPECT_NEAR(alpha("Button_Jump"), 0.5f, 1e-4f) << "back to rest once the finger lifts";

    // With keys the buttons fade further, over a quarter second.
    ln::InputSystem::Get().KeyDown("Right");
    Frames(2);
    EXPECT_LT(alpha("Button_Jump"), 0.5f);
    EXPECT_GT(alpha("Button_Jump"), 0.3f);
    Seconds(0.3);
    for (const char* b : {"Button_Jump", "Button_Left", "Button_Dash", "Button_Shield", "Button_Pause"}) EXPECT_NEAR(alpha(b), 0.3f, 1e-4f) << b;
    ln::InputSystem::Get().KeyUp("Right");

    // A board puts the controls away: not drawn, and a finger on jump reaches the board instead.
    Controller().Pause();
    Frames(1);
    for (const char* panel : {"PlaySkillsCanvas"}) {
        EXPECT_FLOAT_EQ(Find(panel)->GetComponent<ln::CanvasGroup>()->alpha, 0.0f) << panel;
        EXPECT_FALSE(Find(panel)->GetComponent<ln::CanvasGroup>()->blocksRaycasts) << panel;
    }
    Layout();
    const auto* dash = Find("Button_Dash")->GetComponent<ln::Graphic>();
    const ln::Vec3 d = dash->canvasMatrix().Apply(ln::Vec3(dash->rect().center()));
    ln::Graphic* hit = ln::EventSystem::Get().Raycast(dash->canvas()->CanvasToScreen({d.x, d.y}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name, "PauseCanvas") << "the board's veil takes the finger";
    Controller().Resume();
    Frames(1);
    EXPECT_FLOAT_EQ(Find("PlaySkillsCanvas")->GetComponent<ln::CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(Find("PlaySkillsCanvas")->GetComponent<ln::CanvasGroup>()->blocksRaycasts);
}

}  // namespace
