// The serpent's companion soul: a homing enemy (wakes within AwakeDistance, 20 by default) that
// starts dead and hidden (unless placed alive: EnemyDead false) and lives once something summons it (Summon(p): at p, alive, its hit
// points full, its effect object shown). Alive, it flies at the ninja and stings him when he
// enters its trigger zone; while he is dying it drifts to diePos instead. Each shuriken (Hit) costs
// it a point and the last one kills it; a dash (DashOver) kills it at once with green blood. Dead
// (iDied), it hides out of the arena at (100, 100, 0) and, timeToRespaw seconds later, Respaw asks
// its `boss` to summon it again: the by-name message "Summon" to that object (the serpent answers
// it; nothing happens without a boss). It reports no kill.
#pragma once

#include "game/enemies/HomingEnemy.h"

namespace game {

class OrochiSoul : public HomingEnemy {
    LN_TYPE(OrochiSoul, HomingEnemy)

public:
    static constexpr ln::Vec3 kHiddenAt{100.0f, 100.0f, 0.0f};  // out of the arena

    OrochiSoul() {
        EnemyDead = true;
        AwakeDistance = 20.0f;
    }

    float timeToRespaw = 5.0f;          // seconds from a death to asking for a new summon
    ln::Ref<ln::GameObject> player;     // the ninja's object
    int hp = 10;
    int maxHp = 10;                     // copied from hp at set-up
    ln::Ref<ln::Transform> eff;         // its visible effect object
    ln::Vec3 diePos{3.0f, 4.0f, 0.0f};  // where it drifts while the ninja is dying
    ln::Ref<ln::GameObject> boss;       // who summons it again: the object answering "Summon"

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    void Hit(ln::Vec2 p);
    void DashOver();
    // The death (also when it is dead already: the serpent's death calls it).
    void iDied();
    // Asks the boss for a new summon.
    void Respaw();
    // Revives at p.
    void Summon(ln::Vec3 p);
};

}  // namespace game
