// The hit resolver of the arena's attack animations, on the animator's object of the warrior and
// of each wave enemy. Each operation is an animation event at a strike frame: it overlaps a shape
// at one of the attack points on attackLayer (what this attacker hits) and deals the rolled damage
// to every Stat it finds, with blood, the warrior's sword spark and a damage number at each.
//
//   SetColliderDamage            circle radiusAttack at attackPoint1, full damage (shakes on a hit)
//   SetColliderFinalAir          box boxFinalAirAttack at attackPoint1, half, knocks down
//   SetColliderDamageFall        circle at attackPoint1, a fifth, knocks down
//   SetColliderDashDamage        circle at attackPoint1, full, knocks down
//   PushUpEnemy                  circle at attackPoint1, full, then launches every one hit
//   SetColliderSkill1AtPos1/2/3  circle at attackPoint1/2/3, double, knocks down
//   SetColliderSkill2            circle radiusSkillAttack at attackPointSkill2, full
//   SetColliderFinalDashSkill2   box boxAttackSkill2FinalDash at dashAttackPoint, full, knocks down
//
// A roll (CaculateDamageCrit) doubles the damage with the chance critRate, then varies it by
// 0.8..1.2; a number above 1.5 x damage shows as a crit. Dead targets are hit too.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace ln {
class Collider2D;
}

namespace game {

class DoFreeze;

class AnimAttack : public ln::Behaviour {
    LN_TYPE(AnimAttack, ln::Behaviour)

public:
    int damage = 1;
    ln::Ref<ln::Transform> attackPoint1, attackPoint2, attackPoint3, attackPointSkill2, dashAttackPoint;
    float radiusAttack = 0.0f;
    float radiusSkillAttack = 0.0f;
    ln::Vec2 boxFinalAirAttack;
    ln::Vec2 boxAttackSkill2FinalDash;
    ln::LayerMask attackLayer;  // what this attacker hits
    float critRate = 0.2f;      // chance of a double roll
    bool isPlayer = false;      // own object tagged "Player" (set at Awake)
    ln::Ref<DoFreeze> doFreeze;

    void Awake() override;

    void SetColliderDamage();
    void SetColliderFinalAir();
    void SetColliderDamageFall();
    void SetColliderDashDamage();
    void PushUpEnemy();
    void SetColliderSkill1AtPos1();
    void SetColliderSkill1AtPos2();
    void SetColliderSkill1AtPos3();
    void SetColliderSkill2();
    void SetColliderFinalDashSkill2();
    void SetDamage(int value) { damage = value; }

    // The roll of one hit: doubled with the chance critRate, then a whole number between 0.8 x
    // and 1.2 x that.
    int CaculateDamageCrit(int baseDamage) const;
    // For every collider hit: a roll, times percent (whole part), the hit effects and the damage
    // to its Stat. The hits are those of the last overlap (hits_).
    void DoDamage(int count, bool enemyFall, float percent);
    // Blood (and the sword's spark for the warrior) and the damage number at a hit point.
    void SpawnHitEffects(ln::Vec3 h, int dealt) const;

private:
    int OverlapCircle(const ln::Transform* at, float radius);
    int OverlapBox(const ln::Transform* at, ln::Vec2 size);
    void Shake() const;

    std::vector<ln::Collider2D*> hits_;
};

}  // namespace game
