// Registers the rewarded-video glue's component types by name.
#pragma once

namespace game {
void RegisterServicesTypes();
}
