// The challenge tests' arena: the shipped "Challenge" scene (frame, HUD, pool, director, the
// warrior on the floor), loaded as the game loads it, with the wave director parked (state
// finish) so that a test brings in the enemies it wants, by the pool or by a wave table of its own.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/challenge/CharacterController2D.h"
#include "game/challenge/Enemy.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/Player.h"
#include "game/challenge/StateManager.h"
#include "game/challenge/UIInGame.h"
#include "game/GameTest.h"

namespace lntest {

class ChallengeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadArena();
    }

    // Loads the arena afresh, the director parked (its first wave's count stopped), and lets the
    // warrior land on the floor.
    void LoadArena() {
        Load("Challenge");
        Director().StopAllRoutines();
        Director().state = game::StateManager::State::finish;
        Seconds(0.3);
    }

    static game::StateManager& Director() { return *ln::GameObject::FindObjectOfType<game::StateManager>(true); }
    static game::UIInGame& Hud() { return *ln::GameObject::FindObjectOfType<game::UIInGame>(true); }
    static game::Player& Warrior() { return *ln::GameObject::FindObjectOfType<game::Player>(true); }
    static game::CharacterController2D& Body() { return *Warrior().controller; }
    static ln::Rigidbody2D& WarriorBody() { return *Body().m_Rigidbody2D; }
    static game::MyPooler::ObjectPooler& Pool() { return *game::MyPooler::ObjectPooler::Instance(); }
    static std::string State(const ln::Animator& a) { return std::string(a.GetCurrentStateInfo().name); }
    static std::string WarriorState() { return State(*Warrior().animator); }

    // An enemy from its pool, standing on the floor at x, past its intro (walking at the warrior).
    game::Enemy& EnemyAt(const std::string& pool, float x) {
        ln::GameObject* o = Pool().GetFromPool(pool, {x, -0.3f, 0.0f}, 0.0f);
        EXPECT_NE(o, nullptr) << pool;
        game::Enemy& e = *o->GetComponent<game::Enemy>();
        Seconds(e.timeIntro + 0.1);
        return e;
    }

    // How often a source played a clip (main plays and one-shots).
    static int Plays(const std::string& source) { return static_cast<int>(Played(source).size()); }
};

}  // namespace lntest
