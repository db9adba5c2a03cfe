// The component types of the melee soldiers and their animation relays, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/enemies/CauGaiAnimator.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyBase.h"
#include "game/enemies/LinhCamKiem.h"
#include "game/enemies/LinhCamKiemAnimation.h"
#include "game/enemies/LinhCauGai.h"
#include "game/enemies/LinhDash.h"
#include "game/enemies/LinhDashAnimator.h"
#include "game/enemies/LinhGacKG.h"
#include "game/enemies/LinhGacKGAnimator.h"
#include "game/enemies/LinhGacKK.h"
#include "game/enemies/LinhGai.h"
#include "game/enemies/LinhGaiShield.h"
#include "game/enemies/WolfEnemy.h"

namespace game {

void RegisterEnemiesTypes() {
    // Soldiers (EnemyBase is abstract: it names the family in tables, nothing is made of it).
    ln::Types::Register<EnemyBase>();
    ln::Types::Register<WolfEnemy>();
    ln::Types::Register<LinhGacKG>();
    ln::Types::Register<LinhCamKiem>();
    ln::Types::Register<LinhDash>();
    ln::Types::Register<LinhGacKK>();
    ln::Types::Register<LinhGai>();
    ln::Types::Register<LinhGaiShield>();
    ln::Types::Register<LinhCauGai>();
    // Strike-event relays on the animation children.
    ln::Types::Register<EnemyAnimator>();
    ln::Types::Register<LinhGacKGAnimator>();
    ln::Types::Register<LinhCamKiemAnimation>();
    ln::Types::Register<LinhDashAnimator>();
    ln::Types::Register<CauGaiAnimator>();
}

}  // namespace game
