#include "game/core/MessageNames.h"
#include "game/traps/gates/ConPortal.h"

#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(ConPortal)

void ConPortal::Describe(ln::TypeBuilder<ConPortal>& t) {
    t.Field("AudioFinish", &ConPortal::AudioFinish)
        .Field("samsetClip", &ConPortal::samsetClip)
        .Field("samset", &ConPortal::samset)
        .Field("portal", &ConPortal::portal)
        .Field("sended", &ConPortal::sended)
        .Routine("P", &ConPortal::P);
}

void ConPortal::OnTriggerEnter2D(ln::Collider2D& other) {
    if (sended || !other.CompareTag("Player")) return;
    // Only the ninja's body answers the gate's message: a part of him that carries his tag (a
    // sensor reaching ahead of him) leaves the gate for the body that follows it.
    if (!other.gameObject().GetComponent<NinjaMovementScript>()) return;
    if (ln::Transform* strike = samset.get()) strike->gameObject().SetActive(true);
    ln::SendMessage(&other.gameObject(), msg::CongPortal, ln::Ref<ln::GameObject>(&gameObject()),
                    ln::SendMessageOptions::RequireReceiver);
    sended = true;
    if (ln::AudioSource* sound = AudioFinish.get()) sound->Play();
    StartRoutine(P());
}

ln::Routine ConPortal::P() {
    co_await ln::WaitForSeconds(kOpenDelay);
    if (ln::Transform* p = portal.get()) p->gameObject().SetActive(true);
    if (ln::AudioSource* sound = AudioFinish.get()) {
        sound->clip = samsetClip;
        sound->Play();
    }
}

}  // namespace game
