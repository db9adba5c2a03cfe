// The spiked minion a summoner calls up: it has no markers and no patrol. Awake, it flies
// straight at the ninja (in x and y) and swings when he is within reach, striking on the
// "Attack" event of its animation (relayed by CauGaiAnimator) with the cue EnemyChemK. It hangs
// still while the ninja is disguised, and flies home (runPoint) while he is dying, after a single
// 0.5 s pause. Dead, it drops to the ground on its corpse collider and frees a place in its
// summoner's count.
#pragma once

#include "game/enemies/Soldier.h"

namespace ln {
class Collider2D;
}

namespace game {

class LinhCauGai : public Soldier {
    LN_TYPE(LinhCauGai, Soldier)

public:
    static constexpr float kCorpseGravity = 4.0f;

    ln::Vec3 runPoint{};                      // its position at set-up: home
    ln::Ref<ln::Collider2D> corpseCollider;   // enabled on death: the corpse rests on it
    // The summoner that spawned it (the object of a LinhSummoner), or none.
    ln::Ref<ln::GameObject> summoner;
    bool dropItem = true;       // the kill is reported to the ninja
    float timedelayRun = 0.5f;  // the pause before it first flies home, seconds

    void Start() override;
    void FixedUpdate() override;

    // The strike frame.
    void Attack();
    // Sets speed and speedFollow (the tutorial slows its minions down).
    void SetSpeed(float sp);

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void BeforeSleep() override { ZeroVelocity(); }
    void AfterWake() override;

private:
    void LeaveSummoner();
};

}  // namespace game
