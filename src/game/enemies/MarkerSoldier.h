// The soldiers that guard a stretch between four markers (every member of the family but the
// flying minion): the zone and height test, the sighting ray and line of sight, the patrol
// (DiTuan), the set-up and physics tick most of them share, the marker soldier's tick from the
// disguise test on, the attack steps the family shares (chase-and-swing, with or without the
// first-sight cue, and charge-through) and the spear strike frame.
//
// Markers: the soldier walks between the x positions of boderInL and boderInR; the ninja is in
// its zone only while his x lies strictly between boderOutL and boderOutR and his y is below 30;
// the chargers run between the outer markers.
#pragma once

#include "game/enemies/Soldier.h"

namespace game {

class MarkerSoldier : public Soldier {
    LN_TYPE(MarkerSoldier, Soldier)

public:
    // The ninja is never spotted at this height or above.
    static constexpr float kZoneTop = 30.0f;
    // A swing starts when the ninja is this much nearer than attackDistance.
    static constexpr float kSwingReach = 0.5f;

    ln::Ref<ln::Transform> boderInL, boderInR;    // inner patrol markers
    ln::Ref<ln::Transform> boderOutL, boderOutR;  // outer markers: the zone
    float watchDistance = 0.0f;                   // length of the sighting ray

    // DiTuan, the patrol step: walk toward the target marker at speed, pick the next marker,
    // face the target.
    void DiTuan();

    // The set-up: the ninja, the level run and its crit; the patrol starts toward boderInL; the
    // sprite's scale is recorded, facing right.
    void Start() override;
    // The tick: the activation window, the velocity zeroed, nothing more when dead, then the
    // marker soldier's tick.
    void FixedUpdate() override;

protected:
    ~MarkerSoldier() override = 0;

    // The variant's attack step while the soldier sees the ninja.
    virtual void AttackStep() = 0;

    // The ninja's x strictly between the outer markers and his y below 30.
    bool PlayerInZone() const;
    // The sighting ray (watchDistance along dir) meets the ninja first: canSeePlayer and "Follow"
    // are set.
    void LookForPlayer();
    // The line from startPoint to the ninja meets him first; a line that meets nothing is blocked.
    bool LineOfSight() const;
    // Drops the chase: "Follow" false and canSeePlayer cleared, when it was set.
    void LoseSight();

    // Steps 5 to 8 of a marker soldier's tick (after the window, the velocity and the dead
    // test): a disguised ninja is ignored, a cool-down stands still, inside the zone the soldier
    // attacks while it sees him (and gives up when the line of sight breaks) or looks for him and
    // patrols; outside it patrols.
    void MarkerTick();

    // Chase-and-swing after the first step (target and cue): run toward the ninja's x at
    // speedFollow, face him, and swing when the ninja is within attackDistance - 0.5 (or within
    // `reach` when given: the gunner fires at its gun's full reach).
    void ChaseAndSwing(float reach = -1.0f);
    // The chase-and-swing attack step whole: the ninja becomes the target, then chase-and-swing.
    void ChaseNinja();
    // The same with the first-sight cue EnemyXienKG before the chase (played once, clearing speak).
    void ChaseNinjaWithCue();
    // The spear strike frame: the attackDistance ray, the cue EnemyChem, then a swing's strike on
    // what the ray met.
    void SpearStrike();
    // Charge-through after the shield and the cue: run to the outer marker at speedFollow, pick
    // the next outer marker, face it, and impale what the full-length ray meets.
    void ChargeThrough();

    // A non-lethal hit's reactions.
    void ReversePatrol();              // a boderInL target becomes boderInR and the reverse
    void TurnToNinjaSide(bool outer);  // the left or right marker on the ninja's side
};

}  // namespace game
