/*
 * Answers with the device's UTC time, or with a held value once Set or Advance has run; a single
 * function-local state serves every caller.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace ln {

namespace {
struct State {
    bool set = false;
    double utc = 0.0;
};
State& state() {
    static State s;
    return s;
}

double SystemUtc() {
    // system_clock counts from the Unix epoch in UTC (guaranteed since C++20).
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}
}  // namespace

double Clock::UtcNow() { return state().set ? state().utc : SystemUtc(); }

void Clock::Set(double utcSeconds) {
    state().set = true;
    state().utc = utcSeconds;
}

void Clock::Advance(double seconds) {
    // Seeds from the device first, so the offset counts from now and not from 0 or an older set
    // time.
    if (!state().set) Set(SystemUtc());
    state().utc += seconds;
}

void Clock::UseSystem() { state().set = false; }

bool Clock::isSet() { return state().set; }

}  // namespace ln
