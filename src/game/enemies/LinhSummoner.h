// The summoner: a soldier that stands in place and conjures spiked flying minions (LinhCauGai).
// Awake (within 35 units of the ninja along x) and while the ninja is not disguised it faces him
// and, whenever fewer than maxMinionCount of its minions live, starts a summoning ("Attack") and
// then rests attackingTime + summonCoolDown seconds. The summoning frame ("AnimEventAttack",
// relayed by SummonerAnimator) makes 3 or 4 copies of CauGaiTemplate around startPoint, stopping
// at maxMinionCount; each minion's death frees its place (MinionDie). It never walks: it has the
// soldiers' record, markers included, but no patrol, sighting ray or line of sight.
//
// Hit: the critical roll, else hit points (a hit it survives only costs a point); Hit2, DashOver
// and Exp kill as for any soldier. Dead, it stays where it stood and is removed 3 s later; it
// reports no kill.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhSummoner : public MarkerSoldier {
    LN_TYPE(LinhSummoner, MarkerSoldier)

public:
    // The minions of one summoning: RangeInclusive(kLeastPerSummon, kMostPerSummon).
    static constexpr int kLeastPerSummon = 3;
    static constexpr int kMostPerSummon = 4;
    // Minions appear this far around startPoint: x within +-2, y within +-1.
    static constexpr float kSpreadX = 2.0f;
    static constexpr float kSpreadY = 1.0f;

    float summonCoolDown = 5.0f;              // added to attackingTime after each summoning
    ln::Ref<ln::Transform> CauGaiTemplate;    // the minion copied (an inactive LinhCauGai)
    int minionCount = 0;                      // its minions alive
    int maxMinionCount = 5;

    // Set-up: the ninja, the level run and its crit; the ninja is the target; faces right.
    void Start() override;
    void FixedUpdate() override;

    // Starts a summoning and its rest.
    void Attack();
    // AttackCoolDown: waits attackingTime + summonCoolDown, then clears attacking.
    ln::Routine AttackCoolDown();
    // The summoning frame.
    void AnimEventAttack();
    // One of its minions died: minionCount - 1, kept within 0 .. maxMinionCount.
    void MinionDie();

    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { Attack(); }
};

}  // namespace game
