// The component types of the challenge wave mode, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/challenge/AnimAttack.h"
#include "game/challenge/BulletMove.h"
#include "game/challenge/CameraFollowTarget2.h"
#include "game/challenge/CharacterController2D.h"
#include "game/challenge/DamagePopup.h"
#include "game/challenge/DoFreeze.h"
#include "game/challenge/EffectAnimCombo.h"
#include "game/challenge/Enemy.h"
#include "game/challenge/GenericObject.h"
#include "game/challenge/GuardSummon.h"
#include "game/challenge/HurtFlashEffect.h"
#include "game/challenge/LoadLevelBtn.h"
#include "game/challenge/LoadLevelUI.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/Player.h"
#include "game/challenge/StateManager.h"
#include "game/challenge/Stat.h"
#include "game/challenge/UIInGame.h"

namespace game {

void RegisterChallengeTypes() {
    // The tagged object pool and the pooled object that returns itself.
    ln::Types::Register<MyPooler::ObjectPooler>();
    ln::Types::Register<GenericObject>();
    // The wave director, the HUD and the level picker.
    ln::Types::Register<StateManager>();
    ln::Types::Register<UIInGame>();
    ln::Types::Register<LoadLevelBtn>();
    ln::Types::Register<LoadLevelUI>();
    // The warrior, his body and the relays his animations call.
    ln::Types::Register<Stat>();
    ln::Types::Register<Player>();
    ln::Types::Register<CharacterController2D>();
    ln::Types::Register<AnimAttack>();
    ln::Types::Register<EffectAnimCombo>();
    ln::Types::Register<DoFreeze>();
    // The wave enemies, the guard and its bullets, damage numbers, the camera, the hurt flash.
    ln::Types::Register<Enemy>();
    ln::Types::Register<GuardSummon>();
    ln::Types::Register<BulletMove>();
    ln::Types::Register<DamagePopup>();
    ln::Types::Register<CameraFollowTarget2>();
    ln::Types::Register<HurtFlashEffect>();
}

}  // namespace game
