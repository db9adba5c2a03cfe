// The fixture of the boss tests: a small arena (a floor with its top at y 0, the four corner
// markers), the level run of a boss stage, the effect service, a stand-in ninja (the real
// NinjaMovementScript, disabled, on a body), and the shipped boss prefabs with what their arenas
// give them (the wolf's spike rows and dive mark, the beast's nest). The bosses' state machines
// tick with the physics, so the tests step one physics tick a frame (Tick) or by seconds of ticks.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/LevelObjectTest.h"
#include "game/bosses/BossScript.h"
#include "game/bosses/BossWolfScript.h"

namespace lntest {

class BossTest : public LevelObjectTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        LevelObjectTest::SetUp();
        game::MainEventsLog* run = LevelRun();
        run->currentLevel = "BossWolf";
        run->nextLevel = "Rung1";
        run->lvBoss = true;
        Effects();
        Ground(-40, 40);
        bl_ = Marker("BL", -15.5f, 2.5f);
        br_ = Marker("BR", 15.5f, 2.5f);
        tl_ = Marker("TL", -15.5f, 12.0f);
        tr_ = Marker("TR", 15.5f, 12.0f);
    }

    // One physics tick per frame: the bosses' state machines advance by exactly one step.
    void Tick(int n = 1) {
        // The step as the engine counts it (a float 0.02 falls short of it and skips ticks).
        for (int i = 0; i < n; ++i) engine().Frame(ln::TimeState::kFixedDelta);
    }
    void TickSeconds(float s) { Tick(static_cast<int>(s / kStep + 0.5f)); }

    // The stand-in ninja with his box round his middle, as the ninja's own origin is: `at` is his
    // middle (0.65 above his feet).
    game::NinjaMovementScript* NinjaAt(ln::Vec3 at, bool dynamic = false) {
        game::NinjaMovementScript* n = Ninja(at, dynamic);
        if (auto* box = n->GetComponent<ln::BoxCollider2D>()) box->SetOffset({0, 0});
        return n;
    }

    // The wolf at `at` with the arena's corners, its spike rows and its dive mark; set up by one tick.
    game::BossWolfScript* Wolf(ln::Vec3 at = {10, 2.5f, 0}) {
        ln::GameObject* o = Prefab("BossWolf", at);
        auto* wolf = o ? o->GetComponent<game::BossWolfScript>() : nullptr;
        if (!wolf) return nullptr;
        Corners(*wolf);
        wolf->attack_RockFx = Prefab("BossWolfSpikes", {0, 0, 0});
        if (ln::GameObject* mark = Prefab("BossWolfDiveMark", {0, 0.05f, 0})) wolf->jump_RockFx = mark->GetComponent<ln::ParticleSystem>();
        Tick();
        return wolf;
    }

    // The flying beast in its nest at `at`, with the arena's corners; set up by one tick.
    game::BossScript* Beast(ln::Vec3 at = {7, 1.8f, 0}) {
        ln::GameObject* nest = Prefab("BossFlyNest", {at.x, 0, 0});
        ln::GameObject* o = Prefab("BossFly", at);
        auto* beast = o ? o->GetComponent<game::BossScript>() : nullptr;
        if (!beast) return nullptr;
        Corners(*beast);
        beast->bossSleepPlace = nest;
        Tick();
        return beast;
    }

    void Corners(game::BossBase& boss) {
        boss.boder_BL = bl_;
        boss.boder_BR = br_;
        boss.boder_TL = tl_;
        boss.boder_TR = tr_;
    }

    static ln::Animator& Anim(game::BossBase& boss) { return *boss.animatorController; }
    static std::string State(game::BossBase& boss) { return std::string(Anim(boss).GetCurrentStateInfo().name); }
    static ln::Vec3 Pos(const game::BossBase& boss) { return boss.transform().position(); }
    static float Fill(game::BossBase& boss) { return boss.flyHpImage ? boss.flyHpImage->fillAmount : -1.0f; }
    static bool Live(const ln::Ref<ln::GameObject>& o) { return o && o->activeInHierarchy(); }
    static void Hit(game::BossBase& boss) { ln::SendMessage(&boss.gameObject(), "Hit", ln::Vec2{0, 0}); }
    static void DashOver(game::BossBase& boss) { ln::SendMessage(&boss.gameObject(), "DashOver"); }
    // Ticks until the boss's state machine is in `state` (at most `limit` seconds); false if never.
    bool TickUntilState(game::BossBase& boss, const std::string& state, float limit) {
        for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
            if (State(boss) == state) return true;
            Tick();
        }
        return State(boss) == state;
    }

    // The level's finish ran this many times (each logs its analytics event's name).
    static int Finishes(const ln::Log::Capture& log) {
        int n = 0;
        for (const std::string& line : log.lines())
            if (line.rfind("level_finished_", 0) == 0) ++n;
        return n;
    }

    ln::Transform *bl_ = nullptr, *br_ = nullptr, *tl_ = nullptr, *tr_ = nullptr;
};

}  // namespace lntest
