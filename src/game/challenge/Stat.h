// The hit points of everyone in the challenge arena: the warrior (Player) and the wave enemies
// (Enemy) derive from it. A hit takes hit points and tweens the HP bar; at 0 the owner dies. An
// enemy's floating bar shows for a few seconds after each hit; the warrior's bar is the HUD's.
//
// Hooks, in slot order (each class overrides what it adds):
//   TakeDamage(damage, enemyFall)  a hit of `damage` points; enemyFall: the hit may knock an
//                                  enemy down (or off its feet)
//   PushUpEnemy()                  a launcher hit: nothing for the base
//   Die()                          the hit points ran out
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Stat : public ln::Behaviour {
    LN_TYPE(Stat, ln::Behaviour)

public:
    static constexpr float kHpBarTweenTime = 0.3f;  // seconds the bar takes to follow a hit

    int maxHp = 1;                // full hit points
    int Level = 1;                // designer data the arena does not read
    ln::Ref<ln::Transform> hpBar;  // its x scale shows currenHP / maxHp
    int currenHP = 0;
    bool isDied = false;
    ln::Ref<ln::GameObject> HPObjTurnOffWhenDie;  // an enemy's floating HP bar
    bool isPlayer = false;        // own object tagged "Player" (set at Awake)
    float timeTurnOffHp = 3.0f;   // seconds an enemy's bar stays up after a hit
    float timeCd = 0.0f;          // countdown for hiding it

    void Awake() override;
    // Full hit points; an enemy's bar starts hidden.
    void Start() override;
    // An enemy hides its bar once timeCd runs out.
    void Update() override;

    // The base rule: the points come off; at 0 or less the bar object goes, the points stay at 0
    // and the owner dies. The bar tweens to the new fraction; a living enemy shows its bar.
    virtual void TakeDamage(int damage, bool enemyFall);
    virtual void PushUpEnemy() {}
    virtual void Die();

    // Tweens the bar's x scale to currenHP / maxHP.
    void HpBarScale(float currenHPValue, int maxHP);
    // Shows an enemy's bar for timeTurnOffHp seconds.
    void ShowHPBarWhenHit();
    bool IsEnemyDie() const { return isDied; }

protected:
    // Back to full hit points, alive, bar full (a pooled enemy taken out again).
    void ResetStat();
};

}  // namespace game
