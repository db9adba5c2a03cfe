/*
 * Answers animation events by playing particle effects, and keeps chosen effects from being
 * mirrored with the art. The event methods pass their effect through Play to PlayWithSound, which
 * ignores a missing one; two of them darken the screen as well. Separately, Update watches the
 * sign of the art's x scale and touches the listed effects only when it changes.
 */
#include "game/challenge/EffectAnimCombo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraShake.h"

namespace game {

LN_DEFINE_TYPE(EffectAnimCombo)
void EffectAnimCombo::Describe(ln::TypeBuilder<EffectAnimCombo>& t) {
    t.Field("listNotRotateVFX", &EffectAnimCombo::listNotRotateVFX)
        .Field("player", &EffectAnimCombo::player)
        .Field("playerFaceLeft", &EffectAnimCombo::playerFaceLeft)
        .Field("chem1", &EffectAnimCombo::chem1)
        .Field("chem2", &EffectAnimCombo::chem2)
        .Field("chem3", &EffectAnimCombo::chem3)
        .Field("chem3_2", &EffectAnimCombo::chem3_2)
        .Field("chemAir1", &EffectAnimCombo::chemAir1)
        .Field("chemAir2", &EffectAnimCombo::chemAir2)
        .Field("chemAir3", &EffectAnimCombo::chemAir3)
        .Field("chemAir4", &EffectAnimCombo::chemAir4)
        .Field("skill1Player", &EffectAnimCombo::skill1Player)
        .Field("chargeSkillPlayer", &EffectAnimCombo::chargeSkillPlayer)
        .Field("skill2Player", &EffectAnimCombo::skill2Player)
        .Field("skill2PlayerSlashUp", &EffectAnimCombo::skill2PlayerSlashUp)
        .Field("skill2PlayerFinalSlash", &EffectAnimCombo::skill2PlayerFinalSlash)
        .Field("bgSprite", &EffectAnimCombo::bgSprite)
        .Message("PlayVFXComboChem1", &EffectAnimCombo::PlayVFXComboChem1)
        .Message("PlayVFXComboChem2", &EffectAnimCombo::PlayVFXComboChem2)
        .Message("PlayVFXComboChem3", &EffectAnimCombo::PlayVFXComboChem3)
        .Message("PlayVFXComboChem3_2", &EffectAnimCombo::PlayVFXComboChem3_2)
        .Message("PlayVFXComboChemAir1", &EffectAnimCombo::PlayVFXComboChemAir1)
        .Message("PlayVFXComboChemAir2", &EffectAnimCombo::PlayVFXComboChemAir2)
        .Message("PlayVFXComboChemAir3", &EffectAnimCombo::PlayVFXComboChemAir3)
        .Message("PlayVFXComboChemAir4", &EffectAnimCombo::PlayVFXComboChemAir4)
        .Message("PlayVFXSlashUpSkill2", &EffectAnimCombo::PlayVFXSlashUpSkill2)
        .Message("PlayVFXSkill1Player", &EffectAnimCombo::PlayVFXSkill1Player)
        .Message("PlayVFXChargeSkill1Player", &EffectAnimCombo::PlayVFXChargeSkill1Player)
        .Message("PlayVFXSkill2Player", &EffectAnimCombo::PlayVFXSkill2Player)
        .Message("PlayVFXSkill2FinalSlash", &EffectAnimCombo::PlayVFXSkill2FinalSlash)
        .Message("DoDarkScreen", &EffectAnimCombo::DoDarkScreen);
}

void EffectAnimCombo::Update() {
    const ln::Transform* art = player.get();
    if (!art) return;
    const bool left = art->localScale().x < 0.0f;
    // artFacesLeft_ starts false, so art that begins facing right changes nothing here, and the
    // listed effects keep the scale they were set up with until the first turn.
    if (left == artFacesLeft_) return;
    artFacesLeft_ = left;
    playerFaceLeft = left;
    // A parent scale of -1 times a child scale of -1 gives +1, which cancels the mirroring. The
    // whole scale is overwritten, so a listed effect ends up at unit size whatever it had before.
    for (const auto& ref : listNotRotateVFX)
        if (ln::Transform* t = ref.get()) t->SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void EffectAnimCombo::Play(const ln::Ref<ln::ParticleSystem>& fx) { PlayWithSound(fx.get()); }

void EffectAnimCombo::PlayWithSound(ln::ParticleSystem* fx) {
    if (!fx) return;
    // The effect may still be running from the previous blow; stopping it first lets Play begin it
    // afresh.
    fx->Stop(true, false);
    fx->Play();
    if (ln::AudioSource* sound = fx->GetComponent<ln::AudioSource>()) sound->Play();
}

// Describe ties each message name to a method of its own, hence one small method per effect. A new
// effect needs a field, a method like these and an entry for both in Describe.
void EffectAnimCombo::PlayVFXComboChem1() { Play(chem1); }
void EffectAnimCombo::PlayVFXComboChem2() { Play(chem2); }
void EffectAnimCombo::PlayVFXComboChem3() { Play(chem3); }
void EffectAnimCombo::PlayVFXComboChem3_2() { Play(chem3_2); }
void EffectAnimCombo::PlayVFXComboChemAir1() { Play(chemAir1); }
void EffectAnimCombo::PlayVFXComboChemAir2() { Play(chemAir2); }
void EffectAnimCombo::PlayVFXComboChemAir3() { Play(chemAir3); }
void EffectAnimCombo::PlayVFXComboChemAir4() { Play(chemAir4); }
void EffectAnimCombo::PlayVFXSlashUpSkill2() { Play(skill2PlayerSlashUp); }
void EffectAnimCombo::PlayVFXChargeSkill1Player() { Play(chargeSkillPlayer); }
void EffectAnimCombo::PlayVFXSkill2Player() { Play(skill2Player); }

void EffectAnimCombo::PlayVFXSkill1Player() {
    Play(skill1Player);
    // Called whether or not the effect is set, so the screen darkens even without it.
    DoDarkScreen(kSkillDarkTime);
}

void EffectAnimCombo::PlayVFXSkill2FinalSlash() {
    Play(skill2PlayerFinalSlash);
    DoDarkScreen(kSkillDarkTime);
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(kFinalSlashShakeTime, kFinalSlashShakeMagnitude, 0.0f);
}

void EffectAnimCombo::DoDarkScreen(float duration) {
    ln::SpriteRenderer* bg = bgSprite.get();
    if (!bg) return;
    // Ends the fades of an earlier call. With a second call 0.4 s after a first of 0.5 s, the old
    // fade to 0 would otherwise start 0.1 s into the new darkening.
    ln::Tweens::Kill(bg);
    ln::Tweens::Fade(*bg, kDarkAlpha, kDarkFadeTime);
    // The delay counts from the call, not from the end of the fade in: a duration of 0.5 darkens
    // until 0.2 s, holds until 0.5 s and is clear at 0.7 s. A duration under 0.2 s would make the
    // two fades overlap.
    ln::Tweens::Fade(*bg, 0.0f, kDarkFadeTime).SetDelay(duration);
}

}  // namespace game
