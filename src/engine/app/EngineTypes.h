// The table of every engine component type known by name (prefabs, scene files, the console).
#pragma once

namespace ln {
void RegisterEngineTypes();
}
