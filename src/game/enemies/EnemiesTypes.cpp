// The component types of the enemies (soldiers, shooters, flyers and the special enemies) and their
// animation relays, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/enemies/BanTen.h"
#include "game/enemies/CauGaiAnimator.h"
#include "game/enemies/DauBiNgo.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyBase.h"
#include "game/enemies/EnemyBayScript.h"
#include "game/enemies/EnemyOnGround.h"
#include "game/enemies/Enemy_FlyA.h"
#include "game/enemies/Enemy_FlyBoss.h"
#include "game/enemies/Enemy_FlyingA.h"
#include "game/enemies/FlyingEnemy.h"
#include "game/enemies/HomingEnemy.h"
#include "game/enemies/LineShooter.h"
#include "game/enemies/LinhCamKiem.h"
#include "game/enemies/LinhCamKiemAnimation.h"
#include "game/enemies/LinhCauGai.h"
#include "game/enemies/LinhDash.h"
#include "game/enemies/LinhDashAnimator.h"
#include "game/enemies/LinhGacKG.h"
#include "game/enemies/LinhGacKGAnimator.h"
#include "game/enemies/LinhGacKK.h"
#include "game/enemies/LinhGacSung.h"
#include "game/enemies/LinhGacSungAnimation.h"
#include "game/enemies/LinhGai.h"
#include "game/enemies/LinhGaiShield.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/LinhNemBomAnimator.h"
#include "game/enemies/LinhSummoner.h"
#include "game/enemies/OngDan.h"
#include "game/enemies/OrochiSoul.h"
#include "game/enemies/Sniper.h"
#include "game/enemies/SniperAnimation.h"
#include "game/enemies/SniperV2.h"
#include "game/enemies/SummonerAnimator.h"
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
    ln::Types::Register<LinhGacSung>();
    ln::Types::Register<LinhNemBom>();
    ln::Types::Register<LinhSummoner>();
    // Line shooters (LineShooter is abstract: the family's base).
    ln::Types::Register<LineShooter>();
    ln::Types::Register<Sniper>();
    ln::Types::Register<SniperV2>();
    ln::Types::Register<BanTen>();
    // Flying and special enemies (HomingEnemy and FlyingEnemy are abstract: the families' bases).
    ln::Types::Register<HomingEnemy>();
    ln::Types::Register<FlyingEnemy>();
    ln::Types::Register<Enemy_FlyA>();
    ln::Types::Register<Enemy_FlyingA>();
    ln::Types::Register<Enemy_FlyBoss>();
    ln::Types::Register<OngDan>();
    ln::Types::Register<OrochiSoul>();
    ln::Types::Register<EnemyOnGround>();
    ln::Types::Register<EnemyBayScript>();
    ln::Types::Register<DauBiNgo>();
    // Strike-event relays on the animation children.
    ln::Types::Register<EnemyAnimator>();
    ln::Types::Register<LinhGacKGAnimator>();
    ln::Types::Register<LinhCamKiemAnimation>();
    ln::Types::Register<LinhDashAnimator>();
    ln::Types::Register<CauGaiAnimator>();
    ln::Types::Register<LinhGacSungAnimation>();
    ln::Types::Register<LinhNemBomAnimator>();
    ln::Types::Register<SummonerAnimator>();
    ln::Types::Register<SniperAnimation>();
}

}  // namespace game
