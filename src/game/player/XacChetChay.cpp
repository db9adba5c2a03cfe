/*
 * Places the corpse at a death point, plays the matching animation and effect, and later puts it
 * away. The action messages all go through ShowAt and differ only in trigger and particle system.
 * While startRun is set, Update pushes the body sideways with a fading force, and touching a wall
 * makes it static. Start has to run before the first action, since it records the resting position
 * and looks up the animator that ShowAt triggers.
 */
#include "game/player/XacChetChay.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AnimatorParams.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaSkin.h"

namespace game {

LN_DEFINE_TYPE(XacChetChay)

void XacChetChay::Describe(ln::TypeBuilder<XacChetChay>& t) {
    t.Field("MySpriteOBJ", &XacChetChay::MySpriteOBJ)
        .Field("MauXanh", &XacChetChay::MauXanh)
        .Field("MauDo", &XacChetChay::MauDo)
        .Field("SetGiat", &XacChetChay::SetGiat)
        .Field("Lua", &XacChetChay::Lua)
        .Field("timeToMove", &XacChetChay::timeToMove)
        .Field("ForceMove", &XacChetChay::ForceMove)
        .Field("startRun", &XacChetChay::startRun)
        .Field("playerScript", &XacChetChay::playerScript)
        .Field("anim", &XacChetChay::anim)
        .Field("startPos", &XacChetChay::startPos)
        .Field("forc", &XacChetChay::forc)
        .Field("V3LookRight", &XacChetChay::V3LookRight)
        .Field("V3LookLeft", &XacChetChay::V3LookLeft)
        .Message("DocAction", &XacChetChay::DocAction)
        .Message("XienAction", &XacChetChay::XienAction)
        .Message("BanAction", &XacChetChay::BanAction)
        .Message("ChayAction", &XacChetChay::ChayAction)
        .Message("GiatAction", &XacChetChay::GiatAction)
        .Message("HideNow", &XacChetChay::HideNow);
}

// The position is read here, before an action moves the corpse, because HideNow returns it there.
// If the sprite object or its NinjaSkin is absent, anim keeps the value it had.
void XacChetChay::Start() {
    const ln::Vec3 p = transform().position();
    startPos = {p.x, p.y};
    if (ln::GameObject* sprite = MySpriteOBJ.get())
        if (NinjaSkin* skin = sprite->GetComponent<NinjaSkin>()) anim = skin->GetSkinAnimator();
    gameObject().SetActive(false);
    forc = ForceMove;
    V3LookRight = {1.1f, 1.1f, 1.1f};
    V3LookLeft = {-1.1f, 1.1f, 1.1f};
}

// Activation comes before the trigger and the effect so that both start on an active object. With
// no ninja assigned the corpse faces right; the negative x of the left scale mirrors the sprite. A
// null effect means none is played.
void XacChetChay::ShowAt(ln::Vec2 p, ln::NameId trigger, ln::ParticleSystem* effect) {
    transform().SetPosition({p.x, p.y, 0.0f});
    gameObject().SetActive(true);
    const NinjaMovementScript* ninja = playerScript.get();
    const bool lookRight = !ninja || ninja->PlayerLooksRight;
    if (ln::GameObject* sprite = MySpriteOBJ.get()) sprite->transform().SetLocalScale(lookRight ? V3LookRight : V3LookLeft);
    if (ln::Animator* a = anim.get()) a->SetTrigger(trigger);
    if (effect) effect->Play();
}

void XacChetChay::DocAction(ln::Vec2 p) { ShowAt(p, anim::Doc, MauXanh.get()); }

// A roll of 49 plays Xien, a roll of 50 plays Die.
void XacChetChay::XienAction(ln::Vec2 p) { ShowAt(p, ln::Random::Range(0, 100) < 50 ? anim::Xien : anim::Die, nullptr); }

void XacChetChay::BanAction(ln::Vec2 p) { ShowAt(p, anim::Die, nullptr); }

void XacChetChay::ChayAction(ln::Vec2 p) { ShowAt(p, anim::Chay, Lua.get()); }

void XacChetChay::GiatAction(ln::Vec2 p) { ShowAt(p, anim::Giat, SetGiat.get()); }

// The corpse slides on along the side the ninja faced, the push fading away.
void XacChetChay::Update() {
    if (!startRun) return;
    const float dt = ln::Time::deltaTime();
    const NinjaMovementScript* ninja = playerScript.get();
    const float side = (!ninja || ninja->PlayerLooksRight) ? 1.0f : -1.0f;
    if (ln::Rigidbody2D* body = GetComponent<ln::Rigidbody2D>()) body->AddForce({side * ForceMove * dt, 0.0f});
    // Moves ForceMove part of the way to zero: with 100, timeToMove 2 and a 0.02 s frame the
    // fraction is 0.04, leaving 96. The clamp keeps a long frame from overshooting into a push the
    // other way.
    ForceMove = ForceMove + (0.0f - ForceMove) * ln::Mathf::Clamp01(timeToMove * dt);
}

// A wall stops the sliding corpse.
void XacChetChay::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.gameObject().CompareTag("Wall")) return;
    if (ln::Rigidbody2D* body = GetComponent<ln::Rigidbody2D>()) body->SetBodyType(ln::RigidbodyType2D::Static);
}

// Undoes the static body left by a wall hit, so the next showing starts with a dynamic one.
void XacChetChay::OnDisable() {
    if (ln::Rigidbody2D* body = GetComponent<ln::Rigidbody2D>()) body->SetBodyType(ln::RigidbodyType2D::Dynamic);
}

void XacChetChay::HideNow() {
    startRun = false;
    // The freeze is added to the constraints already set, which stay in force.
    if (ln::Rigidbody2D* body = GetComponent<ln::Rigidbody2D>())
        body->SetConstraints(body->constraints() | ln::RigidbodyConstraints2D::FreezePositionX);
    transform().SetPosition({startPos.x, startPos.y, 0.0f});
    for (ln::ParticleSystem* effect : {MauXanh.get(), MauDo.get(), SetGiat.get(), Lua.get()})
        if (effect) effect->Stop();
    gameObject().SetActive(false);
}

}  // namespace game
