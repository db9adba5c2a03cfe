/*
 * Plays shared particle bursts and sounds on request. Most entry points take a position, move one
 * reusable emitter there through Burst, then start a clip through PlayRandom or PlaySingle; others
 * only play a sound or only pass the call to the VongBaoVe object. Several effects share an audio
 * source, so a later clip replaces the one playing there. timeToPlaySound links separate calls:
 * Crit pushes it ahead, and ToeMau and ToeMauXanh hold back their sound until it has passed.
 */
#include "game/effects/EffectController.h"

#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "game/effects/VongBaoVe.h"

namespace game {

LN_DEFINE_TYPE(EffectController)

namespace {
constexpr float kCritSoundHold = 0.1f;   // seconds the blood sounds keep quiet after a critical hit
// Applied along x only; the smoke keeps the gun's height.
constexpr float kMuzzleOffset = 7.0f;    // the muzzle smoke's distance ahead of the gun
}  // namespace

// Messages sent by name are matched against these strings, so renaming a method here must leave
// its string as it is, or the senders must change with it.
void EffectController::Describe(ln::TypeBuilder<EffectController>& t) {
    t.Field("MauFiteu", &EffectController::MauFiteu)
        .Field("MauXanh", &EffectController::MauXanh)
        .Field("DatDa", &EffectController::DatDa)
        .Field("TienVang", &EffectController::TienVang)
        .Field("DMparticle", &EffectController::DMparticle)
        .Field("TiaLua", &EffectController::TiaLua)
        .Field("ManhGo", &EffectController::ManhGo)
        .Field("ManhSu", &EffectController::ManhSu)
        .Field("KhoiTuyet", &EffectController::KhoiTuyet)
        .Field("LightParticle", &EffectController::LightParticle)
        .Field("HoiSinhParticle", &EffectController::HoiSinhParticle)
        .Field("FiGParticle", &EffectController::FiGParticle)
        .Field("AnMauParticle", &EffectController::AnMauParticle)
        .Field("ManhThungGo", &EffectController::ManhThungGo)
        .Field("BoomNoParticle", &EffectController::BoomNoParticle)
        .Field("DemonFireParticle", &EffectController::DemonFireParticle)
        .Field("BulletSmoke", &EffectController::BulletSmoke)
        .Field("MauFiteuClips", &EffectController::MauFiteuClips)
        .Field("CritClips", &EffectController::CritClips)
        .Field("MauXanhClips", &EffectController::MauXanhClips)
        .Field("DatDaClips", &EffectController::DatDaClips)
        .Field("TiaLuaClips", &EffectController::TiaLuaClips)
        .Field("ManhGoClips", &EffectController::ManhGoClips)
        .Field("ManhSuClips", &EffectController::ManhSuClips)
        .Field("KhoiTuyetClips", &EffectController::KhoiTuyetClips)
        .Field("TienVangClips", &EffectController::TienVangClips)
        .Field("HoiSinhClip", &EffectController::HoiSinhClip)
        .Field("AnMauClip", &EffectController::AnMauClip)
        .Field("BVClip", &EffectController::BVClip)
        .Field("DMClip", &EffectController::DMClip)
        .Field("scrollClip", &EffectController::scrollClip)
        .Field("boomNoClip", &EffectController::boomNoClip)
        .Field("boomXiClip", &EffectController::boomXiClip)
        .Field("enterCpClip", &EffectController::enterCpClip)
        .Field("damBayGauClip", &EffectController::damBayGauClip)
        .Field("LinhLongClip", &EffectController::LinhLongClip)
        .Field("LongRoiClip", &EffectController::LongRoiClip)
        .Field("AudioS", &EffectController::AudioS)
        .Field("audioSRieng", &EffectController::audioSRieng)
        .Field("AudioSThungGo", &EffectController::AudioSThungGo)
        .Field("AudioSDM", &EffectController::AudioSDM)
        .Field("AudioSCP", &EffectController::AudioSCP)
        .Field("AudioSTrapGau", &EffectController::AudioSTrapGau)
        .Field("vongBaoVe", &EffectController::vongBaoVe)
        .Field("timeToPlaySound", &EffectController::timeToPlaySound)
        .Message("ToeMau", &EffectController::ToeMau)
        .Message("ToeMauXanh", &EffectController::ToeMauXanh)
        .Message("ToeDat", &EffectController::ToeDat)
        .Message("ToeLua", &EffectController::ToeLua)
        .Message("ToeGo", &EffectController::ToeGo)
        .Message("ToeSu", &EffectController::ToeSu)
        .Message("ToeThungGo", &EffectController::ToeThungGo)
        .Message("ToeTuyet", &EffectController::ToeTuyet)
        .Message("AnTien", &EffectController::AnTien)
        .Message("AnDM", &EffectController::AnDM)
        .Message("AnScroll", &EffectController::AnScroll)
        .Message("AnMau", &EffectController::AnMau)
        .Message("HoiSinh", &EffectController::HoiSinh)
        .Message("BoomNo", &EffectController::BoomNo)
        .Message("DemonFireBom", &EffectController::DemonFireBom)
        .Message("SumonBat", &EffectController::SumonBat)
        .Message("Crit", &EffectController::Crit)
        .Message("EnterCP", &EffectController::EnterCP)
        .Message("DamBayGau", &EffectController::DamBayGau)
        .Message("DamBayLong", &EffectController::DamBayLong)
        .Message("LongRoi", &EffectController::LongRoi)
        .Message("BoomXi", &EffectController::BoomXi)
        .Message("BV", &EffectController::BV)
        .Message("PlayerDie", &EffectController::PlayerDie)
        .Message("FiG", &EffectController::FiG);
}

void EffectController::Start() {
    // Replaces whatever the registered field held with the source on this same object.
    AudioS = GetComponent<ln::AudioSource>();
    // A hold that ends now has already run out, so the first blood sound is not delayed.
    timeToPlaySound = ln::Time::time();
}

// Each effect has a single emitter that is moved about, not a copy per hit. An empty reference
// skips the particles, and the caller still goes on to its sound.
void EffectController::Burst(ln::ParticleSystem* emitter, ln::Vec2 p) {
    if (!emitter) return;
    // Moved before Play so that the new particles start at p; z becomes 0 whatever depth the
    // emitter had.
    emitter->transform().SetPosition({p.x, p.y, 0.0f});
    // A burst still playing is restarted where it now stands; its particles live on.
    emitter->Stop(true, false);
    emitter->Play();
}

// The empty check has to come before the draw, since an empty list has no valid index to pick.
void EffectController::PlayRandom(ln::AudioSource* source, const std::vector<const ln::AudioClip*>& clips) {
    if (!source || clips.empty()) return;
    PlaySingle(source, clips[static_cast<std::size_t>(ln::Random::Range(0, static_cast<int>(clips.size())))]);
}

// The clip is swapped on the source itself, so one source carries one sound at a time. When the
// source is inactive or disabled nothing is changed, and it keeps its previous clip.
void EffectController::PlaySingle(ln::AudioSource* source, const ln::AudioClip* clip) {
    if (!source || !clip || !source->isActiveAndEnabled()) return;
    source->clip = clip;
    source->Play();
}

// Only the sound obeys the hold set by Crit; the particles burst in either case.
void EffectController::ToeMau(ln::Vec2 p) {
    Burst(MauFiteu.get(), p);
    if (ln::Time::time() >= timeToPlaySound) PlayRandom(AudioS.get(), MauFiteuClips);
}

// Shares both the hold and the source with ToeMau, so a critical hit quiets this one too.
void EffectController::ToeMauXanh(ln::Vec2 p) {
    Burst(MauXanh.get(), p);
    if (ln::Time::time() >= timeToPlaySound) PlayRandom(AudioS.get(), MauXanhClips);
}

// Not subject to the hold: within 0.1 s of a critical hit this sound still plays, and takes AudioS
// over from it.
void EffectController::ToeDat(ln::Vec2 p) {
    Burst(DatDa.get(), p);
    PlayRandom(AudioS.get(), DatDaClips);
}

void EffectController::ToeLua(ln::Vec2 p) {
    Burst(TiaLua.get(), p);
    PlayRandom(AudioS.get(), TiaLuaClips);
}

void EffectController::ToeGo(ln::Vec2 p) {
    Burst(ManhGo.get(), p);
    PlayRandom(AudioS.get(), ManhGoClips);
}

// Plays the clip already set on AudioSThungGo instead of choosing one, and shares that source with
// ToeThungGo. The active check is made here because the call bypasses PlaySingle.
void EffectController::ToeSu(ln::Vec2 p) {
    Burst(ManhSu.get(), p);
    if (ln::AudioSource* s = AudioSThungGo.get(); s && s->isActiveAndEnabled()) s->Play();
}

void EffectController::ToeThungGo(ln::Vec2 p) {
    Burst(ManhThungGo.get(), p);
    if (ln::AudioSource* s = AudioSThungGo.get(); s && s->isActiveAndEnabled()) s->Play();
}

void EffectController::ToeTuyet(ln::Vec2 p) {
    Burst(KhoiTuyet.get(), p);
    PlayRandom(AudioS.get(), KhoiTuyetClips);
}

void EffectController::AnTien(ln::Vec2 p) {
    Burst(TienVang.get(), p);
    PlayRandom(AudioS.get(), TienVangClips);
}

// AudioSDM also serves AnScroll and DamBayLong, so whichever of the three comes last is the one
// heard.
void EffectController::AnDM(ln::Vec2 p) {
    Burst(DMparticle.get(), p);
    PlaySingle(AudioSDM.get(), DMClip);
}

void EffectController::AnScroll(ln::Vec2 p) {
    Burst(LightParticle.get(), p);
    PlaySingle(AudioSDM.get(), scrollClip);
}

// audioSRieng is shared with HoiSinh, BoomNo, DemonFireBom, BoomXi and BV; it is separate from the
// AudioS used for the random clips, so hits there do not replace these sounds.
void EffectController::AnMau(ln::Vec2 p) {
    Burst(AnMauParticle.get(), p);
    PlaySingle(audioSRieng.get(), AnMauClip);
}

void EffectController::HoiSinh(ln::Vec2 p) {
    Burst(HoiSinhParticle.get(), p);
    PlaySingle(audioSRieng.get(), HoiSinhClip);
}

void EffectController::BoomNo(ln::Vec2 p) {
    Burst(BoomNoParticle.get(), p);
    PlaySingle(audioSRieng.get(), boomNoClip);
}

// Differs from BoomNo only in its particles; the clip is the same.
void EffectController::DemonFireBom(ln::Vec2 p) {
    Burst(DemonFireParticle.get(), p);
    PlaySingle(audioSRieng.get(), boomNoClip);
}

// Borrows the emitter of AnScroll, without a sound. A scroll burst in progress is moved and
// restarted by this call.
void EffectController::SumonBat(ln::Vec2 p) { Burst(LightParticle.get(), p); }

// A critical hit at time 12.0 sets the hold to 12.1: a blood sound asked for at 12.05 is dropped,
// not postponed, and one at 12.2 plays.
void EffectController::Crit() {
    PlayRandom(AudioS.get(), CritClips);
    // The blood sound of the same hit would cut the critical sound off.
    timeToPlaySound = ln::Time::time() + kCritSoundHold;
}

void EffectController::EnterCP() { PlaySingle(AudioSCP.get(), enterCpClip); }

void EffectController::DamBayGau() { PlaySingle(AudioSTrapGau.get(), damBayGauClip); }

void EffectController::DamBayLong() { PlaySingle(AudioSDM.get(), LinhLongClip); }

// Uses the same source as DamBayGau, so the two sounds replace each other.
void EffectController::LongRoi() { PlaySingle(AudioSTrapGau.get(), LongRoiClip); }

void EffectController::BoomXi() { PlaySingle(audioSRieng.get(), boomXiClip); }

// Takes no part in the by-name messages, so it needs a direct call.
void EffectController::FireInTheGun(ln::Vec2 pos, ln::Vec2 dir) {
    const float dx = dir.x + 1.0f, dy = dir.y;
    // Squared distance between dir and (-1, 0), with a tiny tolerance for rounding. For dir (-1,
    // 0) it is 0 and the smoke goes to x - 7; for (-0.6, 0.8) it is 0.16 + 0.64 = 0.8, so it goes
    // to x + 7. The test therefore expects a normalised, level direction for left.
    const bool left = dx * dx + dy * dy < 1e-10f;
    Burst(BulletSmoke.get(), {left ? pos.x - kMuzzleOffset : pos.x + kMuzzleOffset, pos.y});
}

// The sound does not depend on the ring: with the reference empty the clip still plays.
void EffectController::BV(float t) {
    if (VongBaoVe* ring = vongBaoVe.get()) ring->BV(t);
    PlaySingle(audioSRieng.get(), BVClip);
}

// Only informs the ring; no burst or sound is started here.
void EffectController::PlayerDie() {
    if (VongBaoVe* ring = vongBaoVe.get()) ring->playerDie();
}

void EffectController::FiG(ln::Vec2 /*p*/) {}

}  // namespace game
