// What a level run counts, as the level-run controller keeps it: the lives left, the wallet
// (coins and diamonds, saved on a death, a checkpoint return or the finish), the scrolls of this
// level, and the deaths. Registered on the controller under these names.
#pragma once

#include <string>

namespace game {

struct RunCounters {
    int Life = 0;           // lives left in this run
    int coin = 0;           // the wallet's coins, run pick-ups included
    int dM = 0;             // the wallet's diamonds
    int oldScroll = 0;      // scrolls of this level collected in earlier runs ("<level>Scroll")
    int newScroll = 0;      // scrolls picked up in this run
    std::string scrollKey;  // the profile key of this level's scrolls
    int chet = 0;           // deaths, all runs ("Chet")
};

}  // namespace game
