// Points the UI calls of a HUD panel at the object with a tag. A level's HUD and its ninja come
// from different prefabs, and a prefab's references reach only its own objects, so the HUD's
// move, jump and skill controls name their operations with no target; at wake-up this binds
// every such call under its object (button clicks, pointer down / up of event triggers, slider
// and toggle changes) to the active object tagged `tag` ("Player").
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class BindCallsToTag : public ln::Behaviour {
    LN_TYPE(BindCallsToTag, ln::Behaviour)

public:
    std::string tag = "Player";

    void Awake() override;
    // Binds the unbound calls now; returns how many were bound (0 when no object has the tag).
    int Bind();
};

}  // namespace game
