// A kill zone below the level (or a crushing surface): an invisible solid collider, tagged
// "KillZone", that kills the ninja who touches it (NinjaDiesKillZone; it kills through the
// shield). Falling trap pieces vanish on it by its tag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class SpriteRenderer;
}

namespace game {

class NinjaMovementScript;

class KillZone : public ln::Behaviour {
    LN_TYPE(KillZone, ln::Behaviour)

public:
    ln::Ref<ln::SpriteRenderer> MyMeshrenderer;  // the editor's marker art, hidden at set-up
    ln::Ref<NinjaMovementScript> NinjaScript;    // found by tag "Player" on first contact

    void Start() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
};

}  // namespace game
