// The level map's screen: when it is shown it hides the play button and the scroll marks and opens
// the region panel the player's progress has reached (the final stage once "Boss1" is set, else the
// furthest of the mountain, the forest and the bamboo grove that is open); its home button goes
// back to the lobby.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Button;
}

namespace game {

class LevelChoiseCanvas : public ln::Behaviour {
    LN_TYPE(LevelChoiseCanvas, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> truc;
    ln::Ref<ln::GameObject> rung;
    ln::Ref<ln::GameObject> nui;
    ln::Ref<ln::GameObject> boss;
    ln::Ref<ln::GameObject> playButton;
    ln::Ref<ln::GameObject> ScrollX3;
    ln::Ref<ln::Button> homeBtn;
    ln::Ref<ln::GameObject> ObjLoading;

    void Awake() override;
    void OnEnable() override;

    void OnClickHomeBtn();
};

}  // namespace game
