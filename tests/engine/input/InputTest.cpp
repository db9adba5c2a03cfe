// Actions from several sources, listeners, the gamepad-in-use flag, bindings as data and in the
// profile, touch ids, and the recording file format.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using ln::InputAction;

class InputTest : public lntest::EngineTest {
protected:
    void SetUp() override {
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        EngineTest::SetUp();
    }
    ln::InputSystem& in() { return ln::InputSystem::Get(); }
};

TEST_F(InputTest, ActionsAreHeldWhileAnySourceHoldsThem) {
    std::vector<std::string> log;
    in().AddActionListener([&](InputAction a, bool down) { log.push_back(std::string(ln::ActionName(a)) + (down ? "+" : "-")); });
    in().KeyDown("Space");  // jump (and confirm)
    Frames(1);
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Jump));
    EXPECT_TRUE(ln::Input::GetActionDown(InputAction::Jump));
    EXPECT_TRUE(ln::Input::GetButtonDown("confirm"));
    in().GamepadButton("a", true);  // a second source of jump: no new press
    Frames(1);
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Jump));
    EXPECT_FALSE(ln::Input::GetActionDown(InputAction::Jump));
    in().KeyUp("Space");
    Frames(1);
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Jump));  // the pad still holds it
    EXPECT_FALSE(ln::Input::GetActionUp(InputAction::Jump));
    in().GamepadButton("a", false);
    Frames(1);
    EXPECT_TRUE(ln::Input::GetActionUp(InputAction::Jump));
    // Holding one action never blocks another; the stick's axis drives left and right.
    in().KeyDown("Left");
    in().GamepadAxis("leftx", 0.9f);
    in().PressAction(InputAction::Dash);
    Frames(1);
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Left));
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Right));
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Dash));
    in().GamepadAxis("leftx", 0.1f);
    Frames(1);
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Right));
    EXPECT_EQ(log, (std::vector<std::string>{"jump+", "confirm+", "jump-", "confirm-", "left+", "right+", "dash+", "right-"}));
    // A press and release within one frame still reads as pressed and released that frame.
    in().KeyDown("K");
    in().KeyUp("K");
    Frames(1);
    EXPECT_TRUE(ln::Input::GetActionDown(InputAction::Throw));
    EXPECT_TRUE(ln::Input::GetActionUp(InputAction::Throw));
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Throw));
}

TEST_F(InputTest, TheTouchOverlayHidesWhileAGamepadIsInUse) {
    std::vector<bool> changes;
    in().AddDeviceListener([&](bool pad) { changes.push_back(pad); });
    EXPECT_FALSE(ln::Input::gamepadInUse());
    in().GamepadButton("start", true);
    Frames(1);
    EXPECT_TRUE(ln::Input::gamepadInUse());
    in().GamepadAxis("leftx", 0.2f);  // a resting stick does not count
    in().KeyDown("A");                 // keys neither
    in().PointerDown(0, {10, 10});
    Frames(1);
    EXPECT_FALSE(ln::Input::gamepadInUse());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, BindingsAreDataAndKeptInTheProfile) {
    ln::InputBindings b = ln::InputBindings::Defaults();
    std::string err;
    EXPECT_FALSE(b.Apply(nlohmann::json::parse(R"({"fly": {"keys": ["F"]}})"), err));
    EXPECT_NE(err.find("fly"), std::string::npos);
    EXPECT_FALSE(b.Apply(nlohmann::json::parse(R"({"jump": {"keys": "Space"}})"), err));
    EXPECT_EQ(b, ln::InputBindings::Defaults());  // a bad entry changes nothing
    ASSERT_TRUE(b.Apply(nlohmann::json::parse(R"({"jump": {"keys": ["X"]}})"), err)) << err;
    EXPECT_EQ(b.Get(InputAction::Jump).keys, std::vector<std::string>{"X"});
    EXPECT_EQ(b.Get(InputAction::Jump).gamepad, std::vector<std::string>{"a"});  // untouched part kept
    b.SaveToPrefs();
    EXPECT_EQ(ln::InputBindings::Load(), b);

    // The player's change takes effect at once.
    in().SetBindings(b);
    in().KeyDown("Space");
    in().KeyDown("X");
    Frames(1);
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Jump));
    in().KeyUp("X");
    Frames(1);
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Jump));

    ln::Prefs::SetString("InputBindings", "not json");
    EXPECT_EQ(ln::InputBindings::Load(), ln::InputBindings::Defaults());
}

TEST_F(InputTest, RebindingMovesAControlToItsActionAndOffTheOtherPlayActions) {
    using Keys = std::vector<std::string>;
    struct Case {
        InputAction action;
        const char* key;
        InputAction other;  // an action that had the key before
        Keys actionKeys, otherKeys;
    };
    const Case cases[] = {
        // A new first key in place of the old first one; the others stay.
        {InputAction::Jump, "K", InputAction::Throw, {"K", "Up", "W"}, {}},
        // A key the action already had moves to the front (and the old first goes).
        {InputAction::Jump, "W", InputAction::Up, {"W", "Up"}, {"Up", "W"}},
        // A play action's key leaves the other play actions, not the menu's: Space still confirms.
        {InputAction::Dash, "Space", InputAction::Confirm, {"Space", "J"}, {"Return", "Space"}},
    };
    for (const Case& c : cases) {
        ln::InputBindings b = ln::InputBindings::Defaults();
        b.BindKey(c.action, c.key);
        EXPECT_EQ(b.Get(c.action).keys, c.actionKeys) << c.key;
        EXPECT_EQ(b.Get(c.other).keys, c.otherKeys) << c.key;
        if (std::string(c.key) == "Space") {
            EXPECT_EQ(b.Get(InputAction::Jump).keys, (Keys{"Up", "W"}));
        }
    }
    ln::InputBindings b = ln::InputBindings::Defaults();
    b.BindGamepad(InputAction::Throw, "x");
    EXPECT_EQ(b.Get(InputAction::Throw).gamepad, Keys{"x"});
    EXPECT_TRUE(b.Get(InputAction::Dash).gamepad.empty()) << "x no longer dashes";
    // Kept in the profile like any other change.
    b.SaveToPrefs();
    EXPECT_EQ(ln::InputBindings::Load(), b);
}

TEST_F(InputTest, ACaptureTakesTheNextControlInsteadOfTheActions) {
    std::vector<std::string> got;
    auto listen = [&](ln::InputSystem::CaptureKind kind, const std::string& name) {
        got.push_back((kind == ln::InputSystem::CaptureKind::Key ? "key " : "pad ") + name);
    };
    // A key held when the capture starts is no answer: its repeats pass, its release releases.
    in().KeyDown("Right");
    Frames(1);
    in().CaptureNext(listen);
    EXPECT_TRUE(in().capturing());
    in().KeyDown("Right");
    Frames(1);
    EXPECT_TRUE(got.empty());
    // The next new key is the answer: it moves nothing, now, while held or when let go.
    in().KeyDown("Space");
    Frames(1);
    EXPECT_EQ(got, std::vector<std::string>{"key Space"});
    EXPECT_FALSE(in().capturing());
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Jump));
    in().KeyDown("Space");  // a repeat of the held answer
    Frames(1);
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Jump));
    in().KeyUp("Space");
    Frames(1);
    EXPECT_FALSE(ln::Input::GetActionUp(InputAction::Jump));
    // Once let go it is a key like any other.
    in().KeyDown("Space");
    Frames(1);
    EXPECT_TRUE(ln::Input::GetActionDown(InputAction::Jump));
    in().KeyUp("Space");
    in().KeyUp("Right");
    Frames(1);

    // Gamepad buttons and sticks pushed past half way answer too, by their binding names.
    in().CaptureNext(listen);
    in().GamepadAxis("leftx", -0.3f);  // not far enough
    Frames(1);
    in().GamepadAxis("leftx", -0.9f);
    Frames(1);
    EXPECT_EQ(got.back(), "pad leftx-");
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Left));
    in().GamepadAxis("leftx", 0.0f);
    Frames(1);
    in().CaptureNext(listen);
    in().GamepadButton("y", true);
    Frames(1);
    EXPECT_EQ(got.back(), "pad y");
    EXPECT_FALSE(ln::Input::GetAction(InputAction::Disguise));
    // A cancelled capture leaves every key to the actions.
    in().CaptureNext(listen);
    in().CancelCapture();
    in().KeyDown("K");
    Frames(1);
    EXPECT_TRUE(ln::Input::GetAction(InputAction::Throw));
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(InputTest, TouchIdsAreTheLowestFreeWhateverTheDevice) {
    EXPECT_EQ(in().AcquireTouchId(-7, 900), 0);
    EXPECT_EQ(in().AcquireTouchId(12345, 3), 1);
    EXPECT_EQ(in().AcquireTouchId(-7, 900), 0);  // the same finger keeps its id
    in().ReleaseTouchId(-7, 900);
    EXPECT_EQ(in().FindTouchId(-7, 900), -2);
    EXPECT_EQ(in().AcquireTouchId(1, 1), 0);
    in().PointerDown(0, {1, 2});
    in().PointerDown(1, {3, 4});
    Frames(1);
    EXPECT_EQ(ln::Input::touchCount(), 2);
    in().PointerMove(1, {5, 4});
    Frames(1);
    EXPECT_EQ(in().FindPointer(1)->delta, ln::Vec2(2, 0));
    EXPECT_EQ(in().FindPointer(1)->phase, ln::PointerPhase::Moved);
    EXPECT_EQ(in().FindPointer(0)->phase, ln::PointerPhase::Stationary);
}

TEST_F(InputTest, RecordingRoundTripsAndReplayFeedsTheSameFrames) {
    const std::string path = (std::filesystem::temp_directory_path() / ("ln_rec_" + std::to_string(::getpid()) + ".jsonl")).string();
    {
        ln::InputRecording rec;
        std::string err;
        ASSERT_TRUE(rec.Open(path, {{"recording", "lantern-ninja"}, {"seed", 7}}, err)) << err;
        in().SetRecording(&rec);
        for (int f = 0; f < 6; ++f) {
            if (f == 1) in().KeyDown("Right");
            if (f == 2) in().PointerDown(0, {100.25f, 200.5f});
            if (f == 3) rec.AddCommand("set /A B.c 1");
            if (f == 4) in().KeyUp("Right");
            rec.BeginFrame(ln::Time::frameCount() + 1, f == 5 ? 0.05 : 1.0 / 60.0);
            Frames(1, f == 5 ? 0.05 : 1.0 / 60.0);
            rec.EndFrame();
        }
        in().SetRecording(nullptr);
        rec.Close(ln::Time::frameCount());
    }
    ln::InputReplay replay;
    std::string err;
    ASSERT_TRUE(replay.Load(path, err)) << err;
    EXPECT_EQ(replay.header()["seed"], 7);
    EXPECT_EQ(replay.endFrame(), 6);
    ASSERT_NE(replay.Find(2), nullptr);
    EXPECT_EQ(replay.Find(2)->events[0].name, "right");  // the action change, not the key
    EXPECT_FLOAT_EQ(replay.Find(3)->events[0].x, 100.25f);
    EXPECT_EQ(replay.Find(4)->commands, std::vector<std::string>{"set /A B.c 1"});
    EXPECT_EQ(replay.Find(5)->events[0].kind, ln::InputEventKind::ActionRelease);
    EXPECT_DOUBLE_EQ(replay.DeltaFor(5), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(replay.DeltaFor(6), 0.05);

    // Fed back, the same frames see the same actions and live input is ignored.
    lntest::EngineTest::TearDown();
    lntest::EngineTest::SetUp();
    in().SetReplay(&replay);
    std::vector<long long> rightFrames;
    for (int f = 0; f < 6; ++f) {
        in().KeyDown("Left");
        Frames(1);
        if (ln::Input::GetAction(InputAction::Right)) rightFrames.push_back(ln::Time::frameCount());
        EXPECT_FALSE(ln::Input::GetAction(InputAction::Left));
    }
    EXPECT_EQ(rightFrames, (std::vector<long long>{2, 3, 4}));
    in().SetReplay(nullptr);

    // Damaged files name the line at fault.
    for (const char* bad : {"{\"recording\":1}\n{\"f\":\"x\"}\n", "{\"recording\":1}\n{\"f\":1,\"in\":[[\"press\",\"fly\"]]}\n",
                            "{\"nope\":1}\n", "{\"recording\":1}\nnot json\n"}) {
        std::ofstream(path, std::ios::trunc) << bad;
        EXPECT_FALSE(replay.Load(path, err)) << bad;
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
    std::remove(path.c_str());
}

TEST_F(InputTest, ARecordingIsWholeLinesOnDiskAsItGoesAndKeepsItsLastCommands) {
    const std::string path = (std::filesystem::temp_directory_path() / ("ln_rec_live_" + std::to_string(::getpid()) + ".jsonl")).string();
    const auto lines = [&] {
        std::ifstream f(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        return text;
    };
    ln::InputRecording rec;
    std::string err;
    ASSERT_TRUE(rec.Open(path, {{"recording", "lantern-ninja"}, {"scene", "Truc1"}, {"seed", 7}, {"view", {960, 540}}}, err)) << err;
    in().SetRecording(&rec);
    for (int f = 0; f < 3; ++f) {
        if (f == 1) in().KeyDown("Right");
        rec.BeginFrame(ln::Time::frameCount() + 1, 1.0 / 60.0);
        Frames(1);
        rec.EndFrame();
        // What a crash right now would leave: every line complete, a replay of it plays.
        const std::string text = lines();
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << text;
        ln::InputReplay cut;
        ASSERT_TRUE(cut.Load(path, err)) << err;
        EXPECT_EQ(cut.header()["scene"], "Truc1");
        EXPECT_EQ(cut.endFrame(), -1);
    }
    // Commands after the last frame are kept on the closing line, and run after that frame.
    rec.AddCommand("pref set Coin int 9");
    rec.AddCommand(std::string("set /A B.c \"\xff\""));  // written as text whatever it holds
    in().SetRecording(nullptr);
    rec.Close(ln::Time::frameCount());
    ln::InputReplay replay;
    ASSERT_TRUE(replay.Load(path, err)) << err;
    EXPECT_EQ(replay.endFrame(), 3);
    EXPECT_EQ(replay.trailingCommands(), (std::vector<std::string>{"pref set Coin int 9", "set /A B.c \"\xef\xbf\xbd\""}));
    ASSERT_NE(replay.Find(2), nullptr);

    // A header the replay cannot start from is refused, naming what is wrong.
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"{\"recording\":1,\"view\":[\"a\",\"b\"]}\n", ":1: \"view\" must be [WIDTH, HEIGHT] in pixels, 16 to 16384 each"},
        {"{\"recording\":1,\"view\":[1,2]}\n", ":1: \"view\" must be [WIDTH, HEIGHT]"},
        {"{\"recording\":1,\"view\":[960]}\n", ":1: \"view\" must be [WIDTH, HEIGHT]"},
        {"{\"recording\":1,\"scene\":5}\n", ":1: \"scene\" must be a scene name"},
        {"{\"recording\":1,\"seed\":-1}\n", ":1: \"seed\" must be a whole number >= 0"},
        {"{\"recording\":1}\n{\"f\":-4}\n", ":2: a frame line needs \"f\""},
        {"{\"recording\":1}\n{\"f\":1,\"dt\":1e300}\n", ":2: \"dt\" must be a number of seconds from 0 to 1000000"},
        {"{\"recording\":1}\n{\"f\":1,\"in\":[[\"down\",5000000000,1,1]]}\n", ":2: bad event"},
        {"{\"recording\":1}\n{\"f\":1,\"in\":[[\"down\",0,1e39,1]]}\n", ":2: bad event"},
        {"{\"recording\":1}\n{\"end\":3,\"cmd\":[1]}\n", ":2: \"cmd\" must hold strings"},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::trunc | std::ios::binary) << c.file;
        EXPECT_FALSE(replay.Load(path, err)) << c.file;
        EXPECT_NE(err.find(path + c.message), std::string::npos) << err;
    }
    std::remove(path.c_str());
}

}  // namespace
