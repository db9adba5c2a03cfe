// Small operations shared by the level run, the lobby and the shops.
#pragma once

#include <string>

namespace ln {
class Transform;
}

namespace game {

struct CommonFunctions {
    // A button's pulse: up to 1.05 in 0.05 s, then back to 1 in 0.1 s.
    static void ScaleUpDown(ln::Transform& t);
    // Loads a scene by name at the end of the frame. A way out to a scene this build does not
    // have (the lobby, the level map) would leave the player on a loading panel or a result
    // screen for good: the start scene opens instead, with the reason in the log.
    static void LoadScene(const std::string& scene);
};

}  // namespace game
