/*
 * Flies an object forward until a raycast meets something or its time runs out, then switches it
 * off. OnEnable sets up each flight anew: the deadline, the children, the starting place and the
 * hold. FixedUpdate then goes through expiry, hit, hold and movement in that order, and the first
 * three each end the tick when they apply.
 */
#include "game/tutorial/FiTieuShopGuide.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics2D.h"

namespace game {

LN_DEFINE_TYPE(FiTieuShopGuide)

void FiTieuShopGuide::Describe(ln::TypeBuilder<FiTieuShopGuide>& t) {
    t.Field("maxSpeed", &FiTieuShopGuide::maxSpeed)
        .Field("timeToLife", &FiTieuShopGuide::timeToLife)
        .Field("maxLifeTime", &FiTieuShopGuide::maxLifeTime)
        .Field("spriteObj", &FiTieuShopGuide::spriteObj)
        .Field("dir", &FiTieuShopGuide::dir)
        .Field("layer", &FiTieuShopGuide::layer)
        .Field("distance", &FiTieuShopGuide::distance)
        .Field("eff", &FiTieuShopGuide::eff)
        .Field("hitSound", &FiTieuShopGuide::hitSound)
        .Field("childObj", &FiTieuShopGuide::childObj)
        .Field("delay", &FiTieuShopGuide::delay)
        .Field("timeDelay", &FiTieuShopGuide::timeDelay)
        .Field("spawnPos", &FiTieuShopGuide::spawnPos)
        .Field("offset", &FiTieuShopGuide::offset);
}

void FiTieuShopGuide::OnEnable() {
    timeToLife = ln::Time::time() + maxLifeTime;
    for (const auto& child : childObj)
        if (ln::GameObject* go = child.get()) go->SetActive(true);
    // Only whether spawnPos is set counts here, its position is not read; offset is relative to
    // the parent.
    if (spawnPos) transform().SetLocalPosition(offset);
    if (delay > 0.0f) timeDelay = delay;
}

void FiTieuShopGuide::FixedUpdate() {
    if (ln::Time::time() > timeToLife) {
        gameObject().SetActive(false);
        return;
    }
    const ln::Vec3 from = spriteObj ? spriteObj->position() : transform().position();
    // The probe comes before the hold below, so something within distance makes it burst even
    // while it is still waiting to fly. dir is passed as it stands, without the turn that the
    // movement applies.
    if (const ln::RaycastHit2D hit = ln::Physics2D::Raycast({from.x, from.y}, dir, distance, layer)) {
        if (ln::ParticleSystem* p = eff.get()) {
            p->transform().SetPosition({hit.point.x, hit.point.y, 0.0f});
            p->Play();
        }
        if (ln::AudioSource* s = hitSound.get()) s->Play();
        gameObject().SetActive(false);
        return;
    }
    if (timeDelay > 0.0f) {
        timeDelay -= ln::Time::fixedDeltaTime();
        return;
    }
    // Along its own axes (its turn, not its scale), as far as the tick carries it.
    const ln::Vec2 step = ln::Vec2{1, 0} * (ln::Time::deltaTime() * maxSpeed);
    // Rotation is in degrees, while cos and sin take radians. At maxSpeed 10 and a tick of 0.02 s
    // the step is (0.2, 0), which a turn of 90 degrees makes (0, 0.2).
    const float a = transform().rotation() * ln::Mathf::Deg2Rad;
    transform().Translate({step.x * std::cos(a) - step.y * std::sin(a), step.x * std::sin(a) + step.y * std::cos(a), 0.0f});
}

}  // namespace game
