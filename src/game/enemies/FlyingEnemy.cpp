/*
 * Builds a flying enemy on the homing steps: it chases, mirrors its sprite and can be stomped.
 * Each physics tick clears the velocity, moves and turns the flyer while Chasing holds, then
 * passes both state flags to the animator. A stomp sets EnemyDead at once, which ends the chase
 * and makes later touches harmless, and iDied finishes the death after a short delay.
 */
#include "game/enemies/FlyingEnemy.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/EnemyLinks.h"

namespace game {

LN_DEFINE_TYPE(FlyingEnemy)

void FlyingEnemy::Describe(ln::TypeBuilder<FlyingEnemy>&) {}

FlyingEnemy::~FlyingEnemy() = default;

void FlyingEnemy::Start() {
    FindLevelObjects();
    if (KeepsPlayerObject()) player = enemy::FindNinjaObject();
    // Recorded before Face, which builds the mirrored x from it: a recorded x of 1 gives -1 for
    // left and 1 for right.
    if (ln::GameObject* sprite = MySpriteOBJ.get()) MySpriteOriginalScale = sprite->transform().localScale();
    Face(false);
    SetTrail(0.0f);
}

void FlyingEnemy::FixedUpdate() {
    ZeroVelocity();
    if (Chasing()) {
        const ln::Vec3 ninja = NinjaPosition();
        MoveToward(ninja);
        const float x = position().x;
        // With equal x neither branch runs, so the sprite keeps its facing.
        if (FacingRight() && x > ninja.x) Face(false);
        else if (!FacingRight() && x < ninja.x) Face(true);
    }
    if (ln::Animator* a = AnimatorController.get()) {
        a->SetBool("Awake", EnemyAwake);
        a->SetBool("Dead", EnemyDead);
    }
}

void FlyingEnemy::OnCollisionEnter2D(const ln::Collision2D& collision) {
    if (EnemyDead || !collision.collider || !collision.collider->CompareTag("Player")) return;
    // With no contacts the normal is zero and the touch counts as a sting. A normal of (0, -1) is
    // a stomp, while (0.9, -0.3) is not, because -0.3 lies above -0.35.
    const ln::Vec2 n = collision.contacts.empty() ? ln::Vec2{} : collision.contacts.front().normal;
    if (!(-1.0f < n.x && n.x < 1.0f && n.y < kStompNormalY)) {
        StingOnTouch(*collision.collider);
        return;
    }
    if (ln::AudioSource* cry = EnemyDiesAudio.get()) cry->Play();
    SetTrail(0.0f);
    if (ln::Rigidbody2D* ninja = collision.rigidbody) ninja->AddForce({0.0f, kStompLift});
    if (ln::Rigidbody2D* own = body_.get()) own->AddForce({0.0f, kStompPush});
    EnemyDead = true;
    Invoke("iDied", kDeathDelay);
}

void FlyingEnemy::iDied() {
    ReportKill();
    Split();
    ln::Destroy(&gameObject());
}

void FlyingEnemy::SetTrail(float perSecond) {
    if (ln::ParticleSystem* trail = ParticleTrail.get()) trail->rateOverTime = perSecond;
}

bool FlyingEnemy::FacingRight() const {
    const ln::GameObject* sprite = MySpriteOBJ.get();
    return sprite && sprite->transform().localScale().x > 0.0f;
}

void FlyingEnemy::Face(bool right) {
    ln::GameObject* sprite = MySpriteOBJ.get();
    if (!sprite) return;
    const ln::Vec3 s = sprite->transform().localScale();
    sprite->transform().SetLocalScale({right ? MySpriteOriginalScale.x : -MySpriteOriginalScale.x, s.y, 1.0f});
}

}  // namespace game
