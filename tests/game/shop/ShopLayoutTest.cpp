// The shop screens at a phone's size (2340 x 1080 at 400 dpi): every button they show is at least
// 48 dp on each side, every word at least 12 sp, and every price, level and wallet count at least
// 16 sp — in every tab, tree and pop-up, and on the lobby's life counter.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/shop/ShopFixture.h"

namespace {

constexpr int kWidth = 2340, kHeight = 1080;
constexpr float kDpi = 400.0f;

class ShopLayoutTest : public lntest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ln::Screen::SetSize(kWidth, kHeight);
        ln::Screen::SetDpi(kDpi);
    }
    void TearDown() override {
        ln::Screen::SetDpi(160.0f);
        ShopTest::TearDown();
    }

    // On-screen pixels per canvas unit of an element (its own scale included).
    static float PixelsPerUnit(const ln::Graphic& g) {
        const float own = std::sqrt(std::fabs(g.canvasMatrix().Determinant()));
        return own * (g.canvas() ? g.canvas()->scaleFactor() : 1.0f);
    }
    // The smallest size a text is drawn at: its own size or any smaller <size=N> inside it.
    static int SmallestSize(const ln::Text& t) {
        int smallest = t.fontSize;
        static const std::regex size("<size=([0-9]+)>");
        for (std::sregex_iterator it(t.text.begin(), t.text.end(), size), end; it != end; ++it)
            smallest = std::min(smallest, std::stoi((*it)[1]));
        return smallest;
    }
    static bool IsCount(const std::string& name) {
        for (const char* kind : {"Price", "LevelText", "CoinText", "DMText", "TEXT_"})
            if (name.find(kind) != std::string::npos) return true;
        return false;
    }
    // Every shown button and text under `root`, measured; the faults are collected by name.
    void Measure(const std::string& what, const std::string& root) {
        ln::EventSystem::Get().LayoutAll();
        const float dp = ln::Screen::dpScale();
        std::vector<ln::Transform*> stack{&Find(root)->transform()};
        while (!stack.empty()) {
            ln::Transform* t = stack.back();
            stack.pop_back();
            ln::GameObject& go = t->gameObject();
            if (!go.activeInHierarchy()) continue;
            for (ln::Transform* c : t->children()) stack.push_back(c);
            auto* g = go.GetComponent<ln::Graphic>();
            if (!g || !g->canvas()) continue;
            const float ppu = PixelsPerUnit(*g);
            if (auto* s = go.GetComponent<ln::Selectable>(); s && s->interactable) {
                const float w = g->rect().width * ppu / dp, h = g->rect().height * ppu / dp;
                if (w < 48.0f || h < 48.0f)
                    faults_.push_back(what + ": button " + go.name + " is " + std::to_string(w) + " x " + std::to_string(h) +
                                      " dp");
            }
            if (auto* text = go.GetComponent<ln::Text>(); text && !text->text.empty()) {
                const float sp = static_cast<float>(SmallestSize(*text)) * ppu / dp;
                const float least = IsCount(go.name) ? 16.0f : 12.0f;
                if (sp < least)
                    faults_.push_back(what + ": text " + go.name + " '" + text->text + "' is " + std::to_string(sp) + " sp");
                ++texts_;
            }
        }
    }

    std::vector<std::string> faults_;
    int texts_ = 0;
};

TEST_F(ShopLayoutTest, EveryShopScreenReadsAndTapsWellOnAPhone) {
    ln::Prefs::SetInt("DashLevel", 6);  // the dash tree's badge and its long last node
    Lobby(123456, 7890);
    Measure("lobby's life counter", "LivesPanel");
    OpenShop();
    Measure("weapon tab", "ShopPanel");
    Tap("Weapon_tieu1");
    Measure("weapon tab, a star selected", "ShopPanel");
    Tap("Tab_Disguises");
    Tap("Disguise_5");
    Measure("disguise tab", "ShopPanel");
    Tap("Tab_Boosters");
    Measure("booster tab", "ShopPanel");
    Tap("Booster_FiveLife");
    Measure("confirmation", "ShopPopup");
    Tap("Button_ShopPopupNo");
    ln::Prefs::SetInt("DM", 0);
    Tap("Tab_Weapons");
    Tap("Tab_Boosters");
    Tap("Booster_EightLife");
    Measure("not enough diamonds", "ShopPopup");
    Tap("Button_ShopPopupCancel");
    Tap("Button_CloseShop");

    Tap("Button_Heroes");
    Tap("Hero_MIAH");
    Measure("hero screen", "HeroPanel");
    Tap("Button_HeroBuy");
    Measure("hero confirmation", "HeroPopup");
    Tap("Button_HeroPopupCancel");
    Tap("Button_CloseHeroes");

    Tap("Button_Upgrades");
    for (const char* tree : {"Dash", "Fi", "HP", "Trans"}) {
        Tap(std::string("Tab_") + tree);
        Measure(std::string(tree) + " tree", "UpgradePanel");
    }
    EXPECT_GT(texts_, 100);  // the walk reached the screens' words
    for (const std::string& f : faults_) ADD_FAILURE() << f;
}

}  // namespace
