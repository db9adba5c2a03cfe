// The fixture of the ranged, flying and special enemies' tests: a level's physics as the levels
// set it (the Monster layer of the flyers, the bee, the soul, the ground creature, the pop-up
// spikes and the bombs meets the ninja and the ground but not the soldiers, nor the disguised
// ninja), the level run and the effect service with the clips the enemies' effects play, a memory
// analytics sink that tells how the ninja died, and builders for the shipped prefabs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/Analytics.h"
#include "game/LevelObjectTest.h"
#include "game/player/NinjaMovementScript.h"

namespace lntest {

class EnemyFixture : public LevelObjectTest {
protected:
    static constexpr int kMonster = 11;

    void SetUp() override {
        LevelObjectTest::SetUp();
        ln::LayerMask::SetLayerName(kMonster, "Monster");
        ln::Physics2D::IgnoreLayerCollision(kMonster, kEnemy);
        ln::Physics2D::IgnoreLayerCollision(kMonster, kMonster);
        ln::Physics2D::IgnoreLayerCollision(kMonster, kDisguise);
        auto sink = std::make_unique<ln::MemoryAnalyticsSink>();
        analytics_ = sink.get();
        ln::Analytics::SetSink(std::move(sink));
        LevelRun();
        game::EffectController* fx = Effects();
        fx->MauXanhClips = {Clip("hit_green_1")};
        fx->CritClips = {Clip("crit_1")};
        // The blasts' emitter: where it stands tells where the last bomb went off.
        ln::GameObject* blast = ln::GameObject::Create("Blast");
        blast->transform().SetPosition({0, -100, 0});
        fx->DemonFireParticle = blast->AddComponent<ln::ParticleSystem>();
        fx->DemonFireParticle->playOnAwake = false;
        Ground(-80, 80);
    }
    void TearDown() override {
        LevelObjectTest::TearDown();
        ln::Analytics::SetSink(nullptr);
    }

    // One physics tick (a frame of exactly one step).
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine().Frame(0.02);
    }
    void TickSeconds(float s) { Tick(static_cast<int>(s / 0.02f + 0.5f)); }

    // The stand-in ninja (see LevelObjectTest), known to the level run (the critical-hit cue
    // reaches the effect service through him).
    game::NinjaMovementScript* Ninja(ln::Vec3 at, bool dynamic = false) {
        game::NinjaMovementScript* n = LevelObjectTest::Ninja(at, dynamic);
        run_->NinjaMovScript = n;
        return n;
    }
    static void Disguise(game::NinjaMovementScript* n, bool on) {
        n->isTransing = on;
        n->gameObject().SetLayer(on ? kDisguise : kPlayer);
    }

    // A shipped prefab at `at`, set up by the next frame.
    template <class T>
    T* Spawn(const std::string& prefab, ln::Vec3 at) {
        ln::GameObject* o = Prefab(prefab, at);
        if (!o) return nullptr;
        T* t = o->GetComponent<T>();
        EXPECT_NE(t, nullptr) << prefab;
        Frames(1, 0.02);
        return t;
    }

    // A wall of the ground's layer, 0.4 wide and 4 tall, standing on the floor at x.
    ln::GameObject* Wall(float x) {
        ln::GameObject* w = ln::GameObject::Create("Wall");
        w->SetLayer(kGround);
        w->transform().SetPosition({x, 2, 0});
        w->AddComponent<ln::BoxCollider2D>()->SetSize({0.4f, 4});
        return w;
    }

    static void Send(ln::Component* c, const char* message) {
        ln::SendMessage(&c->gameObject(), message, {}, ln::SendMessageOptions::DontRequireReceiver);
    }
    static void SendHit(ln::Component* c, const char* message = "Hit") {
        ln::SendMessage(&c->gameObject(), message, ln::Vec2{0, 0}, ln::SendMessageOptions::DontRequireReceiver);
    }

    // The causes of the ninja's deaths, in order ("Ban", "Doc", "" ...).
    std::vector<std::string> Deaths() const {
        std::vector<std::string> out;
        for (const auto& e : analytics_->events)
            if (e.name == "Kill_Count" && !e.params.empty()) out.push_back(e.params.front().second);
        return out;
    }
    ln::Vec3 LastBlast() const { return fx_->DemonFireParticle->transform().position(); }

    ln::MemoryAnalyticsSink* analytics_ = nullptr;
};

}  // namespace lntest
