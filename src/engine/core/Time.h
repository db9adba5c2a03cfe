// Game time, as the behaviours see it. Game time advances by the frame's real duration (capped at
// 0.1 s) times the time scale; at time scale 0 it stands and no physics ticks run. Unscaled time
// follows real time (simulated real time in headless runs, so runs are deterministic). Inside
// FixedUpdate and the physics callbacks, time() is the tick's time and deltaTime() the tick length.
#pragma once

#include <cstdint>

namespace ln {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static float maximumDeltaTime();
    static bool inFixedTimeStep();
};

// The clock state one Engine owns; Time reads the current engine's.
struct TimeState {
    static constexpr double kFixedDelta = 0.02;  // 50 Hz physics
    static constexpr double kMaxDelta = 0.1;     // a slow frame never runs more than 5 ticks

    double time = 0.0;
    double deltaTime = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace ln
