// Every console command against the Sandbox scene, with its reply, and the error replies.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Console.h"
#include "engine/app/EngineTypes.h"
#include "engine/app/SandboxController.h"
#include "engine/app/Settings.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;

// Drives a Console over a freshly loaded Sandbox scene, one text command at a time, and checks
// both the JSON reply and what the engine did. The console prints into lines_. Run clears that
// list, executes a command and parses the last line as its reply; Fails and Value are built on
// Run, so they clear it too. Time moves by commands such as frames and wait, so a test that
// presses or sets something often has to run frames before it reads the effect.
class ConsoleTest : public lntest::EngineTest {
protected:
    // Order matters: the in-memory preferences go in before the base SetUp so that the engine
    // starts on them and not on a stored profile, and the scene is registered before it is loaded
    // by name. If the load fails, the ASSERT leaves console_ null, and GoogleTest then skips the
    // test body.
    void SetUp() override {
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        EngineTest::SetUp();
        ln::RegisterEngineTypes();
        ln::SceneManager::Register("Sandbox", ln::BuildSandboxScene);
        engine().System<ln::InputSystem>();
        engine().System<ln::EventSystem>();
        ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Sandbox"));
        console_ = std::make_unique<ln::Console>(host_, [this](const std::string& l) { lines_.push_back(l); });
    }
    void TearDown() override {
        // The console goes first, while the engine it works on is still up.
        console_.reset();
        EngineTest::TearDown();
    }
    // Runs a command; returns its reply (the last line it printed).
    json Run(const std::string& line, ln::Console::Status expect = ln::Console::Status::Continue) {
        // Without this, a command that printed nothing would be judged by the reply of the one
        // before.
        lines_.clear();
        EXPECT_EQ(console_->Execute(line), expect) << line;
        EXPECT_FALSE(lines_.empty()) << line;
        // EXPECT_FALSE records a failure but carries on, and back() on an empty vector is
        // undefined, so a null value is returned instead.
        if (lines_.empty()) return {};
        return json::parse(lines_.back());
    }
    // Expects the Failed status, ok set to false and the fragment somewhere in the error text; the
    // rest of the message is left free.
    json Fails(const std::string& line, const std::string& fragment) {
        json r = Run(line, ln::Console::Status::Failed);
        // If Run returned null, this indexing turns it into an object, so value() below reports a
        // mismatch instead of throwing.
        EXPECT_EQ(r["ok"], false) << line;
        EXPECT_NE(r.value("error", "").find(fragment), std::string::npos) << line << " -> " << r.dump();
        return r;
    }
    // Because it goes through Run, a get that is refused fails the test here, and lines_
    // afterwards holds the output of the get.
    json Value(const std::string& path, const std::string& field) { return Run("get " + path + " " + field)["value"]; }

    // Declared before console_, so it is destroyed after the console built on it.
    ln::ConsoleHost host_;
    std::unique_ptr<ln::Console> console_;
    // Filled by the console's callback. As the last member it is destroyed first, so the reset in
    // TearDown ensures that no callback can reach it afterwards.
    std::vector<std::string> lines_;
};

TEST_F(ConsoleTest, RepliesAreOneJsonObjectWithCmdAndOk) {
    // Comments and blank lines give no reply at all, so they go to Execute directly; Run would
    // fail on the empty list.
    lines_.clear();
    EXPECT_EQ(console_->Execute("# a comment"), ln::Console::Status::Continue);
    EXPECT_EQ(console_->Execute("   "), ln::Console::Status::Continue);
    EXPECT_TRUE(lines_.empty());
    const json r = Run("frames 3");
    EXPECT_EQ(lines_.size(), 1u);
    // Checks the raw text, since parsing loses the order of the keys: cmd must come first, then
    // ok. rfind with position 0 tests for a prefix.
    EXPECT_EQ(lines_[0].rfind("{\"cmd\":\"frames\",\"ok\":true", 0), 0u) << lines_[0];
    EXPECT_EQ(r["frame"], 3);
    // Half a second is 30 frames at 60 a second, on top of the 3 already run.
    EXPECT_EQ(Run("wait 0.5")["frame"], 33);
    Fails("dance", "unknown command 'dance'");
    Fails("wait soon", "wait expects seconds");
    Fails("frames -2", "frames expects");
    Fails("frames 2 3", "unexpected '3'");
    EXPECT_EQ(Run("quit", ln::Console::Status::Quit)["ok"], true);
}

TEST_F(ConsoleTest, SceneLoadsAndRunsItsFirstFrame) {
    const json r = Run("scene sandbox");  // names match without regard to case
    EXPECT_EQ(r["scene"], "Sandbox");
    EXPECT_EQ(r["ok"], true);
    Fails("scene Nowhere", "unknown scene 'Nowhere'");
    Fails("scene", "scene needs a NAME");
}

TEST_F(ConsoleTest, PressReleaseAndTapActionsAndButtons) {
    EXPECT_EQ(Run("press right")["target"], "action");
    Run("wait 1");
    const float x = Value("/World/Ninja", "Transform.localPosition")[0];
    // The tolerance is a little over one frame of travel (3 / 60 = 0.05), so a start one frame
    // late still passes.
    EXPECT_NEAR(x, -3.5f + 3.0f, 0.06f);  // 3 units a second
    Run("release right");
    // The release is checked in the input state only after frames have run.
    Run("frames 2");
    EXPECT_FALSE(ln::InputSystem::Get().GetAction(ln::InputAction::Right));

    // A tap needs no frames command after it: the jump is already counted when the reply comes
    // back.
    Run("tap jump");
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.jumps"), 1);
    const json tap = Run("tap Button_Play");
    EXPECT_EQ(tap["target"], "ui");
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.clicks"), 1);
    Run("tap Button_Locked");  // a disabled button takes the press and ignores it
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.clicks"), 1);
    Run("press Button_Jump");  // the act-on-press button: its down alone jumps
    Run("frames 1");
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.jumps"), 2);
    Run("release Button_Jump");
    Run("tap Button_Pause");
    EXPECT_EQ(Run("find name:PauseCanvas")["active"], true);
    Run("tap Button_Resume");
    EXPECT_EQ(Run("find name:PauseCanvas")["active"], false);

    // Three separate refusals: a name nobody has, an object that takes no presses, and a button
    // that is inactive because the tap on it above closed its canvas.
    Fails("press fly", "unknown action or UI element 'fly'");
    Fails("tap Title", "'Title' is not a UI element that takes presses");
    Fails("tap Button_Resume", "'Button_Resume' is not active");
    Fails("press", "press needs an action");
}

TEST_F(ConsoleTest, JoystickHoldsTheOnScreenStick) {
    EXPECT_EQ(Run("joystick 1")["x"], 1.0);
    Run("wait 0.5");
    auto* joy = ln::GameObject::FindObjectOfType<ln::Joystick>();
    EXPECT_FLOAT_EQ(joy->Horizontal(), 1.0f);
    // Half a second at 3 units a second is 1.5 units, the same speed as the right action gives.
    EXPECT_NEAR(Value("/World/Ninja", "Transform.localPosition")[0].get<float>(), -3.5f + 1.5f, 0.06f);
    Run("joystick 0");
    // The stick is read back as zero only after a frame.
    Run("frames 1");
    EXPECT_EQ(joy->Horizontal(), 0.0f);
    Fails("joystick 2", "between -1 and 1");
    Fails("joystick left", "joystick expects");
    // With the only stick used here switched off, even a value in range is refused.
    ln::GameObject::FindByName("Joystick")->SetActive(false);
    Fails("joystick 0.5", "no active joystick");
}

TEST_F(ConsoleTest, GetAndSetRegisteredFields) {
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.coins"), 0);
    const json s = Run("set name:Sandbox SandboxController.coins 12345");
    EXPECT_EQ(s["value"], 12345);
    // The label follows the coin count when a frame runs, not at the moment of the set.
    Run("frames 1");
    EXPECT_EQ(Value("name:CoinText", "Text.text"), "12,345");  // shown "N0"
    EXPECT_EQ(Run("set /World/Ninja Transform.localPosition [1, 2, 0]")["value"], json::parse("[1.0, 2.0, 0.0]"));
    EXPECT_EQ(Run("set name:AudioSlider Slider.value 0.25")["value"], 0.25);
    EXPECT_FLOAT_EQ(Value("name:Sandbox", "SandboxController.volume").get<float>(), 0.25f);  // its listener ran
    EXPECT_EQ(Value("tag:MainCamera", "Camera.orthographicSize"), 5.0);
    EXPECT_EQ(Value("/World/Ninja", "SpriteRenderer.sprite"), "leo_idle_0");
    EXPECT_EQ(Run("set name:HpFill Image.fillAmount 0.5")["value"], 0.5);
    EXPECT_EQ(Run("set /HUD/Button_Play Graphic.color \"#FF000080\"")["ok"], true);  // a base type's name works
    EXPECT_EQ(Run("set name:PauseCanvas GameObject.active true")["value"], true);
    EXPECT_EQ(Value("name:PauseCanvas", "GameObject.active"), true);

    // The refusals follow the parts of the command: the object, the component, the field, the form
    // of the path, then the type and syntax of the value.
    Fails("get /Nobody Transform.position", "no object at '/Nobody'");
    Fails("get /World/Ninja Rigidbody2D.velocity", "has no component 'Rigidbody2D'");
    Fails("get /World/Ninja SpriteRenderer.colour", "SpriteRenderer has no field 'colour'");
    Fails("get /World/Ninja SpriteRenderer", "needs COMPONENT.FIELD");
    Fails("set name:Sandbox SandboxController.coins \"many\"", "SandboxController.coins:");
    // A number is not taken for a bool, not even 1.
    Fails("set name:Sandbox SandboxController.musicOn 1", "expects bool");
    Fails("set /World/Ninja SpriteRenderer.sprite \"no_such_sprite\"", "unknown sprite");
    Fails("set name:Sandbox SandboxController.coins {oops", "bad JSON value");
    Fails("set name:Sandbox SandboxController.coins", "set needs a JSON value");
}

TEST_F(ConsoleTest, CallSendsAByNameMessage) {
    const json r = Run("call name:Sandbox AddCoins 250");
    // The reply counts the components that answered the message.
    EXPECT_EQ(r["received"], 1);
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.coins"), 250);
    Run("call name:Sandbox OnVolume 0.75");
    EXPECT_FLOAT_EQ(Value("name:Sandbox", "SandboxController.volume").get<float>(), 0.75f);
    Run("call name:Sandbox OnMusic false");
    EXPECT_EQ(Value("name:Sandbox", "SandboxController.musicOn"), false);
    Run("call name:Sandbox OnVolume 1");  // a whole number reaches a float parameter
    EXPECT_FLOAT_EQ(Value("name:Sandbox", "SandboxController.volume").get<float>(), 1.0f);
    Run("call name:Sandbox Pause");
    EXPECT_EQ(Run("find name:PauseCanvas")["active"], true);
    Fails("call name:Sandbox Fly", "no component of 'name:Sandbox' answers 'Fly'");
    Fails("call name:Sandbox AddCoins \"lots\"", "does not take a string argument");
    Fails("call name:Sandbox AddCoins {x", "bad JSON argument");
    // Valid JSON is not enough: an object cannot be passed as an argument.
    Fails("call name:Sandbox AddCoins {\"a\":1}", "an argument is");
    Fails("call name:Nobody AddCoins 1", "no object at 'name:Nobody'");
    // Unlike get and set, which reach inactive objects by name, call refuses them.
    ln::GameObject::FindByName("Sandbox")->SetActive(false);
    Fails("call name:Sandbox AddCoins 1", "is not active");
}

TEST_F(ConsoleTest, FindReportsFoundActiveAndPosition) {
    const json r = Run("find /World/Ninja");
    EXPECT_EQ(r["found"], true);
    EXPECT_EQ(r["active"], true);
    // The height is -1.4 held as a float; widened to double for the reply it reads
    // -1.399999976158142.
    EXPECT_EQ(r["position"], json::parse("[-3.5, -1.399999976158142, 0.0]"));
    EXPECT_EQ(Run("find name:PauseCanvas")["active"], false);  // inactive objects are found by name
    EXPECT_EQ(Run("find tag:MainCamera")["name"], "Main Camera");
    // A missing object is an answer for find, with ok status, where get treats it as an error.
    EXPECT_EQ(Run("find /Nowhere")["found"], false);
    Fails("find", "find needs a PATH");
}

// type:C reaches the first object carrying a component of class C (or of a class derived from
// it), active or not, in every command that takes a PATH.
TEST_F(ConsoleTest, TypePathsFindTheFirstObjectCarryingAClass) {
    EXPECT_EQ(Run("find type:SandboxController")["name"], "Sandbox");
    EXPECT_EQ(Run("find type:Camera")["name"], "Main Camera");
    EXPECT_EQ(Value("type:SandboxController", "SandboxController.coins"), 0);
    // Hides the object through its own type path, to show that the same path still finds it
    // afterwards.
    Run("set type:SandboxController GameObject.active false");
    const json hidden = Run("find type:SandboxController");
    EXPECT_EQ(hidden["found"], true);
    EXPECT_EQ(hidden["active"], false);
    // An unknown class and a known class that no object carries get different errors, while find
    // just reports either kind of miss as not found.
    Fails("get type:Nope SandboxController.coins", "no component type 'Nope'");
    Fails("get type:CanvasGroup CanvasGroup.alpha", "no object at 'type:CanvasGroup'");
    EXPECT_EQ(Run("find type:Nope")["found"], false);
}

TEST_F(ConsoleTest, PrefCommandsWorkOnTheProfile) {
    EXPECT_EQ(Run("pref get Coin")["type"], "missing");
    // A missing key reads as JSON null, so it cannot be mistaken for a stored 0 or empty string.
    EXPECT_EQ(Run("pref get Coin")["value"], nullptr);
    Run("pref set Coin int 3000");
    Run("pref set AudioValue float 0.5");
    // A string value runs to the end of the line, spaces included.
    Run("pref set TransInUse string shop/item1 with spaces");
    const json c = Run("pref get Coin");
    EXPECT_EQ(c["type"], "int");
    EXPECT_EQ(c["value"], 3000);
    EXPECT_EQ(Run("pref get AudioValue")["value"], 0.5);
    EXPECT_EQ(Run("pref get TransInUse")["value"], "shop/item1 with spaces");
    Run("pref delete Coin");
    EXPECT_EQ(Run("pref get Coin")["type"], "missing");
    Run("pref save");
    // Clearing after a save still empties the live values; the saved ones do not come back on the
    // next get.
    Run("pref clear");
    EXPECT_EQ(Run("pref get AudioValue")["type"], "missing");
    Fails("pref set Coin int 12.5", "expects a whole number");
    // This is a whole number, but too large for a 32-bit int.
    Fails("pref set Coin int 99999999999", "expects a whole number");
    Fails("pref set Coin float abc", "expects a number");
    Fails("pref set Coin double 1", "int, float or string");
    Fails("pref get", "pref get needs a KEY");
    Fails("pref wipe", "pref takes get, set, delete, clear or save");
}

TEST_F(ConsoleTest, EventsStreamEngineEventsAndLogLines) {
    Run("events on");
    // Drops the reply to the command itself, so that just the two streamed lines are counted.
    lines_.clear();
    ln::EngineEvents::Emit({{"event", "audio"}, {"action", "play"}, {"clip", "jump_1"}});
    ln::Log::Line("hello from the log");
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(json::parse(lines_[0])["clip"], "jump_1");
    EXPECT_EQ(json::parse(lines_[1]), json::parse(R"({"event":"log","text":"hello from the log"})"));
    lines_.clear();
    console_->Execute("scene Sandbox");
    bool sawScene = false;
    // Events of the load share lines_ with the reply, so each line is looked at; value() gives an
    // empty string where a line has no event field.
    for (const auto& l : lines_) sawScene |= json::parse(l).value("event", "") == "scene";
    EXPECT_TRUE(sawScene);
    Run("events off");
    // Removes the reply to events off, which would otherwise count as a line.
    lines_.clear();
    ln::Log::Line("quiet now");
    EXPECT_TRUE(lines_.empty());
    Fails("events maybe", "events takes on or off");
}

TEST_F(ConsoleTest, AnyBytesGetAValidJsonReplyNamingTheFault) {
    // Json::parse in Run() is strict: a reply quoting a malformed byte would throw here.
    struct Case {
        std::string line;
        std::string fragment;
    };
    // Columns start at 1 and count bytes, not characters. In the Latin-1 case the é before the bad
    // byte takes columns 25 and 26, so the fault is at 27.
    const Case cases[] = {
        {"\xff", "not UTF-8 text (byte 0xFF at column 1)"},
        {"sce\xffne Sandbox", "byte 0xFF at column 4"},
        {"scene Sand\xc3", "byte 0xC3 at column 11"},                        // half a character at the end
        {"find /World/\xed\xa0\x80", "byte 0xED at column 13"},                // a surrogate
        {"tap Button_\xf4\x90\x80\x80", "byte 0xF4 at column 12"},             // beyond U+10FFFF
        {"pref set Name string caf\xc3\xa9\xe9", "byte 0xE9 at column 27"},   // é, then a Latin-1 é
        {"set name:Sandbox SandboxController.coins \"\xc0\xaf\"", "byte 0xC0"},  // an overlong '/'
    };
    for (const Case& c : cases) {
        // Taken before the command: an equal count afterwards shows that a refused line neither
        // created nor destroyed objects, as reloading the scene might.
        const std::size_t live = ln::Object::LiveCount();
        Fails(c.line, c.fragment);
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Sandbox") << c.fragment;
        EXPECT_EQ(ln::Object::LiveCount(), live) << c.fragment;
    }
    EXPECT_EQ(Run("pref get Name")["type"], "missing");  // refused whole, nothing stored
    EXPECT_EQ(Run("pref set Name string caf\xc3\xa9")["value"], "caf\xc3\xa9");  // UTF-8 text is fine

    // Bytes that are already inside (a stored string, a log line quoting a file) are written as
    // U+FFFD.
    ln::Prefs::SetString("Raw", std::string("a\xff" "b"));
    // The literal is split before the b, which the hex escape would otherwise take as another
    // digit.
    EXPECT_EQ(Run("pref get Raw")["value"], "a\xef\xbf\xbd" "b");
    Run("events on");
    lines_.clear();
    ln::Log::Line(std::string("read \xe2\x82 then stopped"));
    ASSERT_EQ(lines_.size(), 1u);
    // The cut-off character had two bytes, and each is replaced by its own U+FFFD.
    EXPECT_EQ(json::parse(lines_[0])["text"], "read \xef\xbf\xbd\xef\xbf\xbd then stopped");
    Run("events off");
}

TEST_F(ConsoleTest, NumbersBeyondWhatTheirUseHoldsAreRefused) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    // Limits follow the type of the target: clicks is a 32-bit int and coins a 64-bit one, so
    // 5000000000 is too much just for the first. Floats are refused at 1e39, beyond their largest
    // finite value of about 3.4e38.
    const Case cases[] = {
        {"wait 1e300", "wait expects seconds from 0 to 1000000, got '1e300'"},  // ran no frames, replied ok
        {"wait 1e12", "wait expects seconds from 0 to 1000000"},                // ran for ever
        {"wait -1", "wait expects seconds from 0"},
        {"frames 100000001", "frames expects a whole number from 0 to 100000000"},
        {"set /World/Ninja Transform.localPosition [1e39, 0, 0]", "expects a float from -3.4e38 to 3.4e38, got 1e+39"},
        {"set name:Sandbox SandboxController.clicks 5000000000", "expects int from -2147483648 to 2147483647, got 5000000000"},
        {"set name:Sandbox SandboxController.coins 18446744073709551615", "expects int from -9223372036854775808 to 9223372036854775807"},
        {"pref set K float 1e39", "pref set K float expects a number from -3.4e38 to 3.4e38, got '1e39'"},
        {"pref set K float -1e39", "from -3.4e38 to 3.4e38"},
        {"set name:Sandbox SandboxController.coins [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
         "nests deeper than 256 levels"},
    };
    const auto frame = ln::Time::frameCount();
    for (const Case& c : cases) Fails(c.line, c.fragment);
    // An unchanged count shows that the refused waits and frames were turned down before running a
    // single frame.
    EXPECT_EQ(ln::Time::frameCount(), frame);
    EXPECT_EQ(Run("pref get K")["type"], "missing");
    // The value is stored as a float and widened for the reply, so it is compared with 3e38f
    // widened in the same way, not with the double 3e38.
    EXPECT_EQ(Run("pref set K float 3e38")["value"].get<double>(), static_cast<double>(3e38f));
    // 0.05 seconds at 60 frames a second is 3 frames.
    EXPECT_EQ(Run("wait 0.05")["frame"], frame + 3);
}

TEST_F(ConsoleTest, ASceneLoadedWhilePausedStartsAtFullSpeed) {
    // Stands for a game paused by a zero time scale; loading must put it back to 1, or the new
    // scene's clock would stand still while frames are counted.
    ln::Time::SetTimeScale(0.0f);
    Run("scene Sandbox");
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    const auto frame = ln::Time::frameCount();
    const float t = ln::Time::time();
    Run("frames 2");
    EXPECT_EQ(ln::Time::frameCount(), frame + 2);
    EXPECT_GT(ln::Time::time(), t);  // the level's clock runs (its intro, the pause key)
}

TEST_F(ConsoleTest, ScreenshotWritesAPng) {
    const std::string file = (std::filesystem::temp_directory_path() / ("ln_console_" + std::to_string(::getpid()) + ".png")).string();
    EXPECT_EQ(Run("screenshot " + file)["file"], file);
    // The size bound rules out an empty file or one with little more than a header.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
    Fails("screenshot /no/such/folder/shot.png", "cannot be written");
    Fails("screenshot", "screenshot needs a FILE");
}

TEST_F(ConsoleTest, RunStopsAtTheFirstErrorOrQuit) {
    std::istringstream script("frames 1\nbogus\nframes 1\n");
    EXPECT_EQ(console_->Run(script), ln::Console::Status::Failed);
    std::istringstream quit("frames 1\nquit\nbogus\n");
    lines_.clear();
    EXPECT_EQ(console_->Run(quit), ln::Console::Status::Quit);
    // One reply for frames and one for quit: the line after quit is not executed.
    EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(ConsoleTest, FocusLossSavesTheProfileAndPausesWhenTheSettingIsOn) {
    std::vector<bool> pauses;
    // The listener writes to a local vector by reference, so it has to be removed before this test
    // returns.
    const int id = ln::Application::AddPauseListener([&](bool p) { pauses.push_back(p); });
    // Makes the store dirty, so that the check after the focus loss has something to see saved.
    ln::Prefs::SetInt("Coin", 5);
    ln::Application::NotifyFocus(false);
    EXPECT_FALSE(ln::Prefs::store().dirty());  // saved
    ln::Application::NotifyFocus(true);
    ln::Settings::SetPauseOnFocusLoss(false);
    ln::Application::NotifyFocus(false);
    ln::Application::NotifyFocus(true);
    // Both entries come from the first loss and return of focus; with the setting off, the second
    // pair reaches no listener.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    ln::Application::RemovePauseListener(id);
    ln::Settings::SetCameraShake(3.0f);
    // Values above 1 are clamped to 1, while 0.25 below is kept as given.
    EXPECT_FLOAT_EQ(ln::Settings::cameraShake(), 1.0f);
    ln::Settings::SetCameraShake(0.25f);
    EXPECT_FLOAT_EQ(ln::Settings::cameraShake(), 0.25f);
}

}  // namespace
