// Tweens: the easing table, loops, kill and complete, time scales, targets, shortcut shapes and
// sequences, driven by the engine's frame clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using ln::Ease;
using ln::LoopType;
using ln::Tweens;
using ln::Vec3;

// Checks tweens by starting them, advancing the frame clock and reading the value, transform or
// callback count they leave behind. Most tests go through Step, which turns seconds into whole
// frames, so the expected numbers can be worked out from the ease and the elapsed time. Single
// tweens come first, then shortcuts and messages sent by name, then sequences, which place child
// tweens and callbacks on a timeline of their own. Time scale and the set of live tweens are
// shared by whatever runs in a test, so later parts of a test depend on earlier tweens having
// ended.
class TweenTest : public lntest::EngineTest {
protected:
    // Frames of 1/16 s: below the engine's 0.1 s frame cap and exact in binary, so tween clocks
    // land exactly on the times the tests name.
    static constexpr double kStep = 1.0 / 16.0;
    // Rounds to the nearest whole frame, so a time off the 1/16 s grid shifts: Step(0.6) is 9.6
    // frames, runs 10 and advances 0.625 s, while Step(0.9) runs 14 and advances 0.875 s.
    void Step(double seconds) { Frames(static_cast<int>(std::lround(seconds / kStep)), kStep); }
};

TEST(EaseTest, EveryCurveAtStartMiddleAndEnd) {
    struct Row {
        Ease ease;
        float mid;
    };
    // Values at t = 0.5 worked out by hand from the curves' definitions.
    const Row rows[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1.0f - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)}, {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f},
        {Ease::InQuart, 0.0625f}, {Ease::OutQuart, 0.9375f}, {Ease::InOutQuart, 0.5f},
        {Ease::InQuint, 0.03125f}, {Ease::OutQuint, 0.96875f}, {Ease::InOutQuint, 0.5f},
        {Ease::InExpo, 0.03125f}, {Ease::OutExpo, 0.96875f}, {Ease::InOutExpo, 0.5f},
        {Ease::InCirc, 1.0f - std::sqrt(0.75f)}, {Ease::OutCirc, std::sqrt(0.75f)}, {Ease::InOutCirc, 0.5f},
        {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
        {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
        {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
    };
    // Ties the table to the enum's count, so adding a curve fails here until it has a row.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(ln::kEaseCount)) << "a curve is missing from the table";
    for (const Row& r : rows) {
        const std::string name = ln::EaseName(r.ease);
        EXPECT_FLOAT_EQ(ln::EaseValue(r.ease, 0.0f), 0.0f) << name;
        // An In curve and its Out partner mirror each other, so their middles add up to 1:
        // -0.0876975 and 1.0876975 for Back, which also shows that a curve may leave the 0 to 1
        // range.
        EXPECT_NEAR(ln::EaseValue(r.ease, 0.5f), r.mid, 1e-5f) << name;
        EXPECT_FLOAT_EQ(ln::EaseValue(r.ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(ln::ParseEase(name), r.ease);
    }
    // A misspelt name gives an empty optional rather than falling back to some default curve.
    EXPECT_FALSE(ln::ParseEase("OutQaud").has_value());
}

TEST_F(TweenTest, ValueTweenFollowsTheDefaultEaseAndLandsOnTheEnd) {
    float v = -1.0f;
    int completes = 0;
    ln::Tween t = Tweens::Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; }).OnComplete([&] { ++completes; });
    // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10; a linear tween would stand at 5.
    Step(0.5);
    EXPECT_NEAR(v, 7.5f, 1e-4f) << "OutQuad is the default ease";
    EXPECT_TRUE(t.IsActive());
    Step(0.5);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(3);
    EXPECT_EQ(completes, 1);
    t.Kill(true);  // a handle to a finished tween is inert
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float atEnd;
        int steps;
    };
    // Each loop lasts 0.5 s and covers 0 to 4. An even number of yoyo loops ends back at 0, an odd
    // one at 4; three incremental loops add up to 12.
    for (const Case c : {Case{LoopType::Restart, 3, 4.0f, 3}, Case{LoopType::Yoyo, 2, 0.0f, 2},
                         Case{LoopType::Yoyo, 3, 4.0f, 3}, Case{LoopType::Incremental, 3, 12.0f, 3}}) {
        float v = -1.0f;
        int steps = 0;
        bool done = false;
        Tweens::Value(0.0f, 4.0f, 0.5f, [&](float x) { v = x; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { done = true; });
        Step(0.25);
        EXPECT_NEAR(v, 2.0f, 1e-4f);
        Step(0.5);  // a quarter into the second loop
        // At 0.75 s the second loop is half done: Restart is at 2 again, Yoyo is at 2 on its way
        // down from 4, and Incremental is at 4 + 2 = 6.
        const float second = c.type == LoopType::Yoyo ? 2.0f : (c.type == LoopType::Incremental ? 6.0f : 2.0f);
        EXPECT_NEAR(v, second, 1e-4f) << static_cast<int>(c.type);
        // Runs well past the 1.5 s of the longest case, so the end value must hold and the step
        // callback must stop at one call per loop, the last loop included.
        Step(2.0);
        EXPECT_FLOAT_EQ(v, c.atEnd) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(done);
    }
}

// Forward, InQuad gives 0.0625, 0.25, 0.5625 and 1 at the quarters. The way back must read 0.5625,
// 0.25, 0.0625 and 0; easing the return as a fresh InQuad from 1 to 0 would give 0.9375 first.
TEST_F(TweenTest, YoyoBackwardPassMirrorsTheEase) {
    std::vector<float> forward, backward;
    float v = 0.0f;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        forward.push_back(v);
    }
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        backward.push_back(v);
    }
    // The way back passes through the same values in reverse order.
    EXPECT_NEAR(backward[0], forward[2], 1e-5f);
    EXPECT_NEAR(backward[1], forward[1], 1e-5f);
    EXPECT_NEAR(backward[2], forward[0], 1e-5f);
    EXPECT_FLOAT_EQ(backward[3], 0.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    float a = 0.0f, b = 0.0f;
    int aComplete = 0, bComplete = 0, bKilled = 0;
    ln::Tween ta = Tweens::Value(0.0f, 5.0f, 2.0f, [&](float x) { a = x; }).OnComplete([&] { ++aComplete; });
    ln::Tween tb = Tweens::Value(0.0f, 5.0f, 2.0f, [&](float x) { b = x; })
                       .OnComplete([&] { ++bComplete; })
                       .OnKill([&] { ++bKilled; });
    Step(0.5);
    // Both tweens are a quarter through, at 5 * (1 - 0.75 * 0.75) = 2.1875. Kill(true) jumps to
    // the end value and fires OnComplete; plain Kill leaves the value there and fires only OnKill.
    ta.Kill(true);
    tb.Kill();
    const float bWhenKilled = b;
    Step(1.0);
    EXPECT_FLOAT_EQ(a, 5.0f) << "killed with completion: lands on the end value";
    EXPECT_EQ(aComplete, 1);
    EXPECT_FLOAT_EQ(b, bWhenKilled) << "killed without completion: stays where it was";
    EXPECT_GT(b, 0.0f);
    EXPECT_EQ(bComplete, 0);
    EXPECT_EQ(bKilled, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());

    // An endless yoyo completes at the end of a forward pass.
    float c = 0.0f;
    // A loop count of -1 never runs out, so only Complete or a kill ends this tween.
    ln::Tween tc = Tweens::Value(0.0f, 3.0f, 1.0f, [&](float x) { c = x; }).SetLoops(-1, LoopType::Yoyo);
    Step(1.5);  // on the way back
    tc.Complete();
    EXPECT_FLOAT_EQ(c, 3.0f);
    EXPECT_FALSE(tc.IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndAScaledOneStands) {
    float scaled = 0.0f, unscaled = 0.0f;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on the unscaled clock; the other one stays on game time.
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) { unscaled = x; }).SetEase(Ease::Linear).SetUpdate(true);
    ln::Time::SetTimeScale(0.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 0.02f);
    Step(0.6);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    // The scaled tween has stood at 0 so far. One real second at half speed gives it 0.5 s, with
    // no catching up for the time spent at scale zero.
    ln::Time::SetTimeScale(0.5f);
    Step(1.0);
    EXPECT_NEAR(scaled, 0.5f, 0.02f);
}

TEST_F(TweenTest, DelayAndRelativeReadTheStartWhenTheTweenStarts) {
    ln::GameObject* go = ln::GameObject::Create("box");
    int started = 0;
    // A relative end is added to the start, and the start is read only once the delay is over.
    // Read at creation it would be 0 and the box would end at 2; read after the move it is 10, so
    // the box ends at 12.
    Tweens::MoveX(go->transform(), 2.0f, 0.5f).SetRelative().SetDelay(1.0f).SetEase(Ease::Linear).OnStart([&] { ++started; });
    Step(0.5);
    go->transform().SetPosition({10, 0, 0});  // moved during the delay
    // Brings the clock to 0.9375 s, one frame short of the delay, so OnStart must not have fired
    // yet.
    Step(0.4375);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(go->transform().position().x, 10.0f);
    Step(1.0);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(go->transform().position().x, 12.0f);
}

TEST_F(TweenTest, TweensDieWithTheirTargetAndByTarget) {
    ln::GameObject* go = ln::GameObject::Create("mover");
    ln::GameObject* other = ln::GameObject::Create("other");
    auto* sprite = go->AddComponent<ln::SpriteRenderer>();
    int completes = 0;
    ln::Tween move = Tweens::Move(go->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    ln::Tween fade = Tweens::Fade(*sprite, 0.0f, 1.0f);
    ln::Tween keep = Tweens::Scale(other->transform(), 2.0f, 1.0f);
    float hp = 10.0f;
    // This tween works through a getter and a setter and knows no object, so SetTarget is what
    // lets a kill by game object find it.
    ln::Tween byName = Tweens::To([&] { return hp; }, [&](float v) { hp = v; }, 0.0f, 1.0f).SetTarget(go);
    EXPECT_TRUE(Tweens::IsTweening(&go->transform()));
    Step(0.25);

    // By target: a game object also reaches the tweens of its components.
    EXPECT_EQ(Tweens::Kill(go, true), 3);
    EXPECT_FLOAT_EQ(go->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_FLOAT_EQ(hp, 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(move.IsActive() || fade.IsActive() || byName.IsActive());
    EXPECT_TRUE(keep.IsActive());

    // Destroyed target: the tween goes without touching the freed object (the sanitizer build
    // would catch a use after free here).
    ln::Tween onOther = Tweens::LocalMove(other->transform(), {0, 3, 0}, 1.0f);
    ln::Destroy(other);
    // Gives the destruction and the tweens frames in which to take effect; both tweens on the
    // destroyed object must then be gone, leaving none alive.
    Frames(2);
    EXPECT_FALSE(onOther.IsActive());
    EXPECT_FALSE(keep.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateTweens) {
    float v = 0.0f;
    int second = 0;
    // Declared before it is assigned so that the step function can capture it by reference; by the
    // time a step passes 0.3, the handle has been filled in.
    ln::Tween self;
    self = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) {
               v = x;
               if (x > 0.3f) self.Kill();
           })
               .OnKill([&] { Tweens::Value(0.0f, 1.0f, 0.1f, [&](float) { ++second; }); });
    // OutQuad passes 0.3 in the third frame, at about 0.34, and the tween kills itself inside its
    // own step. Its OnKill then creates a tween in the middle of the update, which must still run
    // and finish.
    Step(1.0);
    EXPECT_LT(v, 0.6f);
    EXPECT_GT(second, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    // OnComplete starting the next leg, and KillAll from a callback.
    ln::GameObject* go = ln::GameObject::Create("legs");
    // The callback captures go by value because it runs frames later, and the inner one ends every
    // tween while its own is completing.
    Tweens::MoveX(go->transform(), 1.0f, 0.2f).OnComplete([go] {
        Tweens::MoveY(go->transform(), 1.0f, 0.2f).OnComplete([] { Tweens::KillAll(); });
    });
    // Would still have nine seconds to go at the check below, so only KillAll can bring the count
    // to zero.
    Tweens::Value(0.0f, 1.0f, 10.0f, [](float) {});
    Step(1.0);
    EXPECT_FLOAT_EQ(go->transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(go->transform().position().y, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PauseAndPlay) {
    float v = 0.0f;
    ln::Tween t = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Step(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    const float held = v;
    Step(1.0);
    EXPECT_FLOAT_EQ(v, held);
    t.Play();
    // The second spent paused does not count: 0.25 s before and 0.5 s after give 0.75.
    Step(0.5);
    EXPECT_NEAR(v, 0.75f, 0.02f);
}

TEST_F(TweenTest, ShortcutShapes) {
    ln::Transform& t = ln::GameObject::Create("shape")->transform();

    // Jump: peaks at start height + power between hops, lands on the end.
    t.SetPosition({0, 0, 0});
    float peak = 0.0f;
    // Two hops in one second peak at 0.25 s and 0.75 s, both on a frame boundary, so sampling once
    // per update catches the full height.
    Tweens::Jump(t, {4, 0, 0}, 1.5f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { peak = std::max(peak, t.position().y); });
    Step(1.1);
    EXPECT_NEAR(peak, 1.5f, 0.02f);
    EXPECT_EQ(t.position(), Vec3(4, 0, 0));

    // Punch and shake swing away and come back exactly.
    t.SetLocalScale({1, 1, 1});
    float maxScale = 0.0f;
    // The largest scale is recorded on each update because the final state alone could not tell a
    // punch from no movement at all.
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.3f, 3, 1.0f).OnUpdate([&] { maxScale = std::max(maxScale, t.localScale().x); });
    Step(0.4);
    EXPECT_GT(maxScale, 1.2f);
    EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
    t.SetLocalPosition({1, 1, 0});
    float maxOff = 0.0f;
    Tweens::ShakePosition(t, 0.5f, 0.3f).OnUpdate([&] { maxOff = std::max(maxOff, Vec3::Distance(t.localPosition(), {1, 1, 0})); });
    Step(0.6);
    EXPECT_GT(maxOff, 0.05f);
    // The strength bounds the distance from the start, not each axis by itself; the small slack is
    // for rounding.
    EXPECT_LE(maxOff, 0.3f + 1e-4f);
    EXPECT_EQ(t.localPosition(), Vec3(1, 1, 0));

    // Path at constant speed: legs of 3 and 1 units; halfway in time is 2 units along.
    t.SetPosition({0, 0, 0});
    // The current position is the path's first point, so the length is 3 + 1 = 4. At 0.875 s the
    // tween is 3.5 units along: past the corner at x = 3 and half way up the second leg.
    Tweens::Path(t, {{3, 0, 0}, {3, 1, 0}}, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
    Step(0.375);
    EXPECT_NEAR(t.position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
    Step(0.25);
    EXPECT_EQ(t.position(), Vec3(3, 1, 0));

    // Rotation takes the short way unless told otherwise.
    t.SetRotation(170.0f);
    // From 170 to -170 the short way is 20 degrees through 180, not 340 back through 0. Half way
    // the angle may read as 180 or -180, hence the absolute value.
    Tweens::Rotate(t, -170.0f, 0.5f).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_NEAR(std::fabs(t.rotation()), 180.0f, 0.01f);
    Step(0.375);
    EXPECT_NEAR(t.rotation(), -170.0f, 0.01f);
}

// Receives tween steps as messages. Describe registers the method under a string, and ValueTo
// finds it by that string alone, so the two spellings have to match.
class HpBar : public ln::Behaviour {
    LN_TYPE(HpBar, ln::Behaviour)
public:
    std::vector<float> seen;
    void HPValueUpdateImage(float v) { seen.push_back(v); }
};
LN_DEFINE_TYPE(HpBar)
void HpBar::Describe(ln::TypeBuilder<HpBar>& t) { t.Message("HPValueUpdateImage", &HpBar::HPValueUpdateImage); }

TEST_F(TweenTest, ValueToSendsEachStepByName) {
    ln::GameObject* boss = ln::GameObject::Create("boss");
    auto* bar = boss->AddComponent<HpBar>();
    Tweens::ValueTo(*boss, 10.0f, 5.0f, 0.3f, "HPValueUpdateImage");
    Step(0.5);
    // That is 4.8 steps, so the fifth frame passes the end and sends exactly 5. Nothing is sent at
    // creation or in the three idle frames afterwards.
    ASSERT_EQ(bar->seen.size(), 5u);  // 0.3 s in steps of 1/16 s
    EXPECT_FLOAT_EQ(bar->seen.back(), 5.0f);
    EXPECT_GT(bar->seen.front(), 5.0f);

    ln::Log::Capture log;
    ln::GameObject* plain = ln::GameObject::Create("plain");
    Tweens::ValueTo(*plain, 0.0f, 1.0f, 0.1f, "HPValueUpdateImag");
    // One frame is enough, since the first step already sends the message; log must exist before
    // it to catch the warning.
    Frames(1);
    EXPECT_TRUE(log.Contains("SendMessage HPValueUpdateImag has no receiver!")) << "a misspelt step message is loud";
}

TEST_F(TweenTest, SequenceRunsChildrenAndCallbacksAtTheirTimes) {
    ln::Transform& t = ln::GameObject::Create("seq")->transform();
    std::vector<std::pair<std::string, double>> log;
    auto note = [&](std::string what) { log.emplace_back(std::move(what), ln::Time::timeAsDouble()); };
    ln::Sequence s = Tweens::CreateSequence();
    // Append starts at the current end and Join starts with the last appended tween. So x runs 0
    // to 0.5 with the scale beside it, the interval lasts to 0.75, y runs 0.75 to 1.25, and the
    // inserted move back to x = 0 stretches the whole to 1.5. Insert and InsertCallback take
    // absolute times.
    s.Append(Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { note("x done"); }))
        .Join(Tweens::ScaleY(t, 2.0f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { note("after interval"); })
        .Append(Tweens::MoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { note("at 0.1"); })
        .Insert(1.25f, Tweens::MoveX(t, 0.0f, 0.25f))
        .OnComplete([&] { note("sequence done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(0.25);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(t.localScale().y, 2.0f) << "joined with the first, and shorter";
    EXPECT_FLOAT_EQ(t.position().y, 0.0f);
    Step(2.0);
    EXPECT_EQ(t.position(), Vec3(0, 1, 0));
    ASSERT_EQ(log.size(), 4u);
    // Order follows the timeline, not the calls: the callback inserted at 0.1 was added after the
    // others but logs first. The times compare directly with the engine clock because the sequence
    // is created before any frame has run.
    const std::vector<std::pair<std::string, double>> expected = {
        {"at 0.1", 0.1}, {"x done", 0.5}, {"after interval", 0.75}, {"sequence done", 1.5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log[i].first, expected[i].first);
        // Each callback runs in the frame whose step passes its time.
        EXPECT_GE(log[i].second + 1e-6, expected[i].second) << log[i].first;
        EXPECT_LT(log[i].second, expected[i].second + kStep) << log[i].first;
    }
}

TEST_F(TweenTest, SequenceLoopsReplayCallbacks) {
    int hits = 0;
    float v = 0.0f;
    ln::Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++hits; });
    s.SetLoops(3, LoopType::Restart);
    // Stops at 0.875 s. The callback has fired at 0.25 and 0.75, and the third loop has yet to
    // begin; the child is 0.375 s into its second run of 0.5 s, which is 0.75.
    Step(0.9);  // one and a bit loops
    EXPECT_EQ(hits, 2);
    EXPECT_NEAR(v, 0.75f, 1e-4f) << "the child restarted from its own start";
    Step(1.0);
    EXPECT_EQ(hits, 3);
    EXPECT_FLOAT_EQ(v, 1.0f);

    // Yoyo: the way back plays the child backwards to its start.
    float w = 0.0f;
    ln::Sequence y = Tweens::CreateSequence();
    y.Append(Tweens::Value(0.0f, 2.0f, 0.5f, [&](float x) { w = x; }).SetEase(Ease::Linear));
    y.SetLoops(2, LoopType::Yoyo);
    // A quarter second into the way back, half of the child's length, so w is 1 again on its way
    // from 2 to 0.
    Step(0.75);
    EXPECT_NEAR(w, 1.0f, 0.05f);
    Step(0.5);
    EXPECT_FLOAT_EQ(w, 0.0f);
}

// Finished tweens' cores serve the next tweens of their kind: each of those starts as a new one
// (no old delay, loops, ease, relative end, pause, target or callbacks; a sequence with only its
// own children, a shake with only its own offsets), and the kept cores carry no old captures.
TEST_F(TweenTest, ARecycledTweenStartsAsANewOne) {
    ln::GameObject* oldTarget = ln::GameObject::Create("old");
    int oldCalls = 0;
    // The local copy is one reference and each callback that captures it adds another, so the
    // count tells whether the old callbacks are still held.
    auto shared = std::make_shared<int>(0);  // held by the old callbacks
    float sink = 0.0f;
    ln::Tween old = Tweens::Value(0.0f, 1.0f, 0.5f, [&sink, shared](float v) { sink = v; })
                        .SetDelay(1.0f)
                        .SetLoops(3, LoopType::Yoyo)
                        .SetEase(Ease::InBack)
                        .SetRelative()
                        .SetUpdate(true)
                        .SetTarget(oldTarget)
                        .OnComplete([&oldCalls, shared] { ++oldCalls; })
                        .OnKill([&oldCalls, shared] { ++oldCalls; });
    old.Pause();
    // A single frame; the tween is paused and delayed, so it is killed without ever having run.
    Step(kStep);
    old.Kill();
    EXPECT_EQ(oldCalls, 1) << "the kill callback, once";
    // One more frame after the kill before the count is read, so that the release has had its
    // chance to happen.
    Step(kStep);
    EXPECT_EQ(shared.use_count(), 1) << "a kept core lets go of what its step function and callbacks held";

    float v = -1.0f;
    Tweens::Value(0.0f, 10.0f, 0.25f, [&](float x) { v = x; });
    // If the new tween had kept the old target, this would end it before it got anywhere.
    ln::Destroy(oldTarget);
    ln::Time::SetTimeScale(0.5f);
    // On the unscaled clock the tween would already be finished at 10, so 7.5 also proves which
    // clock it uses.
    Step(0.25);  // 0.125 s of game time: half way, on the default OutQuad
    EXPECT_NEAR(v, 7.5f, 1e-4f) << "no delay, no relative end, no real-time clock, the default ease, not paused";
    ln::Time::SetTimeScale(1.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(v, 10.0f) << "one loop, and the old target's end does not end it";
    EXPECT_EQ(oldCalls, 1);

    ln::Transform& t = ln::GameObject::Create("seq")->transform();
    int beats = 0;
    Tweens::CreateSequence()
        .Append(Tweens::MoveX(t, 1.0f, 0.25f))
        .Append(Tweens::MoveX(t, 2.0f, 0.25f))
        .AppendCallback([&] { ++beats; })
        .Append(Tweens::MoveX(t, 3.0f, 0.25f));
    // Lets the first sequence end, since only a finished one can hand its core to the next.
    Step(1.0);
    ASSERT_EQ(beats, 1);
    ln::Sequence again = Tweens::CreateSequence();
    again.Append(Tweens::MoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(again.Duration(), 0.25f) << "only its own child";
    // Reaches the 0.5 s at which the old callback sat, so one left behind would raise beats to 2.
    Step(0.5);
    EXPECT_EQ(beats, 1) << "the old sequence's callback is gone";
    EXPECT_EQ(t.position(), Vec3(3, 1, 0));

    Tweens::ShakePosition(t, 0.5f, 1.0f, 20);
    Step(1.0);
    // Read after the first shake has ended, so it is the true resting place and not a point in
    // mid-swing.
    const Vec3 rest = t.localPosition();
    // Shorter than the first shake, and passing 4 where that one passed 20, so leftovers from the
    // first would show as movement after 0.25 s.
    Tweens::ShakePosition(t, 0.25f, 1.0f, 4);
    Step(0.125);
    EXPECT_GT(Vec3::Distance(t.localPosition(), rest), 0.01f);
    Step(0.125);
    EXPECT_EQ(t.localPosition(), rest) << "a short shake of its own offsets ends on time, where it began";
}

TEST_F(TweenTest, AStartedTweenCannotJoinASequence) {
    ln::Log::Capture log;
    ln::Tween t = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
    Frames(1);
    ln::Sequence s = Tweens::CreateSequence();
    // Append refuses a tween that has already run a frame: it logs the reason, leaves the tween
    // running on its own and adds nothing to the sequence, whose duration stays 0.
    s.Append(t);
    EXPECT_TRUE(log.Contains("before it has started"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
}

}  // namespace
