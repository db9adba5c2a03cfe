/*
 * Counts lives down and brings them back by comparing stored due times with the clock, so time
 * spent away counts too. StartUp loads the keys into the fields, draws the texts and starts a
 * repeating check for whichever timer is running. Each check stops itself once its work is done,
 * and a lost life or a new unlimited period starts it again. Changes to the count, the slots and
 * the due times are written to the store at once, so the fields and the keys stay equal.
 */
#include "game/shop/LivesManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalVariable.h"

namespace game {

LN_DEFINE_TYPE(LivesManager)

void LivesManager::Describe(ln::TypeBuilder<LivesManager>& t) {
    t.Field("currentLives", &LivesManager::currentLives)
        .Field("extraLives", &LivesManager::extraLives)
        .Field("regenerationTimestamp", &LivesManager::regenerationTimestamp)
        .Field("unlimitedTimestamp", &LivesManager::unlimitedTimestamp);
    // The two check methods are scheduled and cancelled by these strings, so a rename has to be
    // made here and in the Invoke calls together.
    t.Message("looseOneLife", &LivesManager::looseOneLife)
        .Message("refillOneLife", &LivesManager::refillOneLife)
        .Message("refillAllLives", &LivesManager::refillAllLives)
        .Message("refillXLives", &LivesManager::refillXLives)
        .Message("getUnlimitedLives", &LivesManager::getUnlimitedLives)
        .Message("getExtraLifeSlot", &LivesManager::getExtraLifeSlot)
        .Message("reset", &LivesManager::reset)
        .Message("checkRegenerationTime", &LivesManager::checkRegenerationTime)
        .Message("checkUnlimitedTime", &LivesManager::checkUnlimitedTime)
        .Message("updateUserInterface", &LivesManager::updateUserInterface);
}

namespace {
constexpr const char* kCurrentLives = "lm_current_lives";
constexpr const char* kResetTimestamp = "lm_reset_timestamp";
constexpr const char* kUnlimitedTimestamp = "lm_unlimited_timestamp";
constexpr const char* kExtraSlots = "lm_extra_slots";
constexpr const char* kFirstTime = "lm_first_time";
constexpr const char* kUnlimitedSign = "\u221e";  // ∞

double Now() { return ln::Clock::UtcNow(); }

ln::Text* FindText(const char* name) {
    ln::GameObject* go = ln::GameObject::FindByName(name);
    return go ? go->GetComponent<ln::Text>() : nullptr;
}
}  // namespace

std::string LivesManager::FormatTimestamp(double utcSeconds) {
    // The shortest text that reads back as the same double, with a "." whatever the locale.
    char buf[64];
    // The shortest form of a double needs at most 24 characters, so the buffer has room to spare.
    const auto r = std::to_chars(buf, buf + sizeof buf, utcSeconds);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

double LivesManager::ParseTimestamp(const std::string& text) {
    double v = 0.0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // The whole text must be a number: "12x" is refused because of what is left over, and "inf" or
    // "nan", which from_chars accepts, by the finite test. The 0 returned lies in the past, so a
    // bad time counts as already reached.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) {
        ln::Log::Warning("LivesManager: stored time '" + text + "' is not a number; read as 0");
        return 0.0;
    }
    return v;
}

void LivesManager::Start() { StartUp(); }

void LivesManager::StartUp() {
    // 1. The first time.
    if (ln::Prefs::GetInt(kFirstTime) == 0) {
        ln::Log::Line("First Time Init");
        ln::Prefs::SetInt(kCurrentLives, LMConfig::BASIC_LIFE_SLOTS);
        ln::Prefs::SetString(kResetTimestamp, "0");
        ln::Prefs::SetString(kUnlimitedTimestamp, "0");
        ln::Prefs::SetInt(kExtraSlots, 0);
        ln::Prefs::SetInt(kFirstTime, 1);
        ln::Prefs::Save();
    }
    // 2. The state, shown.
    currentLives = ln::Prefs::GetInt(kCurrentLives);
    regenerationTimestamp = ln::Prefs::GetString(kResetTimestamp, "0");
    unlimitedTimestamp = ln::Prefs::GetString(kUnlimitedTimestamp, "0");
    extraLives = ln::Prefs::GetInt(kExtraSlots);
    livesText_ = FindText("TEXT_CURRENT_LIVES");
    timerText_ = FindText("TEXT_TIMER");
    // Needed even when no check starts below, since with full lives nothing else would draw the
    // texts.
    updateUserInterface();
    // 3, 4. The checks that have work to do.
    CancelInvoke();
    // StartUp also runs from reset, so the old schedules are cancelled before these tests decide
    // afresh.
    if (currentLives < getMaxNumberOfLives()) StartRegenerationCheck();
    if (getUnlimitedSecondsLeft() > 0.0) StartUnlimitedCheck();
}

void LivesManager::StartRegenerationCheck() {
    checkRegenerationTime();
    // The check just made may have filled the lives, in which case nothing is scheduled. The
    // IsInvoking test keeps a second schedule from running beside the first.
    if (currentLives < getMaxNumberOfLives() && !IsInvoking("checkRegenerationTime"))
        InvokeRepeating("checkRegenerationTime", 1.0f, 1.0f);
}

void LivesManager::StartUnlimitedCheck() {
    checkUnlimitedTime();
    if (isUnlimitedLives() && !IsInvoking("checkUnlimitedTime")) InvokeRepeating("checkUnlimitedTime", 1.0f, 1.0f);
}

void LivesManager::SetRegenerationTime(double utcSeconds) {
    regenerationTimestamp = FormatTimestamp(utcSeconds);
    ln::Prefs::SetString(kResetTimestamp, regenerationTimestamp);
    ln::Prefs::Save();
}

bool LivesManager::canLooseLife() const { return currentLives >= 1 && !isUnlimitedLives(); }

void LivesManager::looseOneLife() {
    if (currentLives == 0) return;
    currentLives -= 1;
    ln::Prefs::SetInt(kCurrentLives, currentLives);
    ln::Prefs::Save();
    // Only the step down from full starts the timer: going from 5 to 4 sets it, while going from 4
    // to 3 leaves the wait already running untouched.
    if (currentLives == getMaxNumberOfLives() - 1) {
        // Has to precede StartRegenerationCheck, which checks at once: against the "0" of a full
        // counter it would give the life straight back.
        SetRegenerationTime(Now() + LMConfig::REFILL_LIFE_SECONDS);
        StartRegenerationCheck();
    }
    updateUserInterface();
}

bool LivesManager::canRefillLives() const { return currentLives < getMaxNumberOfLives() && !isUnlimitedLives(); }

void LivesManager::refillOneLife() {
    if (currentLives >= getMaxNumberOfLives()) return;
    currentLives += 1;
    ln::Prefs::SetInt(kCurrentLives, currentLives);
    ln::Prefs::Save();
    // Starts a full new wait for the next life. checkRegenerationTime shortens it afterwards when
    // part of that wait has already passed.
    if (currentLives < getMaxNumberOfLives()) SetRegenerationTime(Now() + LMConfig::REFILL_LIFE_SECONDS);
}

void LivesManager::refillAllLives() {
    while (currentLives < getMaxNumberOfLives()) refillOneLife();
}

void LivesManager::refillXLives(int n) {
    for (int i = 0; i < n; ++i) refillOneLife();
}

bool LivesManager::canGetUnlimitedLives() const { return !isUnlimitedLives(); }

void LivesManager::getUnlimitedLives() {
    if (isUnlimitedLives()) return;
    // Filled first, so the player still has every life when the period ends.
    refillAllLives();
    unlimitedTimestamp = FormatTimestamp(Now() + LMConfig::UNLIMITED_LIVES_SECONDS);
    ln::Prefs::SetString(kUnlimitedTimestamp, unlimitedTimestamp);
    ln::Prefs::Save();
    StartUnlimitedCheck();
}

bool LivesManager::canGetExtraLifeSlot() const { return extraLives < LMConfig::MAX_EXTRA_LIFE_SLOTS; }

void LivesManager::getExtraLifeSlot() {
    // The slots stop at two: a third grant would store a count the counter does not have.
    if (!canGetExtraLifeSlot()) return;
    extraLives += 1;
    ln::Prefs::SetInt(kExtraSlots, extraLives);
    ln::Prefs::Save();
    // The higher maximum is already in force here, so the loop fills the new slot too: 3 of 5
    // lives becomes 6 of 6.
    refillAllLives();
    updateUserInterface();
}

bool LivesManager::canPlay() const { return isUnlimitedLives() || currentLives > 0; }

bool LivesManager::isUnlimitedLives() const { return getUnlimitedSecondsLeft() > 0.0; }

int LivesManager::getMaxNumberOfLives() const { return LMConfig::BASIC_LIFE_SLOTS + extraLives; }

double LivesManager::getRefillSecondsLeft() const { return ParseTimestamp(regenerationTimestamp) - Now(); }

double LivesManager::getFullRefillSecondsLeft() const {
    if (currentLives >= getMaxNumberOfLives()) return 0.0;
    const int missing = getMaxNumberOfLives() - currentLives;
    // The next life has its own remaining time and each further one takes a whole period. With 2
    // of 5 lives and 120 s to go, that is 120 + 300 * 2 = 720 s.
    return getRefillSecondsLeft() + static_cast<double>(LMConfig::REFILL_LIFE_SECONDS) * (missing - 1);
}

double LivesManager::getUnlimitedSecondsLeft() const { return ParseTimestamp(unlimitedTimestamp) - Now(); }

std::string LivesManager::getCurrentLivesMsg() const {
    return isUnlimitedLives() ? std::string(kUnlimitedSign) : std::to_string(currentLives);
}

std::string LivesManager::getTimeLeftMsg() const {
    // The unlimited period comes first because the lives are also full during it, and "full" would
    // hide the countdown.
    if (isUnlimitedLives()) return secondsToTimeFormatter(getUnlimitedSecondsLeft());
    if (currentLives == getMaxNumberOfLives()) return LMConfig::TEXT_FULL_LIVES;
    return secondsToTimeFormatter(getRefillSecondsLeft());
}

std::string LivesManager::secondsToTimeFormatter(double seconds) {
    // Written as a negated test so that NaN becomes 0 along with negative times, as the cast below
    // needs a real number.
    if (!(seconds > 0.0)) seconds = 0.0;
    if (seconds < 3600.0) {
        // The whole time is rounded before it is split, so 299.6 s reads 5:00 and never 4:60.
        const long long total = static_cast<long long>(std::nearbyint(seconds));
        const long long s = total % 60;
        return std::to_string(total / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
    }
    // A started hour counts as whole: 3600 s gives 1 and 3601 s gives 2.
    return std::to_string(static_cast<long long>(std::ceil(seconds / 3600.0))) + " " + LMConfig::TEXT_HOURS_LEFT;
}

void LivesManager::reset() {
    ln::Prefs::DeleteAll();
    ln::Prefs::Save();
    // With the first-time key gone, StartUp writes the starting values again and cancels the old
    // checks.
    StartUp();
}

void LivesManager::checkRegenerationTime() {
    const double now = Now();
    const double due = ParseTimestamp(regenerationTimestamp);
    // One life is due at the stored time and another for each full period since. With a due time
    // of 1000 and now at 1650, p is 650, so 650 / 300 + 1 = 3 lives come back.
    if (now >= due) {
        const long long p = static_cast<long long>(std::fabs(now - due));
        const long long refill = LMConfig::REFILL_LIFE_SECONDS;
        // Refills past the top are dropped: no more than the missing lives are counted.
        refillXLives(static_cast<int>(std::min<long long>(p / refill + 1, getMaxNumberOfLives())));
        // Keeps the part of the wait already served: the remainder of 50 from that example puts
        // the next life 250 s ahead, at 1900. With no remainder, the full wait set by
        // refillOneLife is already right.
        if (p % refill >= 1) SetRegenerationTime(now + static_cast<double>(refill - p % refill));
    }
    if (currentLives >= getMaxNumberOfLives()) {
        // Once full, the check stops and the due time returns to "0", replacing any time written
        // above.
        CancelInvoke("checkRegenerationTime");
        regenerationTimestamp = "0";
        ln::Prefs::SetString(kResetTimestamp, regenerationTimestamp);
        ln::Prefs::Save();
    }
    updateUserInterface();
}

void LivesManager::checkUnlimitedTime() {
    // The stored time is cleared before the texts are drawn, so they switch back to the plain
    // count in the same call.
    if (getUnlimitedSecondsLeft() <= 0.0) {
        unlimitedTimestamp = "0";
        ln::Prefs::SetString(kUnlimitedTimestamp, unlimitedTimestamp);
        ln::Prefs::Save();
        CancelInvoke("checkUnlimitedTime");
    }
    updateUserInterface();
}

void LivesManager::updateUserInterface() {
    // Either text may be absent from the scene; the counter then runs without it.
    if (ln::Text* t = livesText_.get()) t->text = getCurrentLivesMsg();
    if (ln::Text* t = timerText_.get()) t->text = getTimeLeftMsg();
}

}  // namespace game
