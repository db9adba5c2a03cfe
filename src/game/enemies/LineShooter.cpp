/*
 * Runs a shooter as a cycle held in two flags, waiting and alive. Update casts the guard ray only
 * while both are set; meeting the player clears waiting and calls Spotted, and WaitCoolDown sets
 * it again. A shot must therefore end in CoolDown, or the shooter stops watching its line. Once
 * die has cleared alive, a cool-down that finishes later does not restart the watch.
 */
#include "game/enemies/LineShooter.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyLinks.h"

namespace game {

LN_DEFINE_TYPE(LineShooter)

// Each class registers the fields it has.
void LineShooter::Describe(ln::TypeBuilder<LineShooter>&) {}

LineShooter::~LineShooter() = default;

void LineShooter::Start() {
    waiting = true;
    alive = true;
    const ln::Transform* a = startPoint.get();
    const ln::Transform* b = endPoint.get();
    // With either point missing dir keeps its earlier value. It is not scaled to unit length here:
    // points at (2, 1) and (6, 1) give (4, 0).
    if (a && b) {
        const ln::Vec3 d = b->position() - a->position();
        dir = {d.x, d.y};
    }
    SetUp();
}

void LineShooter::Update() {
    if (!alive || !waiting) return;
    if (!enemy::IsPlayer(GuardRay())) return;
    // Cleared before Spotted so that the next frame does not spot him again during the same shot.
    waiting = false;
    Spotted();
}

ln::Routine LineShooter::WaitCoolDown() {
    co_await ln::WaitForSeconds(cooldown);
    waiting = true;
}

void LineShooter::die() {
    if (!alive) return;
    alive = false;
    PlaySound(dieA);
    if (ln::Transform* blood = maufun.get()) blood->gameObject().SetActive(true);
    SetTrigger("die");
    if (ln::BoxCollider2D* box = boxCollider.get()) box->SetEnabled(false);
}

void LineShooter::ReadyToFire() { PlaySound(readyA); }

void LineShooter::Hit(ln::Vec2) { die(); }
void LineShooter::Hit2(ln::Vec2) { die(); }
void LineShooter::DashOver() { die(); }
void LineShooter::Exp() { die(); }

void LineShooter::SetUp() { anim = GetComponent<ln::Animator>(); }

void LineShooter::Spotted() { SetTrigger("ban"); }

ln::RaycastHit2D LineShooter::GuardRay() const {
    const ln::Transform* from = startPoint.get();
    const ln::Vec3 o = from ? from->position() : transform().position();
    return ln::Physics2D::Raycast({o.x, o.y}, dir, maxDistance, layer);
}

void LineShooter::CoolDown() { StartRoutine(WaitCoolDown()); }

void LineShooter::PlaySound(const ln::AudioClip* clip) { enemy::PlayClip(audioS.get(), clip); }

void LineShooter::SetTrigger(const char* name) {
    if (ln::Animator* a = anim.get()) a->SetTrigger(name);
}

}  // namespace game
