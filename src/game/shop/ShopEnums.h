// The states the shop screens show: an item shop's choice button, the hero screen's buttons and an
// upgrade tree's selected node.
#pragma once

namespace game {

// The choice button of the shuriken and disguise shops.
enum class StateFiTieu {
    purchased = 0,  // owned, not equipped: "USE"
    used = 1,       // equipped: "USED"
    not_money = 2,  // not owned and the wallet is short: "BUY" in red
    buy = 3,        // not owned and affordable: "BUY"
};

// Which of the hero screen's three buttons is shown.
enum class StateHero {
    PURCHASED = 0,  // the use button
    USED = 1,       // the used button
    BUY = 2,        // the buy button with the price
};

// The selected node of an upgrade tree.
enum class StarTreeUp {
    okUpDc = 0,     // the next node, and both prices are met
    thieuTien = 1,  // the next node, but the wallet is short
    upRoi = 2,      // bought already, or not the next one
};

}  // namespace game
