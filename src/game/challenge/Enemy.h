// A wave enemy of the challenge arena (skeleton, king skeleton, spider: one class, three prefabs
// that differ by art, speed, reach and hit points). The wave director takes it from its pool; it
// drops in, waits out its intro, then walks at the warrior and strikes when he is in reach. After
// an attack or a hit reaction it sometimes backs off before closing in again. Knock-downs and
// launches throw it about; 2 s after its death it goes back to its pool.
//
// The object: this behaviour, its Rigidbody2D and collider on the root (tagged "Enemy"); the art
// child (anim) with the Animator, its SpriteRenderer (skeletonAnim, tinted red while hit) and the
// AnimAttack its attack animation calls; checkGround at the feet; the floating HP bar.
// The art is drawn facing right and flipped by its renderer, so an x scale of -1 on the art
// object means facing right (faceRight) and +1 facing left.
//
// EnemyAttack is the hook a kind with its own attack overrides.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/challenge/IPooledObject.h"
#include "game/challenge/Stat.h"

namespace ln {
class Animator;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace ln

namespace game {

enum class EnemyState { intro = 0, moveToPlayer = 1, moveRandom = 2, attack = 3, die = 4 };

class Enemy : public Stat, public MyPooler::IPooledObject {
    LN_TYPE(Enemy, Stat)

public:
    static constexpr float kGroundRadius = 0.7f;     // the ground check circle
    static constexpr float kBackOffReach = 0.2f;     // close enough to the back-off point
    static constexpr float kBackOffMinX = -20.0f, kBackOffMaxX = 10.0f;  // the arena's walls
    static constexpr float kHitTint = 0.15f;         // seconds of red after a hit
    static constexpr float kKnockDownY = -0.27f;     // where a knocked-down enemy lands
    static constexpr float kLaunchY = 2.7f, kLaunchLandY = -0.25f;
    static constexpr float kCorpseTime = 2.0f;       // seconds from death to the pool
    static constexpr float kDeathDrop = -20.0f;      // units/s

    ln::Ref<ln::Animator> anim;
    float animWalkSpeed = 1.0f;
    ln::Ref<ln::Transform> player;
    ln::Ref<ln::Rigidbody2D> rb;
    bool cantFall = false;   // never knocked into the air
    float speed = 0.0f;      // walking speed, units per second
    float currentSpeed = 0.0f;
    bool faceRight = false;
    ln::Vec3 target;         // the back-off point
    ln::Ref<ln::Transform> checkGround;
    ln::LayerMask groundLayer;
    float distanceMoveBack = 2.0f;
    float attackTime = 0.0f;  // seconds an attack lasts
    float runtime = 0.0f;     // timer of the current attack or hit reaction
    bool onGround = true;
    float attackDistance = 0.0f;  // reach that starts an attack
    ln::Ref<ln::ParticleSystem> jumpEffect;
    ln::Ref<ln::SpriteRenderer> skeletonAnim;
    float timeIntro = 1.85f;
    EnemyState enemyState = EnemyState::intro;
    std::string poolTag;  // the pool it goes back to

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // Taken from its pool: alive, full hit points, intro; moving after timeIntro.
    void OnRequestedFromPool() override;
    void DiscardToPool() override;

    void IntroFinish();
    virtual void EnemyAttack();
    void TakeDamage(int damage, bool enemyFall) override;
    void PushUpEnemy() override;
    void Die() override;
    void FaceToPlayer();
    void EnemyMove();
    void MoveBack();
    void CheckIsOnGround();
    void TimmerResetStateMove();

private:
    ln::Routine BackToPool();
    void KillBodyTweens();
    void SetGravity(float scale);
    // The art's x scale; positive while it faces left.
    float ArtScaleX() const;

    float tint_ = 0.0f;  // seconds of red left
    std::vector<ln::Collider2D*> groundHits_;
};

}  // namespace game
