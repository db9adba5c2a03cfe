// Registers the traps' and level objects' component types by name.
#pragma once

namespace game {
void RegisterTrapsTypes();
}
