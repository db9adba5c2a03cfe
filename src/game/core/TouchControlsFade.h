// How the on-screen touch controls show over the play. At rest each button is see-through (its
// own opacity: the CanvasGroup's alpha in the HUD prefab, or what the player chose on the
// controls screen), so the ground ahead, its pits, soldiers and pickups read through the lower
// corners; a finger on a button shows it whole until it lifts. While the player plays with the
// keyboard or a gamepad the buttons fade further, to `fadedAlpha` over `fadeSeconds`, and a
// click or a touch on the screen brings them back at once. While a board covers the play (pause,
// settings, revival, game over, finish, the notices) the control panels are put away: not drawn,
// and taking no finger, so only the board answers.
//
// The controls stay where they are and keep working (their gauges and prices still show, faintly);
// which panels are shown stays with the level-run controller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class TouchControlsFade : public ln::Behaviour {
    LN_TYPE(TouchControlsFade, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::CanvasGroup>> groups;   // the control panels, put away under a board
    std::vector<ln::Ref<ln::CanvasGroup>> buttons;  // one on each button: its opacity
    std::vector<ln::Ref<ln::GameObject>> boards;    // the panels that cover the play
    float fadedAlpha = 0.3f;                        // a button's alpha at most while keys or a gamepad are in use
    float fadeSeconds = 0.25f;                      // real time from full to faded

    // The player's opacity for a button (by its object's name), clamped to 0.15 .. 1; a negative
    // one goes back to the HUD's. False when no button has that name.
    bool SetButtonOpacity(const std::string& button, float alpha);
    // The button's opacity at rest: the player's, else the HUD's own.
    float ButtonOpacity(const std::string& button) const;
    // Back to the HUD's own opacity for every button.
    void ResetOpacities();
    static constexpr float kMinOpacity = 0.15f;

    void Awake() override;
    void Update() override;

private:
    void Remember();
    struct Rest {
        std::string name;
        float hud = 1.0f;     // as the prefab has it
        float player = -1.0f; // the player's choice; < 0: none
    };
    std::vector<Rest> rest_;  // parallel to buttons
    bool faded_ = false;      // keys or a gamepad were used last
};

}  // namespace game
