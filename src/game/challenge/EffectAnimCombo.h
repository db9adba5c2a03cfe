// The warrior's effect relay, on his animator's object: animation events play the slash effects
// of each combo hit and skill. The skills' big moments also darken the screen (a full-screen dark
// sprite fades in and out). An effect whose object carries an AudioSource plays it with the
// effect. Effects listed in listNotRotateVFX are children of the art that must
// not be mirrored with it: each frame the art turns, they get the opposite x scale.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class ParticleSystem;
class SpriteRenderer;
}  // namespace ln

namespace game {

class EffectAnimCombo : public ln::Behaviour {
    LN_TYPE(EffectAnimCombo, ln::Behaviour)

public:
    static constexpr float kDarkAlpha = 0.3f;      // the dark screen's alpha
    static constexpr float kDarkFadeTime = 0.2f;   // seconds in and out
    static constexpr float kSkillDarkTime = 0.5f;  // how long the skills keep it dark
    static constexpr float kFinalSlashShakeTime = 0.1f, kFinalSlashShakeMagnitude = 0.1f;

    std::vector<ln::Ref<ln::Transform>> listNotRotateVFX;
    ln::Ref<ln::Transform> player;  // the warrior's art
    bool playerFaceLeft = false;
    ln::Ref<ln::ParticleSystem> chem1, chem2, chem3, chem3_2;
    ln::Ref<ln::ParticleSystem> chemAir1, chemAir2, chemAir3, chemAir4;
    ln::Ref<ln::ParticleSystem> skill1Player, chargeSkillPlayer, skill2Player, skill2PlayerSlashUp, skill2PlayerFinalSlash;
    ln::Ref<ln::SpriteRenderer> bgSprite;  // the full-screen dark sprite

    // Keeps the unmirrored effects unmirrored when the art turns.
    void Update() override;

    void PlayVFXComboChem1();
    void PlayVFXComboChem2();
    void PlayVFXComboChem3();
    void PlayVFXComboChem3_2();
    void PlayVFXComboChemAir1();
    void PlayVFXComboChemAir2();
    void PlayVFXComboChemAir3();
    void PlayVFXComboChemAir4();
    void PlayVFXSlashUpSkill2();
    // With the dark screen.
    void PlayVFXSkill1Player();
    void PlayVFXChargeSkill1Player();
    void PlayVFXSkill2Player();
    // With the dark screen and a shake.
    void PlayVFXSkill2FinalSlash();
    // Fades the dark sprite to 0.3 over 0.2 s and, after `duration`, back to 0 over 0.2 s.
    void DoDarkScreen(float duration);

    // Plays an effect of the warrior from its start (also while the last one still shows), with
    // the AudioSource on its object when it has one.
    static void PlayWithSound(ln::ParticleSystem* fx);

private:
    static void Play(const ln::Ref<ln::ParticleSystem>& fx);
    bool artFacesLeft_ = false;
};

}  // namespace game
