// The close control of a one-time hint panel (HuongDan): a sprite button driven by the camera's
// touch dispatcher; pressing it lets the level run go on (pausing off) and removes the panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MainEventsLog;

class Guid : public ln::Behaviour {
    LN_TYPE(Guid, ln::Behaviour)

public:
    ln::Ref<MainEventsLog> mainEventLogScript;  // the level run (found by tag when not set)
    ln::Ref<ln::GameObject> guid;               // the panel it closes

    void Start() override;
    // The touch dispatcher's press on the control.
    void OnPress_IE(int touchIndex);
};

}  // namespace game
