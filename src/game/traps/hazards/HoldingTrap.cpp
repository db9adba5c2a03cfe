/*
 * Supplies the steps from which a holding trap builds its catch. SetUpHold finds the Animator and
 * TakeNinja fills player and ninjaScript, which the later steps read. TakeNinja must therefore
 * come before NinjaBreaksIt, MoveToNinja and HoldNinja; with empty references they return false or
 * do nothing.
 */
#include "game/traps/hazards/HoldingTrap.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(HoldingTrap)

// Each trap registers the record for itself.
void HoldingTrap::Describe(ln::TypeBuilder<HoldingTrap>&) {}

HoldingTrap::~HoldingTrap() = default;

void HoldingTrap::SetUpHold() {
    anim = GetComponent<ln::Animator>();
    actived = false;
}

void HoldingTrap::Break() {
    if (br) return;
    FireAnim("Break");
    if (EffectController* fx = Effect()) fx->DamBayGau();
    br = true;
    actived = false;
}

void HoldingTrap::BreakOnSpring() {
    Break();
    MoveToNinja();
    // Cleared here as well because Break returns early, leaving actived alone, when br is already
    // set.
    actived = false;
    RemoveLater(kRemoveAfterBreak);
}

void HoldingTrap::DisableOwnCollider() {
    if (ln::Collider2D* own = GetComponent<ln::Collider2D>()) own->SetEnabled(false);
}

void HoldingTrap::TakeNinja(ln::Collider2D& other) {
    NinjaMovementScript* ninja = NinjaOf(other);
    ninjaScript = ninja;
    // A collider with no controller above it still gives a transform, so MoveToNinja and HoldNinja
    // work while NinjaBreaksIt returns false.
    player = ninja ? &ninja->transform() : &other.transform();
}

bool HoldingTrap::NinjaBreaksIt() const {
    const NinjaMovementScript* ninja = ninjaScript.get();
    // BVed is enough by itself; a dash counts only when MaxSkillDash is set too.
    return ninja && (ninja->BVed || (ninja->MaxSkillDash && ninja->dashing));
}

void HoldingTrap::MoveToNinja() {
    const ln::Transform* at = player.get();
    if (!at) return;
    const ln::Vec3 own = transform().position();
    transform().SetPosition({at->position().x, own.y, own.z});
}

void HoldingTrap::HoldNinja() {
    static const ln::NameId trapHold = ln::InternName("TrapHold");
    if (ln::Transform* at = player.get())
        ln::SendMessage(&at->gameObject(), trapHold, timeHold, ln::SendMessageOptions::DontRequireReceiver);
}

void HoldingTrap::FireAnim(const char* trigger) {
    if (ln::Animator* a = anim.get()) a->SetTrigger(trigger);
}

void HoldingTrap::RemoveLater(float seconds) { ln::Destroy(&gameObject(), seconds); }

}  // namespace game
