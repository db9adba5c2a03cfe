// Animators: transitions of each kind, triggers consumed, events once per loop, state behaviours,
// Play, parameters by name, enable / deactivate, updateMode, controller swap and the controller
// file format, on the shipped hero sprites.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/anim/StateBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;

// The controller creates the state behaviours, so a test holds no pointer to them and they report
// through this shared list. SetUp empties it, which keeps the lines of one test out of the next.
std::vector<std::string> g_calls;

// Receives animation events.
class EventSink : public ln::Behaviour {
    LN_TYPE(EventSink, ln::Behaviour)
public:
    int steps = 0;
    std::vector<int> hits;
    void Step() { ++steps; }
    void Hit(int power) { hits.push_back(power); }
};
// Animation events find their receiver by these message names, which must match the "function"
// entries of the clips. Hit takes the event's "int" value, 7 in the run clip.
LN_DEFINE_TYPE(EventSink)
void EventSink::Describe(ln::TypeBuilder<EventSink>& t) { t.Message("Step", &EventSink::Step).Message("Hit", &EventSink::Hit); }

// Records its callbacks and counts its own visits (the instance lives across visits).
class Recorder : public ln::StateMachineBehaviour {
public:
    int visits = 0;
    void OnStateEnter(ln::Animator&, const ln::AnimatorStateInfo& s) override {
        ++visits;
        g_calls.push_back("enter " + std::string(s.name) + " " + std::to_string(visits));
    }
    void OnStateUpdate(ln::Animator&, const ln::AnimatorStateInfo& s) override { g_calls.push_back("update " + std::string(s.name)); }
    void OnStateExit(ln::Animator&, const ln::AnimatorStateInfo& s) override { g_calls.push_back("exit " + std::string(s.name)); }
};

// A hub in the manner of the bosses: picks an action by firing its trigger on the first update.
class Hub : public ln::StateMachineBehaviour {
public:
    // Sets the trigger on each update rather than once; the transition out of Hub takes it on the
    // tick after the first update.
    void OnStateUpdate(ln::Animator& a, const ln::AnimatorStateInfo&) override { a.SetTrigger("Attack"); }
};

// Adds up its updates and the time they saw, into the object's tally.
struct Tally {
    int updates = 0;
    double seconds = 0.0;
};
// Keyed by object name, so two animators that share one controller, and with it the Ticker class,
// are counted apart.
std::map<std::string, Tally> g_tally;
class Ticker : public ln::StateMachineBehaviour {
public:
    void OnStateUpdate(ln::Animator& a, const ln::AnimatorStateInfo&) override {
        Tally& t = g_tally[a.gameObject().name];
        ++t.updates;
        t.seconds += ln::Time::deltaTime();
    }
};

// Designer values from the controller file; each entry of its state reports them.
class Tuned : public ln::StateMachineBehaviour {
public:
    float rate = 1.0f;
    bool fire = false;
    std::string shot = "rock";
    ln::Vec2 point{};
    int count = 3;
    bool SetFields(const json& f, std::string& err) override {
        // A field missing from the file leaves its member at the default above. Done gives the
        // verdict for the whole chain, so a misspelt name or a wrong type makes the controller
        // fail to parse.
        return ln::BehaviourFields(f, err).Read("rate", rate).Read("fire", fire).Read("shot", shot).Read("point", point).Read("count", count).Done();
    }
    void OnStateEnter(ln::Animator&, const ln::AnimatorStateInfo& s) override {
        char text[160];
        // Fixed precision makes the values comparable as text: a float 0.7 is not exact, but it
        // prints as "0.70".
        std::snprintf(text, sizeof text, "%s rate %.2f fire %d shot %s point %.0f,%.0f count %d", std::string(s.name).c_str(), rate,
                      fire ? 1 : 0, shot.c_str(), point.x, point.y, count);
        g_calls.emplace_back(text);
    }
};

// Test controller: Idle (0.5 s loop) <-> Run by bool, Idle -> Attack by trigger, Attack -> Idle by
// exit time, AnyState -> Die by trigger, and a Hub state with behaviours.
json TestController() {
    // Idle and run have four frames at 8 per second, so a loop lasts 0.5 s and a frame 0.125 s,
    // which is two test steps. Die lasts 2 / 10 = 0.2 s. The order of the states matters, as the
    // speed parameter test changes Run through its index 1. Weak and Die have no way out except
    // through AnyState.
    return json::parse(R"({
      "parameters": [
        {"name": "Running", "type": "bool"},
        {"name": "Attack", "type": "trigger"},
        {"name": "Die", "type": "trigger"},
        {"name": "Hp", "type": "int", "default": 3},
        {"name": "Speed", "type": "float", "default": 0.5}
      ],
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "clip": "idle", "behaviours": ["Recorder"]},
        {"name": "Run", "clip": "run", "behaviours": ["Recorder"]},
        {"name": "Attack", "clip": "attack", "behaviours": ["Recorder"]},
        {"name": "Die", "clip": "die"},
        {"name": "Hub", "behaviours": ["Hub"]},
        {"name": "Weak"}
      ],
      "transitions": [
        {"from": "AnyState", "to": "Die", "conditions": [{"parameter": "Die"}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Running", "mode": "If"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Running", "mode": "IfNot"}]},
        {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
        {"from": "Hub", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
        {"from": "Idle", "to": "Weak", "conditions": [{"parameter": "Hp", "mode": "Less", "threshold": 2},
                                                      {"parameter": "Speed", "mode": "Greater", "threshold": 0.25}]}
      ],
      "clips": [
        {"name": "idle", "frameRate": 8, "loop": true, "sprite": ["leo_idle_0", "leo_idle_1", "leo_idle_2", "leo_idle_3"]},
        {"name": "run", "frameRate": 8, "loop": true, "sprite": ["leo_run_0", "leo_run_1", "leo_run_2", "leo_run_3"],
         "events": [{"time": 0.25, "function": "Step"}, {"frame": 0, "function": "Hit", "int": 7}]},
        {"name": "attack", "length": 0.5, "sprite": {"keys": [{"time": 0, "sprite": "leo_throw_0"}, {"time": 0.25, "sprite": "leo_throw_2"}]}},
        {"name": "die", "frameRate": 10, "sprite": ["leo_death_0", "leo_death_1"]}
      ]
    })");
}

// Builds animators on a shared test controller and advances them in exact steps. The fixture owns
// the controller while animators get a plain pointer to it, so a test that wants another one
// replaces controller_ before it calls Make. renderer_ and sink_ belong to the object made last.
class AnimatorTest : public lntest::EngineTest {
protected:
    static constexpr double kStep = 1.0 / 16.0;  // exact in binary: clip times land on the key times

    void SetUp() override {
        EngineTest::SetUp();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        // Registered before the parse, because Parse looks the class names up and rejects a
        // controller that names an unknown one.
        ln::StateBehaviours::Register<Recorder>("Recorder");
        ln::StateBehaviours::Register<Hub>("Hub");
        ln::StateBehaviours::Register<Ticker>("Ticker");
        ln::StateBehaviours::Register<Tuned>("Tuned");
        std::string err;
        controller_ = ln::AnimatorController::Parse(TestController(), "test", err);
        ASSERT_NE(controller_, nullptr) << err;
        g_calls.clear();
    }

    // An object with a renderer, an event sink and an animator on the test controller.
    ln::Animator* Make(const std::string& name = "hero") {
        ln::GameObject* go = ln::GameObject::Create(name);
        renderer_ = go->AddComponent<ln::SpriteRenderer>();
        sink_ = go->AddComponent<EventSink>();
        auto* a = go->AddComponent<ln::Animator>();
        // Comes last because assigning the controller shows the first frame at once, so the
        // renderer has to be there already.
        a->SetRuntimeAnimatorController(controller_.get());
        return a;
    }
    // Turns seconds into whole frames, rounded to the nearest: 0.25 s gives 4 frames and 1.25 s
    // gives 20. Less than half a frame runs none.
    void Step(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }
    std::string Sprite() const { return renderer_->sprite ? renderer_->sprite->name : "(none)"; }
    static std::string State(const ln::Animator& a) { return std::string(a.GetCurrentStateInfo().name); }

    std::unique_ptr<ln::AnimatorController> controller_;
    ln::SpriteRenderer* renderer_ = nullptr;
    EventSink* sink_ = nullptr;
};

TEST_F(AnimatorTest, TransitionsOfEachKindFireAsWritten) {
    ln::Animator* a = Make();
    EXPECT_EQ(State(*a), "Idle");
    EXPECT_EQ(Sprite(), "leo_idle_0") << "the default state's first frame shows before the first update";
    // Four ticks bring the clock to 0.25 s, and 0.25 * 8 = 2 selects the third sprite.
    Step(0.25);
    EXPECT_EQ(Sprite(), "leo_idle_2");

    // Bool.
    a->SetBool("Running", true);
    Step(kStep);
    EXPECT_EQ(State(*a), "Run");
    EXPECT_EQ(Sprite(), "leo_run_0") << "instant: the new state's first frame at once";
    a->SetBool("Running", false);
    Step(kStep);
    EXPECT_EQ(State(*a), "Idle");

    // Trigger, consumed by the transition that used it; then exit time back to Idle.
    a->SetTrigger("Attack");
    // This tick only takes the transition and leaves Attack at time 0. The steps below then bring
    // it to 0.25 s, where the second sprite key lies, to 0.375 s, and to 0.5 s, where the exit
    // time of 1.0 is reached and Idle returns on the same tick.
    Step(kStep);
    EXPECT_EQ(State(*a), "Attack");
    Step(0.25);
    EXPECT_EQ(Sprite(), "leo_throw_2");
    Step(0.125);
    EXPECT_EQ(State(*a), "Attack") << "exit time 1.0 not reached at 0.375 of 0.5 s";
    Step(0.125);
    EXPECT_EQ(State(*a), "Idle");
    Step(1.0);
    EXPECT_EQ(State(*a), "Idle") << "the trigger was consumed: no second attack";

    // Two conditions, int and float, must both hold.
    a->SetInteger("Hp", 1);
    // Speed starts at 0.5, which already passes the 0.25 threshold, so it is lowered in the same
    // breath as Hp. With Hp 1 and Speed 0.1 only the first condition holds; at 0.3 both do.
    a->SetFloat("Speed", 0.1f);
    Step(kStep);
    EXPECT_EQ(State(*a), "Idle");
    a->SetFloat("Speed", 0.3f);
    Step(kStep);
    EXPECT_EQ(State(*a), "Weak");

    // AnyState, from anywhere; it does not re-enter itself, and a fresh trigger waits unused.
    a->SetTrigger("Die");
    Step(kStep);
    EXPECT_EQ(State(*a), "Die");
    Step(0.125);
    // Die has no transition out, so its clock keeps growing. Had the second trigger entered the
    // state again, the clock would have started over and the value would be lower than this one.
    const float before = a->GetCurrentStateInfo().normalizedTime;
    a->SetTrigger("Die");
    Step(kStep);
    EXPECT_EQ(State(*a), "Die");
    EXPECT_GT(a->GetCurrentStateInfo().normalizedTime, before) << "canTransitionToSelf is off by default";
}

TEST_F(AnimatorTest, AnEventFiresOncePerLoopEvenWhenAStepJumpsOverIt) {
    ln::Animator* a = Make();
    // Running has to be true, or Run's own transition would lead straight back to Idle.
    a->SetBool("Running", true);
    a->Play("Run");
    // 10 loops of 0.5 s in small frames: Step at 0.25 and Hit(7) at 0 each loop.
    Step(5.0);
    // The clock ends at exactly 5.0 s, a loop point. Hit fires at 0, 0.5 and so on up to 4.5,
    // which makes ten; the one due at 5.0 is left to the next tick. A tick therefore covers its
    // start time but not its end time.
    EXPECT_EQ(sink_->steps, 10);
    EXPECT_EQ(sink_->hits.size(), 10u);
    EXPECT_EQ(sink_->hits.front(), 7);

    // One big step over three loop points: each event once per loop passed.
    sink_->steps = 0;
    sink_->hits.clear();
    // From 5.0 to 6.5 s this passes Hit at 5.0, 5.5 and 6.0 and Step at 5.25, 5.75 and 6.25; the
    // Hit due at 6.5 is again left over.
    a->Tick(1.5f);
    EXPECT_EQ(sink_->steps, 3);
    EXPECT_EQ(sink_->hits.size(), 3u);
    // A step across the loop point (0.4 -> 0.6 of a loop) fires the event at the loop start.
    a->Play("Run", 0.8f);
    // A tick of zero length applies the pending Play without moving the clock, and the list is
    // emptied afterwards so that only the next tick counts. That one runs from 0.4 s to 0.6 s and
    // passes the loop point at 0.5 s.
    a->Tick(0.0f);
    sink_->hits.clear();
    a->Tick(0.2f);
    EXPECT_EQ(sink_->hits.size(), 1u);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLogged) {
    ln::Log::Capture log;
    ln::GameObject* go = ln::GameObject::Create("mute");
    go->AddComponent<ln::SpriteRenderer>();
    auto* a = go->AddComponent<ln::Animator>();
    a->SetRuntimeAnimatorController(controller_.get());
    a->SetBool("Running", true);
    // Eight ticks: the first enters Run and the other seven reach 0.4375 s, past the Step event at
    // 0.25 s.
    Step(0.5);
    EXPECT_TRUE(log.Contains("animation event 'Step' of clip 'run' (controller 'test') on '/mute' has no receiver")) << log.lines().size();
}

TEST_F(AnimatorTest, StateBehavioursSeeEnterUpdateAndExit) {
    ln::Animator* a = Make();
    Step(kStep * 2);
    a->SetTrigger("Attack");
    Step(kStep);
    Step(kStep);
    Step(0.5);  // exit time: back to Idle
    const std::vector<std::string> head = {"enter Idle 1", "update Idle", "update Idle", "exit Idle", "enter Attack 1", "update Attack"};
    ASSERT_GE(g_calls.size(), head.size());
    // Only the start of the list is compared in full, since the number of Attack updates that
    // follow is not the point here; the later entries are searched for instead. Attack counts its
    // first visit as 1 although Idle has counted one before, so each state has a Recorder of its
    // own.
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 6), head);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "exit Attack"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "enter Idle 2"), g_calls.end()) << "the same instance: its fields carried over";

    // A hub that fires its action's trigger on its first update.
    a->Play("Hub");
    // The first tick applies Play and runs the hub's update, which sets the trigger. The
    // transition is taken on the second tick.
    Step(kStep);
    EXPECT_EQ(State(*a), "Hub");
    Step(kStep);
    EXPECT_EQ(State(*a), "Attack");
}

TEST_F(AnimatorTest, PlayByNameAndAtANormalisedTime) {
    ln::Log::Capture log;
    ln::Animator* a = Make();
    a->Play("Attack", 0.5f);
    EXPECT_EQ(State(*a), "Idle") << "Play takes effect at the next update";
    Step(kStep);
    EXPECT_EQ(State(*a), "Attack");
    // The tick that applies Play also advances the clock: 0.0625 s of a 0.5 s clip adds 0.125,
    // which gives 0.625. That is 0.3125 s into the clip, past the sprite key at 0.25 s.
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f + kStep / 0.5, 1e-5);
    EXPECT_EQ(Sprite(), "leo_throw_2");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 0.5f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Attack"));
    // Misspelt on purpose. The message is expected without a further tick, so the name is checked
    // in the call itself.
    a->Play("Atack");
    EXPECT_TRUE(log.Contains("Play: no state 'Atack' in controller 'test'"));
}

// A walk whose pace follows a float parameter: twice as fast at 2, standing at 0, and backwards
// (frames in reverse, no events) below 0.
TEST_F(AnimatorTest, ASpeedParameterScalesAndReversesTheStatesClock) {
    json j = TestController();
    // Index 1 is Run. The parameter already exists in the test controller, where it otherwise
    // serves only the transition to Weak; Hp stays at 3, so that one cannot fire here.
    j["states"][1]["speedParameter"] = "Speed";
    std::string err;
    controller_ = ln::AnimatorController::Parse(j, "paced", err);
    ASSERT_NE(controller_, nullptr) << err;
    ln::Animator* a = Make();
    a->SetBool("Running", true);
    a->SetFloat("Speed", 2.0f);
    Step(kStep);  // Idle -> Run
    ASSERT_EQ(State(*a), "Run");
    EXPECT_EQ(Sprite(), "leo_run_0");
    Step(kStep);  // 1/16 s at twice the pace: one frame of 8 fps
    EXPECT_EQ(Sprite(), "leo_run_1");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().speed, 2.0f);
    a->SetFloat("Speed", 0.0f);
    Step(0.25);
    EXPECT_EQ(Sprite(), "leo_run_1") << "a pace of 0 stands still";
    // Run's clock stands at 0.125 s. Two ticks at -1 take it to 0, and two more take it below 0,
    // where it wraps to 0.375 s and shows the fourth frame. The last half second is a full loop
    // backwards past the Step event at 0.25 s, which must leave this count unchanged.
    const int steps = sink_->steps;
    a->SetFloat("Speed", -1.0f);
    Step(2 * kStep);  // back one frame
    EXPECT_EQ(Sprite(), "leo_run_0");
    Step(2 * kStep);  // back across the loop point to the last frame
    EXPECT_EQ(Sprite(), "leo_run_3");
    Step(0.5);
    EXPECT_EQ(sink_->steps, steps) << "no events while playing backwards";
}

TEST_F(AnimatorTest, AMisspeltParameterIsLoggedOnce) {
    ln::Log::Capture log;
    ln::Animator* a = Make();
    a->SetBool("Runing", true);
    a->SetBool("Runing", true);
    a->SetFloat("Running", 1.0f);  // a bool, not a float
    EXPECT_FALSE(a->GetBool("Runing"));
    int unknown = 0;
    // Each line that contains the message adds 1, so two calls with the same wrong name must still
    // give a total of 1.
    for (const auto& l : log.lines()) unknown += l.find("parameter 'Runing' does not exist in controller 'test'") != std::string::npos;
    EXPECT_EQ(unknown, 1);
    EXPECT_TRUE(log.Contains("parameter 'Running' of controller 'test' is a bool, not a float"));
    EXPECT_EQ(a->GetInteger("Hp"), 3) << "defaults come from the controller";
}

TEST_F(AnimatorTest, DisabledStandsStillAndDeactivationResets) {
    ln::Animator* a = Make();
    a->SetBool("Running", true);
    Step(0.25);
    ASSERT_EQ(State(*a), "Run");
    // The first of the four ticks enters Run, so its clock is at 0.1875 s on the second frame. One
    // more tick after re-enabling reaches 0.25 s and the third frame, which is why a single step
    // is enough to see a change.
    const std::string frame = Sprite();
    a->SetEnabled(false);
    Step(1.0);
    EXPECT_EQ(Sprite(), frame);
    a->SetEnabled(true);
    Step(kStep);
    EXPECT_NE(Sprite(), frame);
    EXPECT_EQ(State(*a), "Run") << "re-enabling keeps the state";

    // Deactivating the object is a stronger step than disabling the component: state and
    // parameters are both reset, unless keepAnimatorStateOnDisable is set as it is further down.
    a->gameObject().SetActive(false);
    Step(0.5);
    a->gameObject().SetActive(true);
    EXPECT_EQ(State(*a), "Idle") << "reactivation starts over from the default state";
    EXPECT_FALSE(a->GetBool("Running")) << "and the default parameters";

    a->keepAnimatorStateOnDisable = true;
    // Set again because the reset cleared it; without it Run would fall back to Idle.
    a->SetBool("Running", true);
    a->Play("Run");
    Step(kStep);
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_EQ(State(*a), "Run");
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    ln::Animator* game = Make("game");
    // Kept before the second Make, which points renderer_ at the new object.
    ln::SpriteRenderer* gameRenderer = renderer_;
    ln::Animator* ui = Make("ui");
    ui->updateMode = ln::AnimatorUpdateMode::UnscaledTime;
    ln::Time::SetTimeScale(0.0f);
    Step(0.25);
    EXPECT_EQ(gameRenderer->sprite->name, "leo_idle_0");
    EXPECT_EQ(Sprite(), "leo_idle_2");
    EXPECT_FLOAT_EQ(game->GetCurrentStateInfo().normalizedTime, 0.0f);
    ln::Time::SetTimeScale(1.0f);
    ui->speed = 2.0f;
    // The clock stood at 0.25 s, and 0.125 s at double speed adds another 0.25 s, a full loop of
    // 0.5 s. The normalised time reads 1 and not 0, so it goes on counting across loops.
    Step(0.125);
    EXPECT_NEAR(ui->GetCurrentStateInfo().normalizedTime, 1.0f, 1e-5f);
}

// A physics-ticked animator advances by the fixed step once per physics tick, whatever the frame
// rate (its behaviours see the fixed step as their delta); a frame animator beside it ticks per frame.
TEST_F(AnimatorTest, PhysicsAnimatorsTickOncePerPhysicsStep) {
    std::string err;
    auto c = ln::AnimatorController::Parse(json::parse(R"({"states": [{"name": "Move", "behaviours": ["Ticker"]}]})"), "ticks", err);
    ASSERT_NE(c, nullptr) << err;
    auto make = [&](const char* name, ln::AnimatorUpdateMode mode) {
        auto* a = ln::GameObject::Create(name)->AddComponent<ln::Animator>();
        a->updateMode = mode;
        a->SetRuntimeAnimatorController(c.get());
        return a;
    };
    ln::Animator* physics = make("physics", ln::AnimatorUpdateMode::AnimatePhysics);
    make("frame", ln::AnimatorUpdateMode::Normal);
    // Lets both animators enter their state first, so that the counts below contain nothing but
    // running ticks.
    Frames(2);  // both have entered
    for (const int fps : {60, 30, 144}) {
        SCOPED_TRACE(fps);
        g_tally.clear();
        const double fixed0 = ln::Time::fixedTime();
        const float n0 = physics->GetCurrentStateInfo().normalizedTime;
        Frames(fps, 1.0 / fps);  // one second
        // Counted from the physics clock and not assumed to be 50, because a second of frames need
        // not end on a physics step and may hold one tick more or less. The 0.5 rounds to the
        // nearest whole tick.
        const int ticks = static_cast<int>((ln::Time::fixedTime() - fixed0) / 0.02 + 0.5);
        EXPECT_NEAR(ticks, 50, 1);
        EXPECT_EQ(g_tally["physics"].updates, ticks);
        EXPECT_NEAR(g_tally["physics"].seconds, 0.02 * ticks, 1e-5);
        // Move has no clip, and its normalised time grows by the seconds passed, as if the state
        // lasted one second.
        EXPECT_NEAR(physics->GetCurrentStateInfo().normalizedTime - n0, 0.02f * static_cast<float>(ticks), 1e-4f);
        EXPECT_EQ(g_tally["frame"].updates, fps);
    }
    ln::Time::SetTimeScale(0.0f);
    g_tally.clear();
    Frames(30);
    EXPECT_EQ(g_tally["physics"].updates, 0) << "no physics ticks at time scale 0";
    ln::Time::SetTimeScale(1.0f);
}

// A controller gives each state's behaviour its own designer values; bad ones fail with the file.
TEST_F(AnimatorTest, StateBehavioursTakeDesignerValuesFromTheControllerFile) {
    std::string err;
    auto c = ln::AnimatorController::Parse(json::parse(R"({
        "states": [
          {"name": "Rocks", "behaviours": [{"class": "Tuned", "fields": {"rate": 0.7, "point": [3, -2]}}]},
          {"name": "Fire", "behaviours": [{"class": "Tuned", "fields": {"fire": true, "shot": "fireball", "count": 1}}]},
          {"name": "Plain", "behaviours": ["Tuned"]}
        ]})"),
                                           "tuned", err);
    ASSERT_NE(c, nullptr) << err;
    auto* a = ln::GameObject::Create("boss")->AddComponent<ln::Animator>();
    a->SetRuntimeAnimatorController(c.get());
    // No default state is named and nothing has been played, so the first state in the list,
    // Rocks, is the one entered here.
    Step(kStep);
    for (const char* state : {"Fire", "Plain"}) {
        a->Play(state);
        Step(kStep);
    }
    const std::vector<std::string> expected = {"Rocks rate 0.70 fire 0 shot rock point 3,-2 count 3",
                                               "Fire rate 1.00 fire 1 shot fireball point 0,0 count 1",
                                               "Plain rate 1.00 fire 0 shot rock point 0,0 count 3"};
    EXPECT_EQ(g_calls, expected) << "each state's instance has its own values; unset ones keep their defaults";

    struct Case {
        const char* behaviours;
        const char* error;
    };
    const Case cases[] = {
        {R"([{"class": "Tuned", "fields": {"rait": 1}}])", "state 'A': behaviour 'Tuned': unknown field 'rait'"},
        {R"([{"class": "Tuned", "fields": {"fire": "yes"}}])", "state 'A': behaviour 'Tuned': field 'fire': expects bool"},
        {R"([{"class": "Tuned", "fields": [1, 2]}])", "state 'A': behaviour 'Tuned': \"fields\" must be an object"},
        {R"([{"class": "Recorder", "fields": {"rate": 1}}])", "state 'A': behaviour 'Recorder': takes no fields"},
        {R"([{"class": "Tuned", "feilds": {}}])", "state 'A': behaviour 'Tuned': unknown key 'feilds'"},
        {R"([{"fields": {}}])", "\"behaviours\" must be a list of class names or"},
    };
    for (const Case& k : cases) {
        std::string e;
        // Wraps each faulty list in a controller that is otherwise valid, with a single state A,
        // so that a failure can only come from the behaviours.
        const json j = json::parse(std::string(R"({"states": [{"name": "A", "behaviours": )") + k.behaviours + "}]}");
        EXPECT_EQ(ln::AnimatorController::Parse(j, "bad", e), nullptr) << k.error;
        EXPECT_NE(e.find(k.error), std::string::npos) << "got: " << e;
    }
}

TEST_F(AnimatorTest, SwappingTheControllerAtRunTime) {
    ln::Animator* a = Make();
    a->SetBool("Running", true);
    Step(0.25);
    std::string err;
    auto other = ln::AnimatorController::Parse(json::parse(R"({
        "parameters": [{"name": "Running", "type": "bool", "default": false}],
        "states": [{"name": "Dead", "clip": "d"}],
        "clips": [{"name": "d", "frameRate": 4, "sprite": ["leo_death_3"]}]})"),
                                               "dead", err);
    ASSERT_NE(other, nullptr) << err;
    // The swap takes effect without a tick: state, sprite and parameters are already those of the
    // new controller. Both controllers have a parameter named Running, but its value true is not
    // carried over.
    a->SetRuntimeAnimatorController(other.get());
    EXPECT_EQ(State(*a), "Dead");
    EXPECT_EQ(Sprite(), "leo_death_3");
    EXPECT_FALSE(a->GetBool("Running"));
    Step(0.5);
    EXPECT_EQ(State(*a), "Dead");
    a->SetRuntimeAnimatorController(nullptr);  // a bare animator does nothing, safely
    Step(kStep);
    EXPECT_EQ(State(*a), "");
}

TEST_F(AnimatorTest, TheShippedExampleDrivesAChildSpriteByPath) {
    ln::GameObject* ninja = ln::GameObject::Create("Ninja");
    ln::GameObject* art = ln::GameObject::Create("Sprite", &ninja->transform());
    auto* r = art->AddComponent<ln::SpriteRenderer>();
    auto* sink = ninja->AddComponent<EventSink>();
    auto* a = ninja->AddComponent<ln::Animator>();
    // Through the field, as prefab data names it.
    const ln::FieldInfo* f = ln::Animator::StaticType().FindField("runtimeAnimatorController");
    ASSERT_NE(f, nullptr);
    ln::FieldContext ctx;
    std::string err;
    ASSERT_TRUE(f->set(*a, json("example_ninja"), ctx, err)) << err;
    EXPECT_EQ(f->get(*a), json("example_ninja"));
    EXPECT_FALSE(f->set(*a, json("no_such_controller"), ctx, err));
    EXPECT_NE(err.find("unknown animator controller 'no_such_controller'"), std::string::npos);
    // Checked after the failed set above, so it also shows that an unknown name leaves the earlier
    // controller in place.
    ASSERT_EQ(a->runtimeAnimatorController(), ln::AnimatorController::Find("example_ninja")) << "loaded once, shared";

    EXPECT_EQ(r->sprite->name, "leo_idle_0");
    a->SetFloat("Speed", 3.0f);
    // The first of the 16 ticks enters Run, so its clock reaches 15 / 16 = 0.9375 s: just past the
    // fourth footstep at 0.929 s and short of the next at 17 / 14 = 1.214 s. A slightly shorter
    // step would count only three.
    Step(1.0);
    EXPECT_EQ(State(*a), "Run");
    // Footsteps at frames 1 and 5 of 8 at 14 fps: 0.071, 0.357, 0.643 and 0.929 s into the run.
    EXPECT_EQ(sink->steps, 4);
    a->SetTrigger("Die");
    Step(1.25);  // the transition's frame, then past the clip's end: the last pose holds
    EXPECT_EQ(r->sprite->name, "leo_death_3");
    EXPECT_NEAR(r->color.a, 0.4f, 1e-5f);
}

TEST_F(AnimatorTest, ControllerFilesWithFaultsNameTheFault) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": [{"name": "c", "frameRate": 8, "sprite": ["leo_rnu_0"]}]})",
         "clip 'c': unknown sprite 'leo_rnu_0'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
         "transition A -> B: unknown state 'B'"},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "n", "mode": "If"}]}]})",
         "mode 'If' does not fit parameter 'n'"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "f", "mode": "Equals", "threshold": 1}]}]})",
         "mode 'Equals' does not fit parameter 'f'"},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "needs an exit time or at least one condition"},
        {R"({"states": [{"name": "A", "behaviours": ["NoSuchBehaviour"]}]})", "state 'A': unknown state behaviour class 'NoSuchBehaviour'"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": [{"name": "c", "length": 1,
             "events": [{"time": 2, "function": "Late"}]}]})", "event Late at 2.000000 s is outside the clip"},
        {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "unknown default state 'Z'"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}, {"name": "t", "type": "bool"}], "states": [{"name": "A"}]})",
         "parameter 't' is declared twice"},
        {R"({"states": [{"name": "A", "speedParameter": "Pace"}]})", "state 'A': unknown speed parameter 'Pace'"},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A", "speedParameter": "n"}]})",
         "speed parameter 'n' is not a float"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(ln::AnimatorController::Parse(json::parse(c.json), "bad", err), nullptr) << c.error;
        EXPECT_NE(err.find(c.error), std::string::npos) << "got: " << err;
        // The message has to begin with the name given to Parse, so that a log line says which
        // file is at fault; rfind with position 0 matches at the start only.
        EXPECT_EQ(err.rfind("bad: ", 0), 0u) << err;
    }
    ln::Log::Capture log;
    // Find has no error argument, so a missing controller shows up as null together with a log
    // line.
    EXPECT_EQ(ln::AnimatorController::Find("missing_controller"), nullptr);
    EXPECT_TRUE(log.Contains("animator controller 'missing_controller' not found"));
}

}  // namespace
