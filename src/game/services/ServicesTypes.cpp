// The component types of the rewarded-video and analytics glue, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/services/AdCreator.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsBootstrap.h"
#include "game/services/LevelPointTracker.h"
#include "game/services/LocalVideoOverlay.h"

namespace game {

void RegisterServicesTypes() {
    ln::Types::Register<AdCreator>();
    ln::Types::Register<AdsManager>();
    ln::Types::Register<LocalVideoOverlay>();
    ln::Types::Register<AnalyticsBootstrap>();
    ln::Types::Register<LevelPointTracker>();
}

}  // namespace game
