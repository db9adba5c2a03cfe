// The weapons tests' small world: a camera tagged "Cam" over x -8.9..8.9, the effect service
// tagged "Effect" with one emitter per burst kind (parked far away, so a burst shows where it was
// moved to), and targets that record the damage messages they are sent.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/effects/EffectController.h"
#include "game/weapons/FiTieu.h"
#include "game/GameTypes.h"
#include "support/EngineFixture.h"
#include "support/SilentEmitter.h"

namespace lntest {

// Records "Hit", "Hit2" (with their points) and "IsHit" sent to its object.
class HitRecorder : public ln::Behaviour {
    LN_TYPE(HitRecorder, ln::Behaviour)
public:
    std::vector<ln::Vec2> hits, hits2;
    int heartHits = 0;
    void Hit(ln::Vec2 p) { hits.push_back(p); }
    void Hit2(ln::Vec2 p) { hits2.push_back(p); }
    void IsHit() { ++heartHits; }
};

class WeaponsTest : public EngineTest {
protected:
    static constexpr ln::Vec3 kParked{100, 100, 0};
    static constexpr float kViewHalfWidth = 5.0f * 1280.0f / 720.0f;  // 8.89

    game::EffectController* fx = nullptr;
    ln::GameObject* cam = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ln::RegisterEngineTypes();
        game::RegisterWeaponsTypes();
        // The pools' tests also cover the challenge mode's tagged pool and the lifetime helpers.
        game::RegisterChallengeTypes();
        game::RegisterEffectsTypes();
        game::NameGameLayers();  // the shipped prefabs write their masks with the game's layer names
        ln::Types::Register<HitRecorder>();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        ln::Screen::SetSize(1280, 720);
        cam = ln::GameObject::Create("Cam");
        cam->SetTag("Cam");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<ln::Camera>()->orthographicSize = 5.0f;
        ln::GameObject* effect = ln::GameObject::Create("Effect");
        effect->SetTag("Effect");
        fx = effect->AddComponent<game::EffectController>();
        fx->MauFiteu = Emitter("MauFiteu", effect);
        fx->MauXanh = Emitter("MauXanh", effect);
        fx->DatDa = Emitter("DatDa", effect);
        fx->TiaLua = Emitter("TiaLua", effect);
        fx->ManhGo = Emitter("ManhGo", effect);
        fx->ManhSu = Emitter("ManhSu", effect);
        fx->ManhThungGo = Emitter("ManhThungGo", effect);
    }

    // One frame of exactly one physics tick.
    void Tick(int n = 1) { Frames(n, 0.02); }

    ln::ParticleSystem* Emitter(const char* name, ln::GameObject* parent) {
        ln::ParticleSystem* ps = SilentEmitter(name, *parent);
        ps->transform().SetPosition(kParked);
        return ps;
    }
    // The emitters that have been moved from their parking place, by name, with where they are.
    std::map<std::string, ln::Vec2> Bursts() const {
        std::map<std::string, ln::Vec2> out;
        for (ln::Transform* t : fx->transform().children())
            if (ln::Vec3::Distance(t->position(), kParked) > 1e-3f) out[t->gameObject().name] = t->position();
        return out;
    }
    void ParkEmitters() {
        for (ln::Transform* t : fx->transform().children()) t->SetPosition(kParked);
    }

    static ln::GameObject* Target(const std::string& tag, ln::Vec2 pos, ln::Vec2 size = {0.1f, 2.0f},
                                  bool dynamicBody = false) {
        ln::GameObject* go = ln::GameObject::Create(tag + "Target");
        go->SetTag(tag);
        go->transform().SetPosition(pos);
        if (dynamicBody) {
            auto* body = go->AddComponent<ln::Rigidbody2D>();
            body->SetGravityScale(0.0f);
        }
        go->AddComponent<ln::BoxCollider2D>()->SetSize(size);
        go->AddComponent<HitRecorder>();
        return go;
    }
    static HitRecorder* Rec(ln::GameObject* go) { return go->GetComponent<HitRecorder>(); }

    // A shuriken in code, as the pools' templates are: probe of `distance` from its own position.
    static game::FiTieu* Shuriken(ln::Vec2 pos, game::DirFly dirF = game::DirFly::Right, bool skill = false) {
        ln::GameObject* go = ln::GameObject::Create("Shuriken");
        go->transform().SetPosition(pos);
        auto* fi = go->AddComponent<game::FiTieu>();
        fi->dirF = dirF;
        fi->isSkill = skill;
        fi->layer = ln::LayerMask::kEverything;
        return fi;
    }
};

}  // namespace lntest
