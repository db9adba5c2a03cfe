// The calendar clock: UTC time as seconds since 1970-01-01 00:00 (with a fraction), for what runs
// on wall-clock time across launches rather than on game time (the life counter's refill times).
// Game time and real frame time are in Time.h; this clock is neither paused nor scaled, and it may
// jump (the player changes the device's clock, in either direction), so its readers must cope
// with a time earlier than one they stored.
//
// Tests and tools replace it with a set time that only moves when told to (Set, Advance), so a
// five-minute refill can be checked in a frame; UseSystem goes back to the device's clock.
#pragma once

namespace ln {

class Clock {
public:
    // Seconds since 1970-01-01 00:00 UTC: the device's clock, or the set time.
    static double UtcNow();
    // From now on UtcNow returns this time until it is set, advanced or given back.
    static void Set(double utcSeconds);
    // Moves the set time by seconds (negative moves it back); a clock that was not set is first
    // set to the device's time.
    static void Advance(double seconds);
    // UtcNow follows the device's clock again.
    static void UseSystem();
    static bool isSet();
};

}  // namespace ln
