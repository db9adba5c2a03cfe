// The fixture of the soldier and level-object tests: an engine per test with the game's types,
// the shipped assets and a level's physics (named layers, the matrix, gravity), and builders for
// the pieces of a level a test needs: ground, markers, a stand-in ninja, the level run and the
// effect service.
//
// The stand-in ninja is the real NinjaMovementScript on a body with a box, kept disabled so that
// it does not run its own ticks (input, animation): its operations, flags and contact callbacks
// work as in a level, since disabled behaviours still get messages and callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "game/GameTypes.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"
#include "support/EngineFixture.h"

namespace lntest {

class LevelObjectTest : public EngineTest {
protected:
    static constexpr int kPlayer = 8, kEnemy = 9, kGround = 10, kDisguise = 17;

    void SetUp() override {
        EngineTest::SetUp();
        ln::RegisterEngineTypes();
        game::RegisterGameTypes();
        ln::Prefs::DeleteAll();
        ln::LayerMask::SetLayerName(kPlayer, "Player");
        ln::LayerMask::SetLayerName(kEnemy, "Enemy");
        ln::LayerMask::SetLayerName(kGround, "Ground");
        ln::LayerMask::SetLayerName(kDisguise, "Disguise");
        // As the levels set it: soldiers walk through each other and through the ninja.
        ln::Physics2D::SetGravity({0, -30});
        ln::Physics2D::IgnoreLayerCollision(kEnemy, kEnemy);
        ln::Physics2D::IgnoreLayerCollision(kPlayer, kEnemy);
        ln::Physics2D::IgnoreLayerCollision(kDisguise, kEnemy);
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        if (auto* rec = Recorder()) rec->ClearRecords();
    }

    static ln::NullAudioBackend* Recorder() { return dynamic_cast<ln::NullAudioBackend*>(&ln::Audio::backend()); }

    // How many times a clip was played since the test began.
    static int Plays(const std::string& clip) {
        int n = 0;
        if (auto* rec = Recorder())
            for (const auto& r : rec->records())
                if (r.clip == clip && (r.action == "play" || r.action == "playOneShot")) ++n;
        return n;
    }

    // A flat static floor whose top is at y, from x0 to x1.
    ln::GameObject* Ground(float x0, float x1, float y = 0.0f) {
        ln::GameObject* g = ln::GameObject::Create("Ground");
        g->SetTag("Ground");
        g->SetLayer(kGround);
        g->transform().SetPosition({(x0 + x1) / 2, y - 0.5f, 0});
        g->AddComponent<ln::BoxCollider2D>()->SetSize({x1 - x0, 1.0f});
        return g;
    }

    ln::Transform* Marker(const std::string& name, float x, float y = 0.0f) {
        ln::GameObject* m = ln::GameObject::Create(name);
        m->transform().SetPosition({x, y, 0});
        return &m->transform();
    }

    // The stand-in ninja: tagged "Player" on layer 8, a 0.6 x 1.3 box standing on its position.
    // Kinematic unless asked: it stays where a test puts it.
    game::NinjaMovementScript* Ninja(ln::Vec3 at, bool dynamic = false) {
        ln::GameObject* n = ln::GameObject::Create("Ninja");
        n->SetTag("Player");
        n->SetLayer(kPlayer);
        n->transform().SetPosition(at);
        auto* body = n->AddComponent<ln::Rigidbody2D>();
        body->SetBodyType(dynamic ? ln::RigidbodyType2D::Dynamic : ln::RigidbodyType2D::Kinematic);
        body->SetFreezeRotation(true);
        auto* box = n->AddComponent<ln::BoxCollider2D>();
        box->SetSize({0.6f, 1.3f});
        box->SetOffset({0, 0.65f});
        auto* ninja = n->AddComponent<game::NinjaMovementScript>();
        ninja->SetEnabled(false);
        if (run_) ninja->MainEventsLog_script = run_;
        if (fx_) ninja->effectController = fx_;
        return ninja;
    }

    // The level run, tagged "MainEventLog", with the voice sources the soldiers' cues play on.
    game::MainEventsLog* LevelRun() {
        ln::GameObject* o = ln::GameObject::Create("MainEventLog");
        o->SetTag("MainEventLog");
        auto* run = o->AddComponent<game::MainEventsLog>();
        run->currentLevel = "Truc1";
        run->nextLevel = "Truc2";
        run->cueSources.AudioSource_EnemyChem = o->AddComponent<ln::AudioSource>();
        run->cueSources.AudioSource_EnemiesGback = run->cueSources.AudioSource_EnemyChem;
        run->cueClips.AudioClip_EnemyChem = {Clip("enemy_slash_1")};
        run->cueClips.AudioClip_EnemyChemK = {Clip("voice_enemy_attack_1")};
        run->cueClips.AudioClip_EnemiesGback_clip = {Clip("voice_enemy_giveup_1")};
        for (ln::AudioSource* s : {run->cueSources.AudioSource_EnemyChem.get()}) s->playOnAwake = false;
        run_ = run;
        return run;
    }

    // The effect service, tagged "Effect": blood plays "hit_flesh_1", sparks "hit_metal_1".
    game::EffectController* Effects() {
        ln::GameObject* o = ln::GameObject::Create("Effect");
        o->SetTag("Effect");
        auto* source = o->AddComponent<ln::AudioSource>();
        source->playOnAwake = false;
        auto* fx = o->AddComponent<game::EffectController>();
        fx->MauFiteuClips = {Clip("hit_flesh_1")};
        fx->TiaLuaClips = {Clip("hit_metal_1")};
        fx_ = fx;
        return fx;
    }

    static const ln::AudioClip* Clip(const std::string& name) {
        const ln::AudioClip* c = ln::AudioClip::Find(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    ln::GameObject* Prefab(const std::string& name, ln::Vec3 at) {
        std::string err;
        ln::GameObject* o = ln::Prefabs::Instantiate(name, at, 0.0f, nullptr, &err);
        EXPECT_NE(o, nullptr) << err;
        return o;
    }

    ln::Ref<game::MainEventsLog> run_;
    ln::Ref<game::EffectController> fx_;
};

}  // namespace lntest
