#include "game/core/MessageNames.h"
#include "game/traps/gates/CongChao.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(CongChao)

void CongChao::Describe(ln::TypeBuilder<CongChao>& t) {
    t.Field("AudioFinish", &CongChao::AudioFinish)
        .Field("kieu", &CongChao::kieu)
        .Field("portal", &CongChao::portal)
        .Field("sended", &CongChao::sended);
}

void CongChao::OnTriggerEnter2D(ln::Collider2D& other) {
    if (sended || !other.CompareTag("Player")) return;
    // Only the ninja's body answers the gate's message: a part of him that carries his tag (a
    // sensor reaching ahead of him) leaves the gate for the body that follows it.
    if (!other.gameObject().GetComponent<NinjaMovementScript>()) return;
    const ln::MessageName* message = &msg::CongFinish;
    if (kieu == kieucong::bai1) {
        message = &msg::CongBai1;
    } else if (kieu == kieucong::portal) {
        message = &msg::CongPortal;
        if (ln::Transform* p = portal.get()) p->gameObject().SetActive(true);
    }
    ln::SendMessage(&other.gameObject(), *message, ln::Ref<ln::GameObject>(&gameObject()),
                    ln::SendMessageOptions::RequireReceiver);
    sended = true;
    if (ln::AudioSource* sound = AudioFinish.get()) sound->Play();
}

}  // namespace game
