/*
 * Springs a trap from its trigger zone and leaves the sound and dust to the animation.
 * OnTriggerEnter2D fires the animator triggers and uses isStart to limit the figure and hitBox to
 * the first entry; the clip then calls PlaySoundTrap1 by the name registered in Describe.
 */
#include "game/traps/hazards/Trap1.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/AnimatorParams.h"

namespace game {

LN_DEFINE_TYPE(Trap1)

void Trap1::Describe(ln::TypeBuilder<Trap1>& t) {
    t.Field("anim", &Trap1::anim)
        .Field("Trap1Sound", &Trap1::Trap1Sound)
        .Field("Dust", &Trap1::Dust)
        .Field("vec3", &Trap1::vec3)
        .Field("isStart", &Trap1::isStart)
        .Field("figureAnim", &Trap1::figureAnim)
        .Field("hitBox", &Trap1::hitBox);
    t.Message("PlaySoundTrap1", &Trap1::PlaySoundTrap1).Message("PlayDust", &Trap1::PlayDust);
}

void Trap1::Awake() { anim = GetComponent<ln::Animator>(); }

void Trap1::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!IsNinja(other)) return;
    if (ln::Animator* a = anim.get()) a->SetTrigger(anim::Action);
    // isStart is set only after this test, so the first entry passes and later ones replay just
    // the trap's own animation.
    if (!isStart) {
        if (ln::Animator* figure = figureAnim.get()) figure->SetTrigger(anim::attack);
        if (ln::BoxCollider2D* box = hitBox.get()) box->SetEnabled(true);
    }
    isStart = true;
}

void Trap1::PlaySoundTrap1() {
    if (ln::AudioSource* s = Trap1Sound.get(); s && s->isActiveAndEnabled()) s->Play();
    ln::ParticleSystem* dust = Dust.get();
    if (!dust) return;
    // Without vec3 the dust plays where it already stands.
    if (ln::Transform* at = vec3.get()) dust->transform().SetPosition(at->position());
    dust->Play(true);
}

void Trap1::PlayDust() {}

}  // namespace game
