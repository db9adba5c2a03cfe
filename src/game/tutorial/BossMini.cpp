/*
 * Counts shuriken hits down on hp and passes the boss's death on to tutorialBoss. Hit does the
 * work and Hit2 forwards to it, while EnemyDead makes the damage entry points ignore later
 * strikes.
 */
#include "game/tutorial/BossMini.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/tutorial/TutorialBoss.h"

namespace game {

LN_DEFINE_TYPE(BossMini)

void BossMini::Describe(ln::TypeBuilder<BossMini>& t) {
    t.Field("Gate", &BossMini::Gate).Field("tutorialBoss", &BossMini::tutorialBoss);
}

void BossMini::Hit(ln::Vec2) {
    if (EnemyDead) return;
    ln::Log::Line("hp Boss: " + std::to_string(hp));
    // Covers a boss whose hp was already zero or less before the hit; only this path calls
    // CritCue.
    if (hp <= 0) {
        EnemyDead = true;
        iDied();
        CritCue();
    } else if (hp == 1) {
        // With hp 3, two hits lower it to 1 and the third kills; hp itself stays at 1.
        EnemyDead = true;
        iDied();
    } else {
        --hp;
        ReversePatrol();
    }
}

void BossMini::Hit2(ln::Vec2 p) { Hit(p); }

// A dash does the boss no harm: blood only.
void BossMini::DashOver() {
    if (!EnemyDead) Blood();
}

void BossMini::iDied() {
    EnemyBase::iDied();
    // Runs after the base death; with no tutorialBoss set, nothing more happens.
    if (TutorialBoss* t = tutorialBoss.get()) t->StartTutorial();
}

}  // namespace game
