// The ninja's test fixture: an engine per test with the game's types, the shipped assets, an
// in-memory profile and a memory analytics sink, the levels' physics settings (gravity 30 down,
// layers 8 "Player", 10 "Ground", 17 "Disguise"), and helpers that build small worlds around the
// shipped ninja prefab. Physics is driven tick by tick (frames of exactly one 0.02 s tick).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "game/GameTypes.h"
#include "game/core/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "support/EngineFixture.h"

namespace lntest {

class NinjaTest : public EngineTest {
protected:
    static constexpr float kTick = 0.02f;
    static constexpr float kGravity = -30.0f;

    void SetUp() override {
        EngineTest::SetUp();
        static const bool registered = [] {
            ln::RegisterEngineTypes();
            game::RegisterGameTypes();
            return true;
        }();
        (void)registered;
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        ln::LayerMask::SetLayerName(8, "Player");
        ln::LayerMask::SetLayerName(10, "Ground");
        ln::LayerMask::SetLayerName(17, "Disguise");
        ln::Physics2D::SetGravity({0, kGravity});
        auto sink = std::make_unique<ln::MemoryAnalyticsSink>();
        analytics_ = sink.get();
        ln::Analytics::SetSink(std::move(sink));
        ln::Audio::ClearRecords();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ln::Analytics::SetSink(nullptr);
    }

    // n physics ticks, one per frame.
    void Ticks(int n) { Frames(n, kTick); }

    // A static block of terrain (or a hazard, by tag) centred at c.
    ln::GameObject* Box(const std::string& name, ln::Vec2 c, ln::Vec2 size, const std::string& tag = "Ground",
                        bool trigger = false) {
        ln::GameObject* go = ln::GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(10);
        go->transform().SetPosition({c.x, c.y, 0});
        auto* box = go->AddComponent<ln::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    // A floor whose top is y = 0, from x = -30 to 70.
    ln::GameObject* Floor() { return Box("Floor", {20, -0.5f}, {100, 1}); }

    // The shipped ninja with his body's centre at p. The right flag is on at start (the fade-in
    // of a level clears it); `still` clears it so the ninja stands.
    // With `setUp` false the ninja is only built: his set-up runs with the next frame.
    game::NinjaMovementScript* Spawn(ln::Vec3 p, bool still = true, bool setUp = true) {
        std::string err;
        root_ = ln::Prefabs::Instantiate("Ninja", p, 0.0f, nullptr, &err);
        EXPECT_NE(root_, nullptr) << err;
        if (!root_) return nullptr;
        ninjaObject_ = root_->transform().Find("NinjaPlayer") ? &root_->transform().Find("NinjaPlayer")->gameObject() : nullptr;
        game::NinjaMovementScript* n = ninjaObject_ ? ninjaObject_->GetComponent<game::NinjaMovementScript>() : nullptr;
        EXPECT_NE(n, nullptr);
        if (!setUp) return n;
        Frames(1, kTick);  // set-up runs
        if (n && still) n->Btn_Right_bool = false;
        return n;
    }
    // Spawns standing on the floor at x and lets him settle.
    game::NinjaMovementScript* SpawnOnFloor(float x = 0.0f) {
        game::NinjaMovementScript* n = Spawn({x, 0.61f, 0});
        Ticks(10);
        return n;
    }

    // The ninja built, then the level-run controller beside him (it finds him by his tag), then
    // the first frame: the ninja's set-up fades the level in and takes the controls away, and
    // FadeInDone hands them over as the fade's end would. PlayCanvas and PlaySkillsCanvas stand
    // for the HUD's control and skill panels, SkillWatchAdsPopup for the video offer.
    game::NinjaMovementScript* SpawnWithLevelRun(ln::Vec3 p, const std::string& level = "Truc3") {
        game::NinjaMovementScript* n = Spawn(p, /*still=*/false, /*setUp=*/false);
        if (!n) return nullptr;
        ln::GameObject* go = ln::GameObject::Create("MainEventLog");
        go->SetTag("MainEventLog");
        log_ = go->AddComponent<game::MainEventsLog>();
        log_->currentLevel = level;
        log_->PlayCanvas = ln::GameObject::Create("PlayCanvas");
        log_->PlaySkillsCanvas = ln::GameObject::Create("PlaySkillsCanvas", &log_->PlayCanvas->transform());
        log_->SkillWatchAdsPopup = ln::GameObject::Create("SkillWatchAdsPopup");
        log_->SkillWatchAdsPopup->SetActive(false);
        Frames(1, kTick);
        log_->FadeInDone();
        Ticks(10);
        return n;
    }
    bool ControlsShown() const { return log_ && log_->PlayCanvas && log_->PlayCanvas->activeSelf(); }

    // The analytics events logged so far with this name.
    std::vector<ln::MemoryAnalyticsSink::Event> Events(const std::string& name) const {
        std::vector<ln::MemoryAnalyticsSink::Event> out;
        for (const auto& e : analytics_->events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::string Param(const ln::MemoryAnalyticsSink::Event& e, const std::string& key) {
        for (const auto& [k, v] : e.params)
            if (k == key) return v;
        return "<missing>";
    }
    // How often the null audio backend saw this action on a source.
    static int Plays(const std::string& source, const std::string& action = "play") {
        int n = 0;
        for (const auto& r : ln::Audio::records())
            if (r.source == source && r.action == action) ++n;
        return n;
    }

    static ln::Rigidbody2D* Body(game::NinjaMovementScript* n) { return n->GetComponent<ln::Rigidbody2D>(); }
    static ln::Vec3 Pos(game::NinjaMovementScript* n) { return n->transform().position(); }

    ln::MemoryAnalyticsSink* analytics_ = nullptr;
    ln::GameObject* root_ = nullptr;
    ln::GameObject* ninjaObject_ = nullptr;
    game::MainEventsLog* log_ = nullptr;
};

}  // namespace lntest
