/*
 * Flies a bee at the ninja and gives it a single way to die. FixedUpdate moves it while Chasing
 * allows and copies EnemyAwake into the animator; the four damage methods all end in OngDatChet.
 * EnemyDead makes that death run once, however many hits arrive before the object is removed.
 */
#include "game/enemies/OngDan.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(OngDan)

void OngDan::Describe(ln::TypeBuilder<OngDan>& t) {
    t.Field("speed", &OngDan::speed)
        .Field("PlayerScript", &OngDan::PlayerScript)
        .Field("mainEvent", &OngDan::mainEvent)
        .Field("EnemyAwake", &OngDan::EnemyAwake)
        .Field("EnemyDead", &OngDan::EnemyDead)
        .Field("AwakeDistance", &OngDan::AwakeDistance)
        .Field("AnimatorController", &OngDan::AnimatorController)
        .Field("EnemyDiesAudio", &OngDan::EnemyDiesAudio);
    t.Message("CheckPlayerDistance", &OngDan::CheckPlayerDistance)
        .Message("OngDatChet", &OngDan::OngDatChet)
        .Message("Hit", &OngDan::Hit)
        .Message("Hit2", &OngDan::Hit2)
        .Message("DashOver", &OngDan::DashOver)
        .Message("Exp", &OngDan::Exp);
}

void OngDan::Start() {
    FindLevelObjects();
    // Replaces whatever the registered field held with the animator on the bee's own object.
    AnimatorController = GetComponent<ln::Animator>();
}

void OngDan::FixedUpdate() {
    if (Chasing()) MoveToward(NinjaPosition());
    // Written on every tick, chasing or not, so the animation follows EnemyAwake both when it
    // rises and when it falls.
    if (ln::Animator* a = AnimatorController.get()) a->SetBool("Attack", EnemyAwake);
}

void OngDan::OnTriggerEnter2D(ln::Collider2D& other) { StingOnTouch(other); }

void OngDan::OngDatChet() {
    if (EnemyDead) return;
    if (ln::AudioSource* cry = EnemyDiesAudio.get()) cry->Play();
    // Raised before the kill is reported, so a damage call made during the report would stop at
    // the test above.
    EnemyDead = true;
    ReportKill();
    if (ln::Animator* a = AnimatorController.get()) a->SetBool("Dead", true);
    // Its "Ong" zone would poison the ninja who dashed through it: a dead bee touches nobody.
    std::vector<ln::Collider2D*> colliders;
    gameObject().GetComponents(colliders);
    for (ln::Collider2D* c : colliders) c->SetEnabled(false);
    ln::Destroy(&gameObject(), kRemoveAfter);
}

void OngDan::Hit(ln::Vec2) { OngDatChet(); }

void OngDan::Hit2(ln::Vec2) { OngDatChet(); }

void OngDan::DashOver() {
    // OngDatChet has the same test, but without this one a second dash would spill blood from a
    // bee that is already dead.
    if (EnemyDead) return;
    GreenBlood();
    OngDatChet();
}

void OngDan::Exp() {
    if (EnemyDead) return;
    GreenBlood();
    OngDatChet();
}

void OngDan::GreenBlood() {
    const ln::Vec3 p = position();
    if (EffectController* fx = enemy::FindEffects()) fx->ToeMauXanh({p.x, p.y});
}

}  // namespace game
