// The game's hooks into the application: its component types, its scenes and the scene a run
// starts in.
#pragma once

#include "engine/app/Application.h"

namespace game {

// The scene a run opens with when no other is asked for. Until the boot scene, the lobby and the
// level map exist, this is the grove's first level, and a way out of a level that leads to a scene
// this build does not have yet comes back here.
inline constexpr const char* kStartScene = "Truc3";

ln::GameHooks GameSetup();

}  // namespace game
