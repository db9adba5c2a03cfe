// Small operations shared by the level run, the lobby and the shops.
#pragma once

namespace ln {
class Transform;
}

namespace game {

struct CommonFunctions {
    // A button's pulse: up to 1.05 in 0.05 s, then back to 1 in 0.1 s.
    static void ScaleUpDown(ln::Transform& t);
};

}  // namespace game
