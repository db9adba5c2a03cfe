// The regenerating life counter shown in the lobby: up to 5 lives (plus up to 2 extra slots) that
// come back one every 300 s of calendar time, with an optional 15 s period of unlimited lives. It
// keeps its state in the "lm_" keys and catches up on start, so a long absence refills several
// lives at once. The level run does not consult it. Its two texts are the scene objects named
// "TEXT_CURRENT_LIVES" (the count, or "∞") and "TEXT_TIMER" (the time to the next life, or
// "Full").
//
// Times are read from the UTC clock (ln::Clock) and stored as seconds since 1970 in a fixed,
// locale-independent decimal form. A clock put back behind a stored time makes the counter wait
// until the clock reaches that time again (moving the clock back and forth never refills sooner).
// reset() wipes the whole profile: no button of the game calls it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Text;
}

namespace game {

class LivesManager : public ln::Behaviour {
    LN_TYPE(LivesManager, ln::Behaviour)

public:
    int currentLives = 0;                    // 0 .. 5 + extraLives
    int extraLives = 0;                      // 0 .. 2
    std::string regenerationTimestamp = "0";  // when the next life comes ("0": full)
    std::string unlimitedTimestamp = "0";     // when the unlimited period ends ("0": none)

    // Start-up: the first-time keys, the state loaded and shown, and the 1 s checks started.
    void Start() override;

    bool canLooseLife() const;
    void looseOneLife();
    bool canRefillLives() const;
    void refillOneLife();
    void refillAllLives();
    void refillXLives(int n);
    bool canGetUnlimitedLives() const;
    void getUnlimitedLives();
    bool canGetExtraLifeSlot() const;
    // One more slot (up to two), then every slot filled.
    void getExtraLifeSlot();
    bool canPlay() const;
    bool isUnlimitedLives() const;
    int getMaxNumberOfLives() const;
    double getRefillSecondsLeft() const;
    double getFullRefillSecondsLeft() const;
    double getUnlimitedSecondsLeft() const;
    std::string getCurrentLivesMsg() const;
    std::string getTimeLeftMsg() const;
    // "m:ss" below an hour (the seconds rounded to the nearest, halves to even); from an hour on
    // the hours rounded up and " hrs".
    static std::string secondsToTimeFormatter(double seconds);
    // Deletes every key of the profile and starts over.
    void reset();

    // The 1 s checks (scheduled by name).
    void checkRegenerationTime();
    void checkUnlimitedTime();
    void updateUserInterface();

    // The stored form of a time, and back ("0" for text that is not a number, with a warning).
    static std::string FormatTimestamp(double utcSeconds);
    static double ParseTimestamp(const std::string& text);

private:
    void StartUp();
    void SetRegenerationTime(double utcSeconds);
    void StartRegenerationCheck();
    void StartUnlimitedCheck();

    ln::Ref<ln::Text> livesText_;
    ln::Ref<ln::Text> timerText_;
};

}  // namespace game
