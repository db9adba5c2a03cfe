/*
 * Takes the door from intact to cracked to open by counting Hit messages in hp, while Hit2 and Exp
 * skip the count and open it directly. Both ways end in Open.
 */
#include "game/traps/breakables/HamMo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AnimatorParams.h"

namespace game {

LN_DEFINE_TYPE(HamMo)

void HamMo::Describe(ln::TypeBuilder<HamMo>& t) {
    t.Field("cuaHam1", &HamMo::cuaHam1)
        .Field("CuaHam", &HamMo::CuaHam)
        .Field("CuaThong", &HamMo::CuaThong)
        .Field("hp", &HamMo::hp)
        .Field("anim", &HamMo::anim);
    t.Message("Hit", &HamMo::Hit).Message("Hit2", &HamMo::Hit2).Message("Exp", &HamMo::Exp);
}

void HamMo::Start() {
    // Overwrites an hp value set through the registered field, so the count below starts from 3.
    hp = kHitPoints;
    anim = GetComponent<ln::Animator>();
}

void HamMo::Hit(ln::Vec2) {
    --hp;
    // The first hit takes hp from 3 to 2 and only swaps the picture; the second leaves 1 and falls
    // through to Open, so the door opens before hp reaches 0.
    if (hp == kHitPoints - 1) {
        if (ln::SpriteRenderer* door = CuaHam.get()) door->sprite = cuaHam1;
        return;
    }
    Open();
}

void HamMo::Hit2(ln::Vec2) {
    Open();
    if (ln::Animator* a = anim.get()) a->SetTrigger(anim::Hit);
}

void HamMo::Exp() { Hit2({}); }

// The collider goes off with the door, so nothing hits the open doorway.
void HamMo::Open() {
    if (ln::SpriteRenderer* door = CuaHam.get()) ln::Destroy(&door->gameObject());
    if (ln::Collider2D* own = GetComponent<ln::Collider2D>()) own->SetEnabled(false);
    if (ln::GameObject* extra = CuaThong.get()) ln::Destroy(extra);
}

}  // namespace game
