/*
 * Adds the loosing of the arrow to the line shooter: one ray decides the shot, and the cool-down
 * follows whether or not it met the ninja.
 */
#include "game/enemies/BanTen.h"

#include "engine/core/Message.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyLinks.h"
#include "game/enemies/LineShooterFields.h"

namespace game {

LN_DEFINE_TYPE(BanTen)

void BanTen::Describe(ln::TypeBuilder<BanTen>& t) {
    DescribeLineShooter(t);
    t.Field("readyA", &BanTen::readyA).Field("maufun", &BanTen::maufun);
    t.Message("ReadyToFire", &BanTen::ReadyToFire)
        .Message("FireOneShot", &BanTen::FireOneShot)
        .Message("die", &BanTen::die)
        .Message("Hit", &BanTen::Hit);
}

void BanTen::FireOneShot() {
    PlaySound(fireA);
    static const ln::NameId kNinjaDies = ln::InternName("NinjaDies");
    // Cast at the loosing event itself, so where the ninja stood when the bow was drawn does not
    // count.
    const ln::RaycastHit2D hit = GuardRay();
    if (enemy::IsPlayer(hit))
        ln::SendMessage(&hit.collider->gameObject(), kNinjaDies, {}, ln::SendMessageOptions::DontRequireReceiver);
    CoolDown();
}

}  // namespace game
