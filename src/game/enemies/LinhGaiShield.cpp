/*
 * Turns the shield's KilledPlayer message into NangKhien for the soldier's object. It goes by
 * message through a Transform, so this code needs no LinhGai type; an empty reference sends
 * nothing.
 */
#include "game/core/MessageNames.h"
#include "game/enemies/LinhGaiShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(LinhGaiShield)

void LinhGaiShield::Describe(ln::TypeBuilder<LinhGaiShield>& t) {
    t.Field("mainEnemyScript", &LinhGaiShield::mainEnemyScript).Message("KilledPlayer", &LinhGaiShield::KilledPlayer);
}

void LinhGaiShield::KilledPlayer() {
    if (ln::Transform* soldier = mainEnemyScript.get())
        ln::SendMessage(&soldier->gameObject(), msg::NangKhien, {}, ln::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
