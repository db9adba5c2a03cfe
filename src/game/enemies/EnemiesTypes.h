// Registers the soldiers' component types by name.
#pragma once

namespace game {
void RegisterEnemiesTypes();
}
