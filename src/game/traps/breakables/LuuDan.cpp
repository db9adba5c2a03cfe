#include "game/traps/breakables/LuuDan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/effects/EffectController.h"

namespace game {

LN_DEFINE_TYPE(LuuDan)

void LuuDan::Describe(ln::TypeBuilder<LuuDan>& t) {
    t.Field("ExplorRadius", &LuuDan::ExplorRadius).Message("Explor", &LuuDan::Explor);
}

void LuuDan::Start() { Invoke("Explor", kFuse); }

void LuuDan::OnCollisionEnter2D(const ln::Collision2D&) { Explor(); }

void LuuDan::Explor() {
    static const ln::NameId kExp = ln::InternName("Exp");
    const ln::Vec3 at = transform().position();
    ln::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, ExplorRadius, inBlast_, ln::LayerMask::kEverything);
    // A receiver may remove colliders: hold the objects by reference while sending.
    targets_.clear();
    for (ln::Collider2D* c : inBlast_)
        if (&c->gameObject() != &gameObject()) targets_.emplace_back(&c->gameObject());
    for (const auto& target : targets_)
        if (ln::GameObject* go = target.get()) ln::SendMessage(go, kExp, {}, ln::SendMessageOptions::DontRequireReceiver);
    if (ln::GameObject* service = ln::GameObject::FindWithTag("Effect"))
        if (auto* fx = service->GetComponent<EffectController>()) fx->DemonFireBom({at.x, at.y});
    ln::Destroy(&gameObject());
}

}  // namespace game
