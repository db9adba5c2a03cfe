#include "game/services/AnalyticsBootstrap.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/Analytics.h"

namespace game {

LN_DEFINE_TYPE(AnalyticsBootstrap)

void AnalyticsBootstrap::Describe(ln::TypeBuilder<AnalyticsBootstrap>&) {}

void AnalyticsBootstrap::Start() {
    ln::Analytics::CheckAndFixDependenciesAsync([](bool ok) {
        // Collection starts whatever the check found (the local service has nothing to fix).
        ln::Analytics::SetAnalyticsCollectionEnabled(true);
        ln::Log::Line(std::string("Analytics initialised") + (ok ? "" : " (its dependency check failed)"));
    });
}

}  // namespace game
