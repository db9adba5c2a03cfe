// The traps' and breakables' tests' small level: the level objects' fixture (floor from x -60 to
// 120 with its top at 0, the named layers and the matrix, the level run and the effect service)
// with the clips and emitters the traps use, so that their cues and bursts can be counted, and
// helpers to place a shipped prefab and to step the clock by physics ticks.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/LevelObjectTest.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "support/SilentEmitter.h"

namespace lntest {

class TrapsTest : public LevelObjectTest {
protected:
    static constexpr float kTick = 0.02f;

    void SetUp() override {
        LevelObjectTest::SetUp();
        game::MainEventsLog* run = LevelRun();
        run->cueSources.AudioSource_SetGiat = run->gameObject().AddComponent<ln::AudioSource>();
        run->cueSources.AudioSource_SetGiat->playOnAwake = false;
        run->cueClips.AudioClip_Set = {Clip("trap_zap_1")};
        game::EffectController* fx = Effects();
        ln::AudioSource* source = fx->GetComponent<ln::AudioSource>();
        fx->AudioSTrapGau = source;
        fx->AudioSDM = source;
        fx->audioSRieng = source;
        fx->AudioSThungGo = source;
        fx->damBayGauClip = Clip("trap_beartrap_1");
        fx->LinhLongClip = Clip("trap_cage_1");
        fx->LongRoiClip = Clip("cage_fall_1");
        fx->boomNoClip = Clip("explosion_1");
        fx->boomXiClip = Clip("bomb_fizzle_1");
        fx->ManhThungGo = Emitter("ManhThungGo");
        fx->ManhSu = Emitter("ManhSu");
        fx->BoomNoParticle = Emitter("BoomNoParticle");
        fx->DemonFireParticle = Emitter("DemonFireParticle");
        Ground(-60, 120);
    }

    // A shipped prefab, placed; its set-up runs with the next frame.
    template <class T = ln::GameObject>
    T* Place(const std::string& prefab, ln::Vec3 at) {
        ln::GameObject* o = Prefab(prefab, at);
        if constexpr (std::is_same_v<T, ln::GameObject>) return o;
        else return o ? o->GetComponent<T>() : nullptr;
    }

    // n frames of exactly one physics tick each.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine().Frame(kTick);
    }
    // Ticks until the game time reaches t (seconds since the test began).
    void Until(float t) {
        while (ln::Time::time() + 1e-4f < t) Tick();
    }

    // A static box (a wall, a block, a stand-in for what a trap meets) centred at c.
    static ln::GameObject* Block(const std::string& name, ln::Vec2 c, ln::Vec2 size, const std::string& tag = "Untagged",
                                 int layer = 0, bool trigger = false) {
        ln::GameObject* go = ln::GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(layer);
        go->transform().SetPosition({c.x, c.y, 0});
        auto* box = go->AddComponent<ln::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    static ln::GameObject* Child(ln::GameObject* root, const std::string& path) {
        ln::Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static bool Alive(const ln::Ref<ln::GameObject>& o) { return static_cast<bool>(o); }

private:
    ln::ParticleSystem* Emitter(const std::string& name) { return SilentEmitter(name, fx_->gameObject()); }
};

}  // namespace lntest
