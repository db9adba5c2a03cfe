// A finish gate. The first time the ninja enters its zone it sends him, by name, the message of
// its kind with the gate's object as the argument ("CongFinish" for baibth, "CongBai1" for bai1,
// "CongPortal" for portal, which first shows its portal), and plays its sound. The ninja's
// handlers walk him through and finish the level (finish kinds 0, 1 and 2).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
class Transform;
}  // namespace ln

namespace game {

// The kind of a finish gate.
enum class kieucong { baibth = 0, bai1 = 1, portal = 2 };

class CongChao : public ln::Behaviour {
    LN_TYPE(CongChao, ln::Behaviour)

public:
    ln::Ref<ln::AudioSource> AudioFinish;  // the gate's sound
    kieucong kieu = kieucong::baibth;       // the gate's kind
    ln::Ref<ln::Transform> portal;         // shown by a portal gate
    bool sended = false;                   // the gate has fired

    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
