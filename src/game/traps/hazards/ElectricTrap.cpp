#include "game/traps/hazards/ElectricTrap.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(ElectricTrap)

// Each trap registers the record for itself.
void ElectricTrap::Describe(ln::TypeBuilder<ElectricTrap>&) {}

ElectricTrap::~ElectricTrap() = default;

void ElectricTrap::StopGiat() { danger = false; }

void ElectricTrap::StartDanger() {
    danger = true;
    if (MainEventsLog* run = LevelRun()) run->SetGiat(transform().position());
}

// Sent every frame while the lightning meets him: the name is interned once.
void ElectricTrap::Electrocute(const ln::RaycastHit2D& hit, ln::SendMessageOptions options) {
    static const ln::NameId setGiat = ln::InternName("NinjaBiSetGiat");
    if (!hit || !IsNinja(*hit.collider)) return;
    ln::SendMessage(&hit.collider->gameObject(), setGiat, {}, options);
}

void ElectricTrap::EnableAnim(bool on) {
    if (ln::Animator* a = anim.get()) a->SetEnabled(on);
}

}  // namespace game
