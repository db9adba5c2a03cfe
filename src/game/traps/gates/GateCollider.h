// A zone in front of a gate: every time the ninja enters it, his GotoGate routine starts (he
// loses the controls and walks into the gate).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class GateCollider : public ln::Behaviour {
    LN_TYPE(GateCollider, ln::Behaviour)

public:
    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
