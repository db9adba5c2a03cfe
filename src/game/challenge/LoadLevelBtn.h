// One button of the challenge level picker: the first press selects its level (LevelBtnClick
// with false: the picker keeps the name and clears the other buttons' marks, and this one shows
// its mark); a press on the selected button (LevelBtnClick with true) opens the level.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Button;
}

namespace game {

class LoadLevelBtn : public ln::Behaviour {
    LN_TYPE(LoadLevelBtn, ln::Behaviour)

public:
    // Listeners of a press: the level's scene name, and whether the button was already selected.
    class ClickEvent {
    public:
        using Listener = std::function<void(const std::string&, bool)>;
        int AddListener(Listener l) {
            listeners_.emplace_back(next_, std::move(l));
            return next_++;
        }
        void RemoveListener(int id) { std::erase_if(listeners_, [id](const auto& p) { return p.first == id; }); }
        void Invoke(const std::string& scene, bool wasSelected) {
            const auto copy = listeners_;  // a listener may load a scene or change the list
            for (const auto& entry : copy) entry.second(scene, wasSelected);
        }

    private:
        std::vector<std::pair<int, Listener>> listeners_;
        int next_ = 1;
    };

    ClickEvent LevelBtnClick;
    ln::Ref<ln::Button> loadBtn;  // this object's button when unset
    std::string sceneName;
    ln::Ref<ln::GameObject> selectedBtn;  // the selection mark
    ln::Ref<ln::GameObject> doneMap, currentMap;  // designer visuals
    bool isSelected = false;

    void Awake() override;
    void Start() override;
    void OnClick();
    // Clears the mark (the picker does it when another level is chosen).
    void Deselect();
};

}  // namespace game
