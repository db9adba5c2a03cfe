// The fixture of the game's tests: a fresh engine per test with the engine's and the game's types,
// the shipped assets, a fresh in-memory profile, the recording audio backend, a memory analytics
// sink, version 1.2.3 and the level loader. Levels are the shipped test level or frames built
// from the shipped prefabs with a few fields set (as a level's properties would set them).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/Prefabs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/RewardedVideo.h"
#include "game/GameTypes.h"
#include "game/core/MainEventsLog.h"
#include "support/EngineFixture.h"

namespace lntest {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ln::RegisterEngineTypes();
        game::RegisterGameTypes();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        ln::Audio::Init(ln::Audio::Backend::Null);
        ln::Audio::ClearRecords();
        auto sink = std::make_unique<ln::MemoryAnalyticsSink>();
        analytics_ = sink.get();
        ln::Analytics::SetSink(std::move(sink));
        ln::AppInfo::SetVersion("1.2.3");
        ln::LevelLoader::RegisterSceneProvider();
        ln::RewardedVideo::SetProvider(std::make_unique<ln::LocalVideoProvider>());
        engine().System<ln::RewardedVideoSystem>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ln::Analytics::SetSink(nullptr);
        ln::AppInfo::SetVersion(LN_VERSION);
    }

    // Registers a level named `name` made as the test level is: the level frame (with these
    // MainEventsLog fields), the ads object, the shuriken pools and a ninja standing at x on a
    // flat ground (its top at y 2): the plain stand-in, or the ninja prefab ("Ninja"), and any
    // further objects of the level (`extra`, level-file children); loads it and runs its first frame.
    void LoadFrame(const std::string& name, const nlohmann::json& controllerFields = nlohmann::json::object(), float ninjaX = 5.0f,
                   const std::string& ninjaPrefab = "NinjaStandIn", const nlohmann::json& extra = nlohmann::json::array()) {
        nlohmann::json fields = controllerFields;
        if (!fields.contains("currentLevel")) fields["currentLevel"] = name;
        nlohmann::json level = {
            {"name", "Level"},
            {"children",
             {{{"prefab", "LevelFrame"}, {"transform", {{"position", {8, 5}}}},
               {"overrides", {{{"path", "MainEventLog"}, {"type", "MainEventsLog"}, {"fields", fields}}}}},
              {{"prefab", "AdsService"}, {"name", "Ads"}},
              {{"prefab", "FiTieuPool"}},
              {{"prefab", "SkillFiTieuPool"}},
              {{"name", "Ground"}, {"tag", "Ground"}, {"layer", 10}, {"transform", {{"position", {50, 1}}}},
               {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {200, 2}}}}}}}},
              {{"prefab", ninjaPrefab}, {"name", "Ninja"},
               {"transform", {{"position", {ninjaX, ninjaPrefab == "NinjaStandIn" ? 2.0f : 2.7f}}}}}}}};
        nlohmann::json& children = level["children"];
        for (const auto& child : extra) children.push_back(child);
        ln::SceneManager::Register(name, [level, name](ln::Scene&, std::string& err) {
            return ln::Prefabs::InstantiateJson(level, name, nullptr, &err) != nullptr;
        });
        Load(name);
    }
    void Load(const std::string& name) {
        std::string err;
        ASSERT_TRUE(ln::SceneManager::LoadSceneNow(name, &err)) << err;
        Frames(1);
    }

    static game::MainEventsLog& Controller() {
        ln::GameObject* go = ln::GameObject::FindWithTag("MainEventLog");
        EXPECT_NE(go, nullptr);
        return *go->GetComponent<game::MainEventsLog>();
    }
    static ln::GameObject* Find(const std::string& name) { return ln::GameObject::FindByName(name); }
    static bool Shown(const std::string& name) {
        ln::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }

    // The clips played (main plays and one-shots) on a source, in order.
    static std::vector<std::string> Played(const std::string& source) {
        std::vector<std::string> out;
        for (const auto& r : ln::Audio::records())
            if (r.source == source && (r.action == "play" || r.action == "playOneShot")) out.push_back(r.clip);
        return out;
    }
    // The analytics events of one name, with their parameters.
    std::vector<ln::MemoryAnalyticsSink::Event> Events(const std::string& name) const {
        std::vector<ln::MemoryAnalyticsSink::Event> out;
        for (const auto& e : analytics_->events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    ln::MemoryAnalyticsSink* analytics_ = nullptr;
};

}  // namespace lntest
