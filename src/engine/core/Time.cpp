/*
 * Answers the behaviours' clock queries from the current engine's TimeState, fetched anew on each
 * call. Times are held as doubles and narrowed to float only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace ln {
namespace {
const TimeState& T() { return Engine::Get().time(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
// In a physics step at fixedTime 1.98 within a frame at 2.0 this gives 1.98.
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::deltaTime() {
    return static_cast<float>(T().inFixedStep ? TimeState::kFixedDelta : T().deltaTime);
}
float Time::fixedDeltaTime() { return static_cast<float>(TimeState::kFixedDelta); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::timeScale() { return T().timeScale; }
// Negative scales are stored as 0, so -0.5 stops game time instead of running it backwards.
void Time::SetTimeScale(float scale) { Engine::Get().time().timeScale = scale < 0.0f ? 0.0f : scale; }
std::int64_t Time::frameCount() { return T().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(TimeState::kMaxDelta); }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace ln
