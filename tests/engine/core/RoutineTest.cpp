// Routines and invokes: waits on game and real time, nesting, stopping, and time scale 0.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "support/EngineFixture.h"

namespace {

// Runs coroutines and named invokes on one Timer component and checks when they resume and what
// ends them. A routine runs up to its first co_await as soon as it is started; after that the
// engine's scheduler resumes it during frames, by game time, real time, a physics tick or a
// condition. Routines write to the component's log, which the tests compare in order. The fixture
// creates the timer and runs one frame, so tests begin at 1/60 s and their expected times include
// that offset.
class Timer : public ln::Behaviour {
    LN_TYPE(Timer, ln::Behaviour)
public:
    std::vector<std::string> log;
    // The condition Until waits for. Tests switch it between frames.
    bool flag = false;

    ln::Routine Scaled(float s) {
        log.push_back("scaled-start");
        co_await ln::WaitForSeconds(s);
        // Logs the time in whole hundredths, rounded by the added half, so the text does not
        // depend on float digits. The clock is the unscaled one, while Ping logs game time.
        log.push_back("scaled-done@" + std::to_string(static_cast<int>(ln::Time::unscaledTime() * 100 + 0.5f)));
    }
    ln::Routine Real(float s) {
        co_await ln::WaitForSecondsRealtime(s);
        log.push_back("real-done");
    }
    ln::Routine Frames3() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame" + std::to_string(i));
            co_await ln::NextFrame();
        }
    }
    ln::Routine Inner() {
        log.push_back("inner-start");
        co_await ln::WaitForSeconds(0.1f);
        log.push_back("inner-end");
    }
    ln::Routine Outer() {
        log.push_back("outer-start");
        // Outer stays suspended until Inner has run to its end, its own waits included.
        co_await Inner();
        log.push_back("outer-end");
    }
    ln::Routine Fixed() {
        co_await ln::WaitForFixedUpdate();
        log.push_back(ln::Time::inFixedTimeStep() ? "fixed-in-step" : "fixed-outside");
    }
    ln::Routine Until() {
        co_await ln::WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    ln::Routine StopsItself() {
        log.push_back("before");
        StopAllRoutines();  // asked while running: it dies at its next wait
        co_await ln::NextFrame();
        log.push_back("never");
    }
    // A larger frame than the others, whose locals must survive its wait intact.
    ln::Routine Carry(int v) {
        // Sixty-four ints make the frame large. Overwritten entries would shift the average, so
        // the log shows v only while the contents hold.
        std::array<int, 64> held{};
        held.fill(v);
        // The wait follows v % 3: 7 gives 0.1 s, 8 gives 0.15 s and 9 gives 0.05 s, so neighbours
        // do not finish in the order they were started.
        co_await ln::WaitForSeconds(0.05f * static_cast<float>(v % 3 + 1));
        int sum = 0;
        for (int x : held) sum += x;
        log.push_back("carry" + std::to_string(v) + "=" + std::to_string(sum / 64));
    }
    void Ping() { log.push_back("ping@" + std::to_string(static_cast<int>(ln::Time::time() * 100 + 0.5f))); }
};
LN_DEFINE_TYPE(Timer)
void Timer::Describe(ln::TypeBuilder<Timer>& t) {
    // Only what is listed here can be started or invoked by name. The other routines are started
    // by passing the result of calling them.
    t.Message("Ping", &Timer::Ping).Routine("Scaled", &Timer::Scaled).Routine("Frames3", &Timer::Frames3);
}

class RoutineTest : public lntest::EngineTest {
protected:
    Timer* timer = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        timer = ln::GameObject::Create("timer")->AddComponent<Timer>();
        // Gets the timer's first frame out of the way before a test starts anything.
        Frames(1);
    }
    bool Logged(const std::string& s) const {
        return std::find(timer->log.begin(), timer->log.end(), s) != timer->log.end();
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesOnTime) {
    timer->StartRoutine(timer->Scaled(0.5f));
    EXPECT_EQ(timer->log, (std::vector<std::string>{"scaled-start"}));
    // The clock stands near 0.467 s, short of the due time.
    Seconds(0.45);
    EXPECT_EQ(timer->log.size(), 1u);
    Seconds(0.1);
    ASSERT_EQ(timer->log.size(), 2u);
    EXPECT_EQ(timer->log[1], "scaled-done@52");  // started at 1/60 s, due at 0.517 s
}

// The three waits are equally long, but only one counts real time. When the scale returns to 1,
// the other two still have their full 0.2 s of game time to go, so 0.25 s completes both and makes
// four lines.
TEST_F(RoutineTest, TimeScaleZeroStandsScaledWaitsButNotRealOnes) {
    timer->StartRoutine(timer->Scaled(0.2f));
    timer->StartRoutine(timer->Real(0.2f));
    timer->Invoke("Ping", 0.2f);
    ln::Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_TRUE(Logged("real-done"));
    EXPECT_EQ(timer->log, (std::vector<std::string>{"scaled-start", "real-done"})) << "only the real-time wait ran";
    ln::Time::SetTimeScale(1.0f);
    Seconds(0.25);
    EXPECT_EQ(timer->log.size(), 4u);
}

TEST_F(RoutineTest, NextFrameAndNesting) {
    timer->StartRoutine(timer->Frames3());
    EXPECT_EQ(timer->log, (std::vector<std::string>{"frame0"}));
    Frames(1);
    EXPECT_EQ(timer->log.back(), "frame1");
    // The first of these frames logs "frame2"; the second lets the loop end. Only then does the
    // count of running routines fall to 0.
    Frames(2);
    EXPECT_EQ(timer->log.back(), "frame2");
    EXPECT_EQ(engine().scheduler().RunningCount(), 0u);

    timer->log.clear();
    timer->StartRoutine(timer->Outer());
    Seconds(0.2);
    EXPECT_EQ(timer->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, FixedUpdateWaitsResumeInsideThePhysicsTick) {
    timer->StartRoutine(timer->Fixed());
    // With the 1/60 s already passed, this frame holds two ticks. The routine resumes in the first
    // and is over by the second, so one line is logged.
    Frames(1, 0.03);
    EXPECT_EQ(timer->log, (std::vector<std::string>{"fixed-in-step"}));
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrame) {
    timer->StartRoutine(timer->Until());
    Frames(3);
    EXPECT_TRUE(timer->log.empty());
    timer->flag = true;
    Frames(1);
    EXPECT_EQ(timer->log, (std::vector<std::string>{"until"}));
}

// The schedule entries and frames of finished routines are used again by later ones: each new
// routine runs with its own locals, waits and name, and an old id stays finished.
TEST_F(RoutineTest, RoutinesStartedAfterOthersEndedRunOnTheirOwn) {
    timer->flag = true;
    timer->StartRoutine(timer->Until());
    std::vector<ln::RoutineId> first;
    for (int v = 1; v <= 6; ++v) first.push_back(timer->StartRoutine(timer->Carry(v)));
    // Longer than the longest Carry wait, 0.15 s, so the first batch is finished and can be reused
    // from.
    Seconds(0.3);
    for (int v = 1; v <= 6; ++v) EXPECT_TRUE(Logged("carry" + std::to_string(v) + "=" + std::to_string(v))) << v;
    EXPECT_EQ(engine().scheduler().RunningCount(), 0u);

    timer->log.clear();
    timer->flag = false;
    timer->StartRoutine("Scaled", 0.2f);
    for (int v = 7; v <= 12; ++v) timer->StartRoutine(timer->Carry(v));
    // Ids of the first batch must not match the new routines, even if those took over the same
    // entries.
    for (ln::RoutineId id : first) EXPECT_FALSE(engine().scheduler().IsRunning(id));
    // Scaled plus the six Carry routines.
    EXPECT_EQ(engine().scheduler().RunningCount(), 7u);
    Seconds(0.1);
    EXPECT_FALSE(Logged("carry8=8")) << "waits 0.15 s";
    EXPECT_TRUE(Logged("carry9=9"));
    timer->StopRoutine("Scaled");
    Seconds(0.3);
    for (int v = 7; v <= 12; ++v) EXPECT_TRUE(Logged("carry" + std::to_string(v) + "=" + std::to_string(v))) << v;
    // rfind with position 0 looks only at the start of the line, so this says that no line begins
    // with "scaled-done".
    for (const std::string& line : timer->log) EXPECT_NE(line.rfind("scaled-done", 0), 0u) << "stopped by name before it was due";
    EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWithDeactivationButNotWithDisable) {
    timer->StartRoutine(timer->Scaled(0.1f));
    timer->SetEnabled(false);
    Seconds(0.2);
    EXPECT_EQ(timer->log.size(), 2u) << "disabling a behaviour leaves its routines running";

    timer->log.clear();
    timer->SetEnabled(true);
    timer->StartRoutine(timer->Scaled(0.1f));
    // Off and on again without a frame between still ends the routine; being active again by the
    // next frame does not bring it back.
    timer->gameObject().SetActive(false);
    timer->gameObject().SetActive(true);
    Seconds(0.2);
    EXPECT_EQ(timer->log, (std::vector<std::string>{"scaled-start"})) << "deactivation stops routines";

    ln::Log::Capture log;
    timer->gameObject().SetActive(false);
    // Id 0 means that nothing was started.
    EXPECT_EQ(timer->StartRoutine(timer->Scaled(0.1f)), 0u);
    EXPECT_TRUE(log.Contains("is inactive"));
}

TEST_F(RoutineTest, StopByIdByNameAndFromInside) {
    const ln::RoutineId a = timer->StartRoutine(timer->Scaled(0.1f));
    timer->StartRoutine("Frames3");
    timer->StopRoutine(a);
    // Both routines have already run to their first wait, which is why one line from each remains
    // in the log.
    timer->StopRoutine("Frames3");
    Seconds(0.3);
    EXPECT_EQ(timer->log, (std::vector<std::string>{"scaled-start", "frame0"}));

    timer->log.clear();
    timer->StartRoutine(timer->StopsItself());
    Frames(3);
    EXPECT_EQ(timer->log, (std::vector<std::string>{"before"}));

    ln::Log::Capture log;
    EXPECT_EQ(timer->StartRoutine("NoSuchRoutine"), 0u);
    EXPECT_TRUE(log.Contains("has no routine named NoSuchRoutine"));
    // Scaled takes a float. A string is refused when the routine is started, not later.
    EXPECT_EQ(timer->StartRoutine("Scaled", std::string("wrong")), 0u);
    EXPECT_TRUE(log.Contains("cannot take"));
}

TEST_F(RoutineTest, RoutineStartedByNameTakesItsArgument) {
    timer->StartRoutine("Scaled", 0.25f);
    Seconds(0.2);
    EXPECT_EQ(timer->log.size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(timer->log.size(), 2u);
}

TEST_F(RoutineTest, InvokesRunByNameInDueOrderAndCanBeCancelled) {
    // Queued first but due later than the repeating one's first two calls, so the log follows due
    // times and not the order of the requests.
    timer->Invoke("Ping", 0.5f);
    // First call after 0.1 s, then one every 0.3 s.
    timer->InvokeRepeating("Ping", 0.1f, 0.3f);
    EXPECT_TRUE(timer->IsInvoking("Ping"));
    Seconds(0.75);
    // Started at 1/60 s: the repeating one at 0.12, 0.42, 0.72; the single one at 0.52.
    EXPECT_EQ(timer->log, (std::vector<std::string>{"ping@12", "ping@42", "ping@52", "ping@72"}));
    timer->CancelInvoke("Ping");
    // Without a name the question covers any invoke of this component.
    EXPECT_FALSE(timer->IsInvoking());
    Seconds(1.0);
    EXPECT_EQ(timer->log.size(), 4u);

    ln::Log::Capture log;
    timer->Invoke("Pong", 0.1f);
    EXPECT_TRUE(log.Contains("Trying to Invoke method: Timer.Pong couldn't be called."));
}

TEST_F(RoutineTest, InvokesSurviveDeactivationButNotDestruction) {
    timer->Invoke("Ping", 0.1f);
    // Unlike a routine, an invoke still fires on an inactive object.
    timer->gameObject().SetActive(false);
    Seconds(0.2);
    EXPECT_EQ(timer->log.size(), 1u);
    timer->gameObject().SetActive(true);
    timer->Invoke("Ping", 0.1f);
    ln::Destroy(&timer->gameObject());
    Seconds(0.2);
    // The timer is gone by now, so the scheduler is asked instead of the timer's log.
    EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
}

}  // namespace
