// The fixture of the shop's tests: the lobby's fixture on the shipped lobby scene, with taps that
// go through the UI as a finger's would (a button that is not interactable ignores them), the
// screens opened from the lobby's doors, and readers of the state the screens show.
#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/lobby/LobbyFixture.h"

namespace lntest {

class ShopTest : public LobbyTest {
protected:
    // A finger's tap on a UI element: down, a frame, up (a click if still over it), a frame.
    void Tap(const std::string& name) {
        ln::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->activeInHierarchy()) << name << " is not shown";
        ln::EventSystem& ui = ln::EventSystem::Get();
        ASSERT_TRUE(ui.PressObject(*go)) << name;
        Frames(1);
        ui.ReleaseObject(*go);
        Frames(1);
    }
    // The lobby with this wallet (and a fresh profile otherwise), its first frame run.
    void Lobby(int coins, int diamonds) {
        ln::Prefs::SetInt("Coin", coins);
        ln::Prefs::SetInt("DM", diamonds);
        Load("Lobby");
    }
    void OpenShop() {
        Tap("Button_Shop");
        Seconds(0.6);  // the list slides in
    }
    static std::string Words(const std::string& name) { return TextOf(name); }
    static ln::Color ColourOf(const std::string& name) {
        ln::GameObject* go = At(name);
        auto* t = go ? go->GetComponent<ln::Text>() : nullptr;
        return t ? t->color : ln::Color{0, 0, 0, 0};
    }
    static bool Interactable(const std::string& name) {
        ln::GameObject* go = Find(name);
        auto* s = go ? go->GetComponent<ln::Selectable>() : nullptr;
        return s && s->interactable;
    }
    // Clicks of the lobby's sound board, by source.
    static int Clicks(const std::string& source) { return static_cast<int>(Played(source).size()); }
};

}  // namespace lntest
