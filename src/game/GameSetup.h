// The game's hooks into the application: its component types, its scenes and the scene a run
// starts in.
#pragma once

#include "engine/app/Application.h"

namespace game {

ln::GameHooks GameSetup();

}  // namespace game
