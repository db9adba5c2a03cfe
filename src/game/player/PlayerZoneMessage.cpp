/*
 * Turns a physics trigger contact into one by-name message to the object that entered. The
 * message, its argument and the one-shot option are all data, so a new kind of zone needs no new
 * code as long as the receiver knows the name.
 */
#include "game/player/PlayerZoneMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"

namespace game {

LN_DEFINE_TYPE(PlayerZoneMessage)

void PlayerZoneMessage::Describe(ln::TypeBuilder<PlayerZoneMessage>& t) {
    t.Field("message", &PlayerZoneMessage::message)
        .Field("argument", &PlayerZoneMessage::argument)
        .Field("once", &PlayerZoneMessage::once);
}

void PlayerZoneMessage::OnTriggerEnter2D(ln::Collider2D& other) {
    ln::GameObject& target = other.gameObject();
    // A collider with another tag, or a zone with no message, returns before fired_ is set, so it
    // does not use up a one-shot zone.
    if (!target.CompareTag("Player") || message.empty() || (once && fired_)) return;
    // Set before sending, so a one-shot zone already counts as used if the message leads back
    // here. Without once the flag is set but has no effect.
    fired_ = true;
    ln::MessageArg arg;
    // For ZoneArgument::None, arg stays as it was default-constructed.
    if (argument == ZoneArgument::Zone) arg = ln::Ref<ln::GameObject>(&gameObject());
    else if (argument == ZoneArgument::Position) arg = transform().position();
    ln::SendMessage(&target, message, arg);
}

}  // namespace game
