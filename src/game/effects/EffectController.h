// The effect service of a level scene, on the object tagged "Effect": one particle emitter per
// kind of burst and a few audio sources, one named operation per effect. An operation moves its
// emitter to the point and plays it, then plays a sound; nothing is created per call, so a second
// call of the same kind moves and replays the same emitter. Missing emitters, lists, clips or
// sources skip that part of the effect.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace ln

namespace game {

class VongBaoVe;

class EffectController : public ln::Behaviour {
    LN_TYPE(EffectController, ln::Behaviour)

public:
    // Emitters.
    ln::Ref<ln::ParticleSystem> MauFiteu, MauXanh, DatDa, TienVang, DMparticle, TiaLua, ManhGo, ManhSu, KhoiTuyet,
        LightParticle, HoiSinhParticle, FiGParticle, AnMauParticle, ManhThungGo, BoomNoParticle, DemonFireParticle,
        BulletSmoke;
    // Sound lists (one clip picked at random per call).
    std::vector<const ln::AudioClip*> MauFiteuClips, CritClips, MauXanhClips, DatDaClips, TiaLuaClips, ManhGoClips,
        ManhSuClips, KhoiTuyetClips, TienVangClips;
    // Single sounds.
    const ln::AudioClip* HoiSinhClip = nullptr;
    const ln::AudioClip* AnMauClip = nullptr;
    const ln::AudioClip* BVClip = nullptr;
    const ln::AudioClip* DMClip = nullptr;
    const ln::AudioClip* scrollClip = nullptr;
    const ln::AudioClip* boomNoClip = nullptr;
    const ln::AudioClip* boomXiClip = nullptr;
    const ln::AudioClip* enterCpClip = nullptr;
    const ln::AudioClip* damBayGauClip = nullptr;
    const ln::AudioClip* LinhLongClip = nullptr;
    const ln::AudioClip* LongRoiClip = nullptr;
    // Audio sources (AudioS is found on the service's own object at start).
    ln::Ref<ln::AudioSource> AudioS, audioSRieng, AudioSThungGo, AudioSDM, AudioSCP, AudioSTrapGau;
    ln::Ref<VongBaoVe> vongBaoVe;
    float timeToPlaySound = 0.0f;  // blood sounds stay silent until this time (after a critical hit)

    void Start() override;

    void ToeMau(ln::Vec2 p);
    void ToeMauXanh(ln::Vec2 p);
    void ToeDat(ln::Vec2 p);
    void ToeLua(ln::Vec2 p);
    void ToeGo(ln::Vec2 p);
    void ToeSu(ln::Vec2 p);
    void ToeThungGo(ln::Vec2 p);
    void ToeTuyet(ln::Vec2 p);
    void AnTien(ln::Vec2 p);
    void AnDM(ln::Vec2 p);
    void AnScroll(ln::Vec2 p);
    void AnMau(ln::Vec2 p);
    void HoiSinh(ln::Vec2 p);
    void BoomNo(ln::Vec2 p);
    void DemonFireBom(ln::Vec2 p);
    void SumonBat(ln::Vec2 p);
    void Crit();
    void EnterCP();
    void DamBayGau();
    void DamBayLong();
    void LongRoi();
    void BoomXi();
    void FireInTheGun(ln::Vec2 pos, ln::Vec2 dir);
    void BV(float t);
    void PlayerDie();
    void FiG(ln::Vec2 p);

private:
    void Burst(ln::ParticleSystem* emitter, ln::Vec2 p);
    void PlayRandom(ln::AudioSource* source, const std::vector<const ln::AudioClip*>& clips);
    void PlaySingle(ln::AudioSource* source, const ln::AudioClip* clip);
};

}  // namespace game
