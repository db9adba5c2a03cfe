#include "game/traps/pickups/RideOnPlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/NinjaMovementScript.h"
#include "game/traps/pickups/Bonus.h"

namespace game {

LN_DEFINE_TYPE(RideOnPlayer)

void RideOnPlayer::Describe(ln::TypeBuilder<RideOnPlayer>& t) { t.Field("localPosition", &RideOnPlayer::localPosition); }

void RideOnPlayer::Start() {
    // The ninja's controller sits on his tagged body, the one that moves (this object's own
    // children may carry the "Player" tag too, so the tag alone does not find him).
    auto* ninja = ln::GameObject::FindObjectOfType<NinjaMovementScript>();
    if (!ninja || !ninja->gameObject().CompareTag("Player")) return;
    // A ninja that carries his own sensor needs no second one: it would credit every pickup twice.
    std::vector<Bonus*> own;
    ninja->gameObject().GetComponentsInChildren<Bonus>(own, true);
    if (!own.empty()) {
        ln::Destroy(&gameObject());
        return;
    }
    transform().SetParent(&ninja->transform(), false);
    transform().SetLocalPosition(localPosition);
    std::vector<Bonus*> sensors;
    gameObject().GetComponentsInChildren<Bonus>(sensors, true);
    for (Bonus* sensor : sensors)
        if (!sensor->mainScript) sensor->mainScript = ninja;
}

}  // namespace game
