/*
 * Passes the ninja's entry on to the BangRoi of the parent object; a zone without a parent, or
 * whose parent lacks that component, still switches its box off but starts nothing.
 */
#include "game/traps/hazards/TriggerBangRoi.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/traps/hazards/BangRoi.h"

namespace game {

LN_DEFINE_TYPE(TriggerBangRoi)

void TriggerBangRoi::Describe(ln::TypeBuilder<TriggerBangRoi>&) {}

void TriggerBangRoi::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!IsNinja(other)) return;
    if (ln::BoxCollider2D* box = GetComponent<ln::BoxCollider2D>()) box->SetEnabled(false);
    const ln::Transform* parent = transform().parent();
    if (BangRoi* ice = parent ? parent->gameObject().GetComponent<BangRoi>() : nullptr) ice->OnEnterTrigger();
}

}  // namespace game
