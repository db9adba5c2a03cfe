// The component types and state behaviours of the bosses, registered by name.
#include "engine/anim/StateBehaviours.h"
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/bosses/Boss2Bullet.h"
#include "game/bosses/BossDracula.h"
#include "game/bosses/BossDraculaBat.h"
#include "game/bosses/BossDraculaHeart.h"
#include "game/bosses/BossDraculaSkill1.h"
#include "game/bosses/BossDragon.h"
#include "game/bosses/BossEventAnimation.h"
#include "game/bosses/BossFlyHandSummon.h"
#include "game/bosses/BossScript.h"
#include "game/bosses/BossWolfEventAnim.h"
#include "game/bosses/BossWolfRun.h"
#include "game/bosses/BossWolfAttackRun.h"
#include "game/bosses/BossWolfScript.h"
#include "game/bosses/BossWoftDelayJumpAttack.h"
#include "game/bosses/Boss_Attack.h"
#include "game/bosses/Boss_DraculaBat_FireSkill.h"
#include "game/bosses/Boss_Dracula_Attack.h"
#include "game/bosses/Boss_Dracula_Attack2.h"
#include "game/bosses/Boss_Dracula_Bat_Main.h"
#include "game/bosses/Boss_Dracula_FlyFast.h"
#include "game/bosses/Boss_Dracula_Intro.h"
#include "game/bosses/Boss_Dracula_Main.h"
#include "game/bosses/Boss_Dracula_Transform.h"
#include "game/bosses/Boss_Fly.h"
#include "game/bosses/Boss_FlyFast.h"
#include "game/bosses/Boss_Fly_Start.h"
#include "game/bosses/Boss_Idle.h"
#include "game/bosses/Boss_Main.h"
#include "game/bosses/Boss_Run.h"
#include "game/bosses/Boss_Shoot.h"
#include "game/bosses/Boss_Summon.h"
#include "game/bosses/Boss_Walk.h"
#include "game/bosses/Boss_Wolf_Jump.h"
#include "game/bosses/Boss_Wolf_JumpAttack.h"
#include "game/bosses/Boss_Wolf_Main.h"
#include "game/bosses/CheckPointBoss.h"
#include "game/bosses/EffectRockAttack.h"
#include "game/bosses/TriggerActive.h"
#include "game/bosses/TriggerBossIntro.h"

namespace game {

// Two registries are filled here. Components go into ln::Types by type alone, while animation
// states go into ln::StateBehaviours together with a string, and that string is the name a state
// is registered under. Renaming a state class therefore leaves its registered name as it was until
// the literal is edited too.
void RegisterBossesTypes() {
    // The boss area's checkpoint, the trigger that wakes a boss and its gate, the wolf's intro zone.
    ln::Types::Register<CheckPointBoss>();
    // TriggerActive reaches its targets only through the by-name message "Active", so it needs no
    // boss type and the same component serves for bosses and gates.
    ln::Types::Register<TriggerActive>();
    // TriggerBossIntro finds its boss by a dynamic_cast to BossIntro. The cast works on the C++
    // type, which is why BossIntro has no entry of its own in this function.
    ln::Types::Register<TriggerBossIntro>();

    // The wolf: its controller, its animation relay, its spike rows and its states.
    ln::Types::Register<BossWolfScript>();
    ln::Types::Register<BossWolfEventAnim>();
    // A component rather than a state: it sits on an object of its own and runs from OnEnable, so
    // switching that object on is enough to start it.
    ln::Types::Register<EffectRockAttack>();
    // From here to the end of the group the calls go to the state registry. The template argument
    // picks the class and the literal gives the name, and the compiler does not check one against
    // the other.
    ln::StateBehaviours::Register<Boss_Wolf_Main>("Boss_Wolf_Main");
    ln::StateBehaviours::Register<BossWolfRun>("BossWolfRun");
    ln::StateBehaviours::Register<BossWolfAttackRun>("BossWolfAttackRun");
    ln::StateBehaviours::Register<Boss_Wolf_Jump>("Boss_Wolf_Jump");
    // The literal repeats the class name letter for letter, "Woft" included. A lookup under any
    // other spelling would ask for a name that is not registered here.
    ln::StateBehaviours::Register<BossWoftDelayJumpAttack>("BossWoftDelayJumpAttack");
    ln::StateBehaviours::Register<Boss_Wolf_JumpAttack>("Boss_Wolf_JumpAttack");

    // The flying boss: its controller, its relay, what it shoots and calls up, its states.
    ln::Types::Register<BossScript>();
    ln::Types::Register<BossEventAnimation>();
    ln::Types::Register<Boss2Bullet>();
    ln::Types::Register<BossFlyHandSummon>();
    ln::Types::Register<BossDragon>();
    // In this group too every literal equals its class name, so a new state should keep to the
    // same pattern.
    ln::StateBehaviours::Register<Boss_Fly_Start>("Boss_Fly_Start");
    ln::StateBehaviours::Register<Boss_Main>("Boss_Main");
    ln::StateBehaviours::Register<Boss_Fly>("Boss_Fly");
    ln::StateBehaviours::Register<Boss_FlyFast>("Boss_FlyFast");
    ln::StateBehaviours::Register<Boss_Shoot>("Boss_Shoot");
    ln::StateBehaviours::Register<Boss_Summon>("Boss_Summon");
    ln::StateBehaviours::Register<Boss_Walk>("Boss_Walk");
    ln::StateBehaviours::Register<Boss_Run>("Boss_Run");
    ln::StateBehaviours::Register<Boss_Attack>("Boss_Attack");
    ln::StateBehaviours::Register<Boss_Idle>("Boss_Idle");

    // The vampire: its controller, its heart, what it raises and sends, the states of both forms.
    ln::Types::Register<BossDracula>();
    ln::Types::Register<BossDraculaHeart>();
    ln::Types::Register<BossDraculaSkill1>();
    ln::Types::Register<BossDraculaBat>();
    ln::StateBehaviours::Register<Boss_Dracula_Intro>("Boss_Dracula_Intro");
    ln::StateBehaviours::Register<Boss_Dracula_Main>("Boss_Dracula_Main");
    ln::StateBehaviours::Register<Boss_Dracula_Attack>("Boss_Dracula_Attack");
    ln::StateBehaviours::Register<Boss_Dracula_Attack2>("Boss_Dracula_Attack2");
    ln::StateBehaviours::Register<Boss_Dracula_Transform>("Boss_Dracula_Transform");
    // The underscores differ between Boss_Dracula_Bat_Main and Boss_DraculaBat_FireSkill. Both
    // strings follow their class exactly, so copy them rather than retype them.
    ln::StateBehaviours::Register<Boss_Dracula_Bat_Main>("Boss_Dracula_Bat_Main");
    ln::StateBehaviours::Register<Boss_Dracula_FlyFast>("Boss_Dracula_FlyFast");
    ln::StateBehaviours::Register<Boss_DraculaBat_FireSkill>("Boss_DraculaBat_FireSkill");
}

}  // namespace game
