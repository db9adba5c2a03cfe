// The bomb thrower: a soldier that stands in place and lobs bombs on an arc it aims at the ninja.
// While the ninja is inside its throwing window (beyond its hand, short of the far limit outL, and
// below y 15) it fires "Nem" at most once every nemDelay seconds; the throw animation raises "Nem"
// (relayed by LinhNemBomAnimator) when the bomb leaves the hand. The aim tries launch speeds in
// steps of 0.5 up to 12 along the hand's right axis (gocban degrees above the horizontal, mirrored
// when it faces left) and keeps the first whose predicted landing point reaches the ninja or passes
// outL; the bomb is a copy of quaBomPhai or quaBomTrai (explosives that blow by themselves).
//
// The aim predicts with the world gravity divided by 9 (throwing right) or by 11 (throwing left):
// a bomb template falls true to its aim when its body's gravity scale is 1/9 (quaBomPhai) or 1/11
// (quaBomTrai). `layer` says what the predicted path comes down on (the ground).
//
// Any damage kills it: Hit (with the critical-hit pop-up, always), Hit2, DashOver and Exp (with
// blood). Dead, it reports the kill, shows its blood spurt (maufun, gone 7 s later) and is removed
// 15 s later. It has no physics body: it never moves.
#pragma once

#include "engine/physics/Trajectory2D.h"
#include "game/enemies/Soldier.h"

namespace game {

class LinhNemBom : public Soldier {
    LN_TYPE(LinhNemBom, Soldier)

public:
    // The ninja is never thrown at from this height up.
    static constexpr float kThrowCeiling = 15.0f;
    // How far past the hand (toward the thrower's back) the window ends facing left.
    static constexpr float kHandClearance = 1.0f;
    // The aim's launch speeds: multiples of this, up to the limit (units per second).
    static constexpr float kForceStep = 0.5f;
    static constexpr float kForceLimit = 12.0f;
    // The aim's gravity is the world's divided by these.
    static constexpr float kGravityDivisorRight = 9.0f;
    static constexpr float kGravityDivisorLeft = 11.0f;
    static constexpr float kBloodLifetime = 7.0f;    // seconds the blood spurt shows
    static constexpr float kRemoveAfter = 15.0f;     // seconds from the death to the removal

    // startPoint (the hand), anim, player, PlayerScript, mainEvent, EnemyDead, active and layer
    // are the family's fields.
    ln::Ref<ln::Transform> outL;           // the far limit of the throw; its x becomes xMax
    ln::Ref<ln::Transform> maufun;         // blood spurt shown on death
    bool nhinTrai = true;                  // faces and throws to the left
    float nemDelay = 3.0f;                 // seconds between throws
    ln::Ref<ln::GameObject> quaBomTrai;    // bomb template of a throw to the left
    ln::Ref<ln::GameObject> quaBomPhai;    // bomb template of a throw to the right
    float gocban = 45.0f;                  // throw angle above the horizontal, degrees
    float force = 0.0f;                    // launch speed found by the last aim
    float nemTime = 0.0f;                  // game time of the last throw
    ln::Trajectory2D tp;                   // the aim's predictor, set up at start
    float xMax = 0.0f;                     // x of outL

    void Start() override;
    // The frame tick: the activation window, then a throw when the ninja is in the window.
    void Update() override;

    // The release frame of the throw: aim and let go. NemBom does the same.
    void Nem();
    void NemBom();

    void Hit(ln::Vec2 p);
    void iDied() override;

private:
    // True when the ninja stands where it throws.
    bool NinjaInWindow() const;
};

}  // namespace game
