// The gate of a boss arena: it opens ("Open") for the ninja as he comes to it. Once a level
// trigger has sent it "Active" it shuts ("Close") and from then on closes again TimeToClose
// seconds after each opening; 2 s after its closing animation ends (the "Closed" event) it is
// armed to open again. A gate never activated opens for the ninja and stays open.
//
// Hooks: Close(), Closed() (animation event at the end of closing), TriggerOn(), Active().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
}

namespace game {

class CongBoss : public ln::Behaviour {
    LN_TYPE(CongBoss, ln::Behaviour)

public:
    static constexpr float kRearm = 2.0f;  // seconds from the end of closing to armed again

    bool open = false;
    ln::Ref<ln::Animator> anim;   // triggers "Open", "Close"
    float TimeToClose = 3.0f;     // seconds an activated gate stays open
    bool active = false;          // activated: it closes again after opening

    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    void Close();
    void Closed();
    void TriggerOn();
    void Active();
};

}  // namespace game
