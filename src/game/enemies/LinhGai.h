// The thorn soldier: walks behind a raised spiked shield (a child collider tagged "Trap2" with
// LinhGaiShield, deadly to touch). When it spots the ninja it lowers the shield, stands for a
// second and then charges back and forth across its zone like the lance guard. Its corpse stays
// in the level: the animation and body freeze 2.5 s after the death and the bodyDestroy parts go
// 3 s after it. Its kill gives no reward (NinjaKilledEnemyNoRw).
//
// Shield cycle: HaKhien lowers it (only while up) and NangSauTime raises it (only while down);
// both stop the soldier (speeds 0) and DiTiep gives the editor speeds back 1 s (lowering) or
// 1.2 s (raising) later. Falling asleep raises the shield flag; waking shows it ("Up").
#pragma once

#include <vector>

#include "game/core/AnimatorParams.h"
#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhGai : public MarkerSoldier {
    LN_TYPE(LinhGai, MarkerSoldier)

public:
    static constexpr float kLowerPause = 1.0f;     // after lowering, seconds until DiTiep
    static constexpr float kRaisePause = 1.2f;     // after raising, seconds until DiTiep
    static constexpr float kRaiseDelay = 1.0f;     // NangKhien to NangSauTime, seconds
    static constexpr float kFreezeDelay = 2.5f;    // death to StopAni, seconds

    float speedtg = 0.0f;        // speed saved at set-up
    float speedFollowtg = 0.0f;  // speedFollow saved at set-up
    std::vector<ln::Ref<ln::Transform>> bodyDestroy;  // removed 3 s after the death
    bool up = true;              // the shield is raised

    void Start() override;
    void FixedUpdate() override;

    // The attack step: lower the shield, then charge-through.
    void DiXien();
    // The shield cycle.
    void HaKhien();
    void NangKhien();    // received from the shield when it killed the ninja
    void NangSauTime();
    void DiTiep();
    // Freezes the corpse (state machine off, body frozen).
    void StopAni();

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { DiXien(); }
    void BeforeSleep() override { up = true; }
    void AfterWake() override { SetAnimBool(anim::Up, up); }
};

}  // namespace game
