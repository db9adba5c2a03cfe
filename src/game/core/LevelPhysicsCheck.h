// What every level of the game asks of its physics settings (the map properties layerNames and
// ignoreCollisions, docs/levels.md): the game's four layers under their names (8 "Player", 9
// "Enemy", 10 "Ground", 17 "Disguise"), soldiers that walk through each other and through the
// ninja, in body and in disguise, and ground that holds all of them. A level without them plays
// wrong without any error (soldiers shove the ninja, or he stands on their heads): the level tests
// run this on every level of the game.
#pragma once

#include <string>

namespace game {

// "" when the running level's settings are as above; otherwise every fault, joined by "; ", e.g.
//   "layer 9 is not named 'Enemy' (layerNames must be \"8:Player, 9:Enemy, 10:Ground, 17:Disguise\")"
std::string CheckLevelPhysics();

}  // namespace game
