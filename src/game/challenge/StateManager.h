// The challenge arena's wave director, on the spawn centre: it counts down each wave (3, 2, 1 and
// the "Wave N" banner), drops the wave's enemies in from its pools one by one over the strip
// -spawnRadius .. spawnRadius - 1 at height 9 as its own children, waits until it has no child
// left (each enemy goes back to its pool 2 s after its death), then starts the next. With the
// last wave cleared the game slows to a fifth for 3 s of real time and the result shows. The
// countdown and banner texts sound their own AudioSource, when they carry one.
//
// States: nextWave -> (spawn routine started) wait -> (wave spawned) inCombat -> (all gone)
// nextWave with the next index ... -> finish.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameEnums.h"

namespace ln {
class Text;
}

namespace game {

class UIInGame;

class StateManager : public ln::Behaviour {
    LN_TYPE(StateManager, ln::Behaviour)

public:
    enum class State { nextWave = 0, inCombat = 1, finish = 2, wait = 3 };
    // One entry of a wave: `amount` enemies from the pool named `name`.
    struct Enemy {
        ObjectPoolName name = ObjectPoolName::skeleton;
        int amount = 0;
    };
    struct Wave {
        std::vector<Enemy> enemies;
    };

    static constexpr float kSpawnHeight = 9.0f;    // enemies drop in from here
    static constexpr float kWinSlowMotion = 0.2f;  // game speed after the last wave
    static constexpr float kWinWait = 3.0f;        // real seconds of it before the result

    ln::Ref<UIInGame> uiInGame;
    std::vector<Wave> wavesList;  // in order
    int waveIndex = 0;            // the current wave; the number of waves once all are cleared
    State state = State::nextWave;
    int spawnRadius = 3;          // half-width of the spawn strip
    ln::Ref<ln::Transform> centerCameraPoint;  // designer reference
    ln::Ref<ln::Text> countdownText, waveText;

    void Update() override;

    int AmountWave() const { return static_cast<int>(wavesList.size()); }
    // No enemy left: the director has no child object.
    bool CheckAllEnemyDie() const;

private:
    ln::Routine SpawnWave(int index);
    ln::Routine Win();
    void CountDown(int n);
    void Banner(int index, ln::Color restColor);
};

}  // namespace game
