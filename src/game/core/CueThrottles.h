// How the level-run controller keeps its cues from piling up: the game times before which no
// voice line, impale or slash sound plays again, and the last random picks (so a shout or a
// checkpoint voice does not repeat at once). Registered on the controller under these names.
#pragma once

namespace game {

struct CueThrottles {
    float timeToTalk = 0.0f;       // no voice line before this time
    float timeToEnemyXien = 0.0f;  // no impale sound before this time
    float timeToEnemyChem = 0.0f;  // no slash sound before this time
    int ra1 = 0, ra2 = 0;          // the last two jump shouts played
    int ra = 0, ran = 0;           // last picks
    int rand1 = 0, rand2 = 0, rand = 0;  // checkpoint voice picks
};

}  // namespace game
