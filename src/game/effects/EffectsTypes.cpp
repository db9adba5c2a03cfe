// The component types of the effect service and the lifetime helpers, registered by name.
#include "engine/core/Type.h"
#include "game/effects/ActiveSelf.h"
#include "game/effects/AutoDestruc.h"
#include "game/effects/AutoDestruct.h"
#include "game/effects/Destroy.h"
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
    // Lifetime helpers of short-lived copies (corpses, afterimages, bursts) and reused hierarchies.
    ln::Types::Register<AutoDestruct>();
    ln::Types::Register<AutoDestruc>();
    ln::Types::Register<Destroy>();
    ln::Types::Register<ActiveSelf>();
}

}  // namespace game
