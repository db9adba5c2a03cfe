// The engine's showcase scene "Sandbox" (the default scene until the game registers its own):
// sprites from the shipped atlases (parallax backgrounds, heroes mirrored by scale and by flip,
// rotated and tinted items), world text, shapes, and a HUD canvas with rich text, an "N0" coin
// counter, a button, an act-on-press button, a slider, a toggle, a joystick, fill gauges and a
// pause panel. SandboxController moves the ninja with the actions and the joystick and counts what
// the UI does, so console tests, replays and screenshots have a state to look at.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace ln {

class Joystick;
class Text;

class SandboxController : public Behaviour {
    LN_TYPE(SandboxController, Behaviour)

public:
    float speed = 3.0f;      // units per second
    int clicks = 0;          // Button_Play clicks
    int jumps = 0;           // jump presses (action or Button_Jump)
    long long coins = 0;     // shown "N0" in CoinText
    float volume = 0.5f;     // AudioSlider's value
    bool musicOn = true;     // MusicToggle's state
    int pauses = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Messages (by name, also from the UI's persistent calls and the console).
    void OnPlayClicked();
    void Jump();
    void AddCoins(int amount);
    void OnVolume(float v);
    void OnMusic(bool on);
    void Pause();
    void Resume();

private:
    int jumpListener_ = 0;
    Ref<GameObject> ninja_;
    Ref<Joystick> joystick_;
    Ref<Text> coinText_;
};

// Builds the "Sandbox" scene (registered by the application).
bool BuildSandboxScene(Scene& scene, std::string& err);

}  // namespace ln
