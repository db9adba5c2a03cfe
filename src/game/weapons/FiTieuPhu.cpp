/*
 * Places a blade beside its parent shuriken, holds it for a delay and then flies it until its ray
 * meets something. Each enable rewinds the delay and takes the parent's position once; the ticks
 * do not read the parent again. A tick counts down, probes and then moves, so a blade that is
 * still waiting can already hit and vanish.
 */
#include "game/weapons/FiTieuPhu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/effects/EffectController.h"
#include "game/weapons/FiTieu.h"
#include "game/weapons/ShurikenHit.h"

namespace game {

LN_DEFINE_TYPE(FiTieuPhu)
void FiTieuPhu::Describe(ln::TypeBuilder<FiTieuPhu>& t) {
    t.Field("maxSpeed", &FiTieuPhu::maxSpeed)
        .Field("currentSpeed", &FiTieuPhu::currentSpeed)
        .Field("delay", &FiTieuPhu::delay)
        .Field("timeCD", &FiTieuPhu::timeCD)
        .Field("dir", &FiTieuPhu::dir)
        .Field("layer", &FiTieuPhu::layer)
        .Field("timeToLife", &FiTieuPhu::timeToLife)
        .Field("maxLifeTime", &FiTieuPhu::maxLifeTime)
        .Field("effectScript", &FiTieuPhu::effectScript)
        .Field("distance", &FiTieuPhu::distance)
        .Field("startPosRayCast", &FiTieuPhu::startPosRayCast)
        .Field("offSetPos", &FiTieuPhu::offSetPos)
        .Field("parentFiTieu", &FiTieuPhu::parentFiTieu);
}

void FiTieuPhu::OnEnable() {
    timeCD = delay;
    // Kept for parity with the shuriken; a blade ends with its shuriken, not by its own clock.
    timeToLife = ln::Time::time() + maxLifeTime;
    // A reused blade still has the full speed of its last flight and would otherwise move during
    // the delay.
    if (delay > 0.0f) currentSpeed = 0.0f;
    if (FiTieu* parent = parentFiTieu.get()) {
        const ln::Vec3 p = parent->transform().position();
        // With an x offset of 0.5 a right-flying blade starts 0.5 to the right of its parent and a
        // left-flying one 0.5 to the left.
        const float dx = shuriken::IsLeft(dir) ? -offSetPos.x : offSetPos.x;
        transform().SetPosition({p.x + dx, p.y + offSetPos.y, p.z});
    }
}

void FiTieuPhu::Start() {
    if (ln::GameObject* fx = ln::GameObject::FindWithTag("Effect")) effectScript = fx->GetComponent<EffectController>();
    if (FiTieu* parent = parentFiTieu.get()) dir = parent->GetFiTieuDir();
    if (delay == 0.0f) currentSpeed = maxSpeed;
}

void FiTieuPhu::FixedUpdate() {
    CheckDelay();
    CheckRayCast();
    Move();
}

void FiTieuPhu::CheckDelay() {
    // A delay of 0.05 s with ticks of 0.02 s runs 0.05, 0.03, 0.01, -0.01: three ticks of waiting,
    // and the fourth sets the speed and moves.
    if (timeCD > 0.0f) timeCD -= ln::Time::fixedDeltaTime();
    else currentSpeed = maxSpeed;
}

void FiTieuPhu::Move() {
    // Flight follows the transform's rotation, not dir, so a blade flying left has to be turned by
    // 180 degrees.
    shuriken::TranslateInOwnAxes(transform(), ln::Vec3{1, 0, 0} * (ln::Time::deltaTime() * currentSpeed));
}

bool FiTieuPhu::CheckRayCast() {
    EffectController* fx = effectScript.get();
    if (!fx) return false;
    const ln::Transform& from = startPosRayCast ? *startPosRayCast : transform();
    const ln::RaycastHit2D hit = ln::Physics2D::Raycast(from.position(), dir, distance, layer);
    if (!hit) return false;
    // A blade treats a boss as any enemy (the common row for Boss is the Enemy row).
    const ln::Vec2 push{shuriken::IsLeft(dir) ? -shuriken::kPushForce : shuriken::kPushForce, 0.0f};
    shuriken::ApplyCommonRow(*fx, ShurikenTargetOf(hit.collider->tag()), hit, push);
    gameObject().SetActive(false);
    return true;
}

}  // namespace game
