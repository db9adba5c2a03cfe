// The component types of the effect service, registered by name.
#include "engine/core/Type.h"
#include "game/effects/EffectController.h"
#include "game/effects/HUDText.h"
#include "game/effects/HUDTextChild.h"
#include "game/effects/VongBaoVe.h"

namespace game {

void RegisterEffectsTypes() {
    ln::Types::Register<EffectController>();
    ln::Types::Register<VongBaoVe>();
    ln::Types::Register<HUDText>();
    ln::Types::Register<HUDTextChild>();
}

}  // namespace game
