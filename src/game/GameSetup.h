// The game's hooks into the application: its component types, its scenes and the scene a run
// starts in, and where a way to a scene this build does not have yet leads instead.
#pragma once

#include <string>

#include "engine/app/Application.h"

namespace game {

// The scene a run opens with when no other is asked for: the boot scene, which opens the opening
// story on the very first launch and the lobby after.
inline constexpr const char* kStartScene = "Boot";

// Where a way to a level or boss arena this build does not have yet (the grove's first two
// levels, the levels after the fifth, the boss arenas) leads instead of leaving the player on a
// loading panel: the first level this build has.
inline constexpr const char* kFallbackScene = "Truc3";

// Loads `scene` at the end of the frame; a scene this build lacks opens kFallbackScene instead and
// says so in the log ("no scene 'BossWolf' in this build; opening Truc3 instead"). Returns the
// scene that will open.
std::string OpenScene(const std::string& scene);

ln::GameHooks GameSetup();

}  // namespace game
