/*
 * Polls a particle effect from a routine begun on each enable, and retires the object when the
 * effect has died out.
 */
#include "game/effects/AutoDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

namespace {
constexpr float kCheckEvery = 0.5f;  // seconds between looks at the effect
}

LN_DEFINE_TYPE(AutoDestruct)
void AutoDestruct::Describe(ln::TypeBuilder<AutoDestruct>& t) { t.Field("Deactive", &AutoDestruct::Deactive); }

void AutoDestruct::OnEnable() { StartRoutine(CheckIfAlive()); }

ln::Routine AutoDestruct::CheckIfAlive() {
    // Without a particle system the routine ends here and the object stays.
    if (!GetComponent<ln::ParticleSystem>()) co_return;
    while (true) {
        co_await ln::WaitForSeconds(kCheckEvery);
        const ln::ParticleSystem* ps = GetComponent<ln::ParticleSystem>();
        // An effect that dies after 0.6 s is noticed at the second look, about 1.0 s in.
        if (ps && ps->isAlive(true)) continue;
        if (Deactive) gameObject().SetActive(false);
        else ln::Destroy(&gameObject());
        co_return;
    }
}

}  // namespace game
