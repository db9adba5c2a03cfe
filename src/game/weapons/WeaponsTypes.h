// Registers the throwing weapons' and pools' component types by name.
#pragma once

namespace game {
void RegisterWeaponsTypes();
}
