// The component types of the rewarded-video glue, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/services/AdCreator.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalVideoOverlay.h"

namespace game {

void RegisterServicesTypes() {
    ln::Types::Register<AdCreator>();
    ln::Types::Register<AdsManager>();
    ln::Types::Register<LocalVideoOverlay>();
}

}  // namespace game
