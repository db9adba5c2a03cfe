/*
 * Strikes whatever its ray meets on each physics tick while the blade itself stays put.
 * CheckRayCast handles bosses on its own and passes the other kinds to the shared hit table.
 * Nothing is remembered between ticks, so a target that stays in the ray is hit again on the next
 * one.
 */
#include "game/weapons/SamuraiSkillSword.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/effects/EffectController.h"
#include "game/weapons/ShurikenHit.h"

namespace game {

namespace {
// A boss is struck when a draw of 0..19 gives this number: one tick in twenty.
constexpr int kBossDraws = 20;
// Which number is chosen makes no difference to the odds, but it has to lie within 0..19 or a boss
// would never be struck.
constexpr int kBossLuckyDraw = 14;
}  // namespace

LN_DEFINE_TYPE(SamuraiSkillSword)
void SamuraiSkillSword::Describe(ln::TypeBuilder<SamuraiSkillSword>& t) {
    t.Field("isSkill", &SamuraiSkillSword::isSkill)
        .Field("offSet", &SamuraiSkillSword::offSet)
        .Field("offSetDir", &SamuraiSkillSword::offSetDir)
        .Field("layer", &SamuraiSkillSword::layer)
        .Field("effectScript", &SamuraiSkillSword::effectScript)
        .Field("distance", &SamuraiSkillSword::distance)
        .Field("startPosRayCast", &SamuraiSkillSword::startPosRayCast);
}

void SamuraiSkillSword::Start() {
    if (ln::GameObject* fx = ln::GameObject::FindWithTag("Effect")) effectScript = fx->GetComponent<EffectController>();
}

void SamuraiSkillSword::FixedUpdate() { CheckRayCast(); }

bool SamuraiSkillSword::CheckRayCast() {
    EffectController* fx = effectScript.get();
    if (!fx) return false;
    const ln::Transform& from = startPosRayCast ? *startPosRayCast : transform();
    const ln::RaycastHit2D hit = ln::Physics2D::Raycast(from.position(), transform().up(), distance, layer);
    if (!hit) return false;
    const ShurikenTarget kind = ShurikenTargetOf(hit.collider->tag());
    // Bosses must be taken out before ApplyCommonRow, whose Boss row would strike on every tick.
    if (kind == ShurikenTarget::Boss) {
        if (ln::Random::Range(0, kBossDraws) == kBossLuckyDraw) {
            shuriken::SendHit(hit.collider->gameObject(), hit.point);
            fx->ToeMau(hit.point);
        }
        // True even when the draw failed: the result says that the ray touched something, not that
        // damage was sent.
        return true;
    }
    shuriken::ApplyCommonRow(*fx, kind, hit, {-shuriken::kPushForce, 0.0f});
    return true;
}

}  // namespace game
