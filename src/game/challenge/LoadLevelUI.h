// The challenge level picker: its level buttons (every LoadLevelBtn under listLevelParent) select
// a level on the first press and open it on the second; the play button opens the level selected
// last ("1" until one is).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Button;
}

namespace game {

class LoadLevelBtn;

class LoadLevelUI : public ln::Behaviour {
    LN_TYPE(LoadLevelUI, ln::Behaviour)

public:
    ln::Ref<ln::Transform> listLevelParent;
    std::vector<ln::Ref<LoadLevelBtn>> listLevels;  // collected at start
    ln::Ref<ln::Button> playBtn;
    std::string sceneName = "1";

    void Start() override;
    // A level button's press.
    void OnLevelBtnClick(const std::string& scene, bool wasSelected);
    // The play button: opens sceneName.
    void PlaySelected();
};

}  // namespace game
