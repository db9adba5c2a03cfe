// A hint zone of the tutorial levels: when the ninja walks into it the game stands still and a
// hint panel shows (the objects of ShowObj come up, those of ActiveObj go away, the pause button
// is hidden) until the player taps the panel's button to go on (Resume), which works only after
// timeFreeze seconds of real time, so a hint is not skipped by a stray touch. Keys and gamepad go
// on with the confirm action (Return, Space, the gamepad's "a") once the hint can be dismissed.
// The profile key G remembers the hint: 0 not seen, 1 dismissed; a dismissed hint never freezes
// the game again, and a hint left without dismissing it (the level quit) shows next time.
//
// Hooks: Resume() (the panel's button). The key "G12" also wakes the crawling spike soldiers under
// ObjCreepCauGai once its hint is over.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class RectTransform;
class Transform;
}  // namespace ln

namespace game {

class GuideTrigger : public ln::Behaviour {
    LN_TYPE(GuideTrigger, ln::Behaviour)

public:
    std::string G;                                  // its profile key
    std::vector<ln::Ref<ln::GameObject>> ShowObj;   // shown with the hint
    std::vector<ln::Ref<ln::GameObject>> HideObj;   // hidden when it is dismissed
    std::vector<ln::Ref<ln::GameObject>> ActiveObj; // hidden with the hint, back when dismissed
    ln::Ref<ln::GameObject> pauseButton;            // the HUD's pause button
    ln::Ref<ln::GameObject> mainBtn;                // the control the hint brings in
    float timeFreeze = 1.0f;                        // real seconds before the hint can be dismissed
    bool action = false;                            // started, or done before
    bool imdone = false;                            // dismissed
    bool canresume = false;                         // the dismiss button works
    float timeToResume = 0.0f;                      // real time from which it works
    ln::Ref<ln::RectTransform> targetObj;           // what the pointing arrow points at
    ln::Ref<ln::RectTransform> arrowUI;             // the pointing arrow
    ln::Ref<ln::RectTransform> grandparent;         // the space the arrow is placed in
    ln::Ref<ln::Transform> ObjCreepCauGai;          // parent of the spike soldiers woken by "G12"

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    void Resume();

private:
    void ActiveLinhCauGai();
    void ActiveArrowGuide(bool on);
};

}  // namespace game
