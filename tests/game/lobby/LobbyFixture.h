// The fixture of the lobby's tests: the game's fixture with the UI running (canvases laid out at
// 1920 x 1080, pointer events), the shipped screens loaded by name, and small helpers to click a
// button, read a text and follow the scene loads.
#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"

namespace lntest {

class LobbyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ln::Screen::SetSize(1920, 1080);
        engine().System<ln::InputSystem>();
        engine().System<ln::EventSystem>();
    }

    static std::string Active() { return ln::SceneManager::GetActiveScene().name(); }
    // A UI button's click, as a finger's tap would send it.
    static void Click(const std::string& button) {
        ln::GameObject* go = Find(button);
        ASSERT_NE(go, nullptr) << button;
        ASSERT_TRUE(go->activeInHierarchy()) << button << " is not shown";
        go->GetComponent<ln::Button>()->onClick.Invoke();
    }
    // An object by name, or by a name and a path below it ("Truc/ScrollTotal").
    static ln::GameObject* At(const std::string& path) {
        const auto slash = path.find('/');
        ln::GameObject* go = Find(path.substr(0, slash));
        if (!go || slash == std::string::npos) return go;
        ln::Transform* t = go->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    // The words of a text, or of the "Text" child of a label.
    static std::string TextOf(const std::string& name) {
        ln::GameObject* go = At(name);
        if (!go) return "<no " + name + ">";
        if (auto* t = go->GetComponent<ln::Text>()) return t->text;
        if (ln::Transform* child = go->transform().Find("Text"))
            if (auto* t = child->gameObject().GetComponent<ln::Text>()) return t->text;
        return "<no text on " + name + ">";
    }
    template <class T>
    static T& Component(const std::string& object) {
        ln::GameObject* go = Find(object);
        EXPECT_NE(go, nullptr) << object;
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << object;
        return *c;
    }
};

}  // namespace lntest
