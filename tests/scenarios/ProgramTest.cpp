// The built program, run as a player or a script would run it: the command line, exit codes,
// console scripts, the profile on disk, repeatable headless screenshots, and a recorded run that
// replays to the same final state.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What one launch of the program left behind. Run fills it by position from the harness's result,
// so the order of these fields must match the order in Run's return statement.
struct Result {
    // Minus one matches neither the 0, 1 nor 2 that the tests expect, so an unfilled Result cannot
    // pass for a finished run.
    int status = -1;
    std::string out;
    std::string err;
    std::vector<json> replies;  // stdout lines that are JSON objects
};

// The scratch folder is a member and gtest builds a new fixture for each test. Launches within one
// test that use Headless() share one profile, which is how a later launch can read what an earlier
// one saved.
class ProgramTest : public ::testing::Test {
protected:
    static std::string Read(const fs::path& p) { return lntest::ReadFile(p); }
    // Binary mode keeps the bytes as given. The stream is a temporary, so the file is flushed and
    // closed at the end of its statement, before the program is started on it.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // Runs the program with arguments (already quoted where needed).
    Result Run(const std::string& args, const std::string& stdinText = "") {
        lntest::GameRun g = lntest::RunGame(dir_.path(), {.args = args, .stdinText = stdinText});
        // The strings and reply lines are moved out because g is a local that dies here.
        return {g.status, std::move(g.out), std::move(g.err), std::move(g.lines)};
    }
    // Starts an argument string, so callers append further options with a leading space. The
    // single quotes keep a folder path with spaces as one argument.
    std::string Headless() const { return "--headless --profile-dir '" + dir_.profile().string() + "'"; }
    // nth counts from 0 among the replies to the same command, not among all replies: Reply(r,
    // "wait", 2) is the third wait.
    static json Reply(const Result& r, const std::string& cmd, int nth = 0) { return lntest::Reply(r.replies, cmd, nth); }

    lntest::ScratchDir dir_{"ln_program_"};
};

TEST_F(ProgramTest, HelpListsTheOptions) {
    const Result r = Run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--scene", "--headless", "--exec", "--profile-dir", "--assets", "--seed", "--frames", "--seconds",
                            "--screenshot", "--record", "--replay", "--mute", "--window", "--fullscreen", "--help"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST_F(ProgramTest, BadArgumentsExitWithStatusTwoAndAClearMessage) {
    struct Case {
        const char* args;
        const char* message;
    };
    // Each message is a fragment searched for in stderr, so the wording around it may change
    // freely. The bare --frames comes last in its arguments, which leaves it without a value.
    const Case cases[] = {
        {"--seed banana", "--seed expects a whole number"},
        {"--window 12", "--window expects WIDTHxHEIGHT"},
        {"--frames", "--frames needs a value"},
        {"--screenshot out.bmp", "ending in .png"},
        {"--exec /no/such/script", "--exec: no such file"},
        {"--teleport", "unknown option '--teleport'"},
    };
    for (const Case& c : cases) {
        const Result r = Run(Headless() + " " + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    const fs::path bad = Write("bad.jsonl", "{\"recording\":\"lantern-ninja\"}\n{\"f\":1,\"in\":[[\"jump\"]]}\n");
    const Result r = Run(Headless() + " --replay '" + bad.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bad.jsonl:2"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, ASceneThatDoesNotLoadIsNamedAndExitsWithOne) {
    const Result r = Run(Headless() + " --scene Truc99");
    EXPECT_EQ(r.status, 1);
    const std::size_t first = r.err.find("Truc99");
    ASSERT_NE(first, std::string::npos) << r.err;
    // The second search starts one character past the first hit, so finding nothing means the name
    // occurs exactly once.
    EXPECT_EQ(r.err.find("Truc99", first + 1), std::string::npos) << "said once:\n" << r.err;
    EXPECT_EQ(Run(Headless() + " --scene sandbox --frames 3").status, 0);  // any case
}

// The game's diagnostic lines go to the log file in the profile folder; the terminal shows
// warnings and errors, and everything with --verbose.
TEST_F(ProgramTest, TheTerminalShowsProblemsTheLogFileEverything) {
    const Result quiet = Run(Headless() + " --scene Truc3 --seed 1 --frames 5");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    // Read before the verbose launch below, so these lines can only come from the run whose
    // terminal stayed empty.
    const std::string log = Read(dir_.profile() / "lantern-ninja.log");
    for (const char* line : {"seed 1", "scene loaded: Truc3", "TypeFiTieu: "}) EXPECT_NE(log.find(line), std::string::npos) << line;

    const Result verbose = Run(Headless() + " --scene Truc3 --seed 1 --frames 5 --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("lantern-ninja: scene loaded: Truc3"), std::string::npos) << verbose.err;
}

TEST_F(ProgramTest, AProfileInUseByAnotherCopyStopsTheStartWithAClearMessageAndKeepsIt) {
    // A first run leaves a profile; another copy of the game then holds it for itself.
    ASSERT_EQ(Run(Headless() + " --scene sandbox --exec -", "pref set Coin int 777\npref save\nquit\n").status, 0);
    const std::string db = (dir_.profile() / "profile.db").string();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, and the exclusive
    // locking mode holds it beyond the transaction. Setting each value to itself writes to the
    // database without changing what it stores.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const Result locked = Run(Headless() + " --scene sandbox --exec -", "pref get Coin\n");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // In exclusive locking mode the rollback alone does not give up the file lock; closing the
    // connection does, and the last launch needs it free.
    sqlite3_close(other);
    EXPECT_EQ(locked.status, 1);
    EXPECT_NE(locked.err.find("in use by another process"), std::string::npos) << locked.err;
    // The script had one command, so a game that got as far as its console would have left a
    // reply.
    EXPECT_TRUE(locked.replies.empty()) << "the game never started";
    // A locked database must not be taken for a broken one: no file in the folder may carry
    // "damaged" in its name.
    for (const auto& e : fs::directory_iterator(dir_.profile()))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    const Result after = Run(Headless() + " --scene sandbox --exec -", "pref get Coin\n");
    EXPECT_EQ(Reply(after, "pref")["value"], 777);
}

TEST_F(ProgramTest, AConsoleScriptRepliesPerCommandAndStopsAtAnError) {
    // Five commands follow the comment line. The fourth asks for a component the ninja lacks and
    // fails, so the replies are tap, get, pref and the failed get: four, with none for the comment
    // or the last tap.
    const fs::path script = Write("script.txt",
                                  "# the sandbox\n"
                                  "tap Button_Play\n"
                                  "get name:Sandbox SandboxController.clicks\n"
                                  "pref set Coin int 42\n"
                                  "get /World/Ninja Teleporter.range\n"
                                  "tap Button_Play\n");
    const Result r = Run(Headless() + " --scene sandbox --exec '" + script.string() + "'");
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.replies.size(), 4u) << r.out;  // the command after the error never ran
    for (const auto& j : r.replies) EXPECT_TRUE(j.contains("cmd") && j.contains("ok")) << j.dump();
    // The single tap before this get makes one click. The failed get is also a "get" reply, but
    // with index 1.
    EXPECT_EQ(Reply(r, "get")["value"], 1);
    EXPECT_EQ(r.replies.back()["ok"], false);
    EXPECT_NE(r.replies.back()["error"].get<std::string>().find("Teleporter"), std::string::npos);

    // The profile was still saved whole on the way out, and lives with the log in the profile folder.
    EXPECT_TRUE(fs::exists(dir_ / "profile" / "profile.db"));
    EXPECT_TRUE(fs::exists(dir_ / "profile" / "lantern-ninja.log"));
    // quit ends the script with status 0 before bogus is read, leaving two replies, for pref and
    // quit. Coin was set by the script that failed, so 42 here shows its change reached the disk.
    const Result again = Run(Headless() + " --exec -", "pref get Coin\nquit\nbogus\n");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(Reply(again, "pref")["value"], 42);
    EXPECT_EQ(again.replies.size(), 2u);
}

TEST_F(ProgramTest, HeadlessScreenshotsAreTheSameByteForByteWithTheSameSeed) {
    const fs::path script = Write("shot.txt",
                                  "tap jump\n"
                                  "press right\n"
                                  "wait 0.5\n"
                                  "release right\n"
                                  "joystick -0.6\n"
                                  "wait 0.25\n"
                                  "tap Button_Play\n"
                                  "screenshot " + (dir_ / "console.png").string() + "\n");
    // Only the seed and the output name differ between calls. The status check is an EXPECT
    // because gtest's ASSERT macros return without a value, which a lambda returning a string
    // cannot do.
    auto shoot = [&](const char* name, int seed) {
        const Result r = Run(Headless() + " --scene sandbox --seed " + std::to_string(seed) + " --window 960x540 --exec '" + script.string() +
                             "' --frames 2 --screenshot '" + (dir_ / name).string() + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        return Read(dir_ / name);
    };
    const std::string a = shoot("a.png", 77);
    const std::string b = shoot("b.png", 77);
    // Without this, two empty files would compare equal and the test would pass on no picture at
    // all.
    ASSERT_GT(a.size(), 10000u);
    EXPECT_EQ(a, b);
    // The coin counter shows a random amount: another seed shows another picture.
    EXPECT_NE(shoot("c.png", 78), a);
    EXPECT_GT(fs::file_size(dir_ / "console.png"), 10000u);
}

TEST_F(ProgramTest, AReplayReproducesTheRecordedRun) {
    const fs::path rec = dir_ / "run.jsonl";
    // Both the recording and the replay script end with these queries, so their replies line up by
    // index. The comparison loop below runs to 5 for the five gets; a get added here needs that
    // bound raised.
    const std::string finalState =
        "get name:Sandbox SandboxController.coins\n"
        "get name:Sandbox SandboxController.jumps\n"
        "get name:Sandbox SandboxController.clicks\n"
        "get name:Sandbox SandboxController.volume\n"
        "get /World/Ninja Transform.localPosition\n"
        "find name:PauseCanvas\n";
    const fs::path script = Write("record.txt",
                                  "press right\n"
                                  "wait 0.4\n"
                                  "tap jump\n"
                                  "release right\n"
                                  "joystick -0.8\n"
                                  "wait 0.3\n"
                                  "joystick 0\n"
                                  "tap Button_Jump\n"
                                  "tap Button_Play\n"
                                  "call name:Sandbox AddCoins 7\n"
                                  "set name:AudioSlider Slider.value 0.2\n"
                                  "tap jump\n"
                                  "wait 0.2\n" +
                                      finalState + "screenshot " + (dir_ / "recorded.png").string() + "\n" +
                                      "pref set Trail int 4\n");  // after the last frame
    const Result recorded = Run(Headless() + " --scene sandbox --seed 5 --record '" + rec.string() + "' --exec '" + script.string() + "'");
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    // The script has three waits (0.4, 0.3 and 0.2), so index 2 is the last, and its frame number
    // marks where the final state is queried.
    const long long endFrame = Reply(recorded, "wait", 2)["frame"].get<long long>();
    EXPECT_GT(Reply(recorded, "get", 0)["value"].get<long long>(), 7);  // random coins on top of the 7
    // Two "tap jump" commands and one tap on Button_Jump.
    EXPECT_EQ(Reply(recorded, "get", 1)["value"], 3);

    // The replay takes the seed from the recording; no console input, the same frames.
    const fs::path check = Write("check.txt", "frames " + std::to_string(endFrame - 1) + "\n" + finalState + "screenshot " +
                                                  (dir_ / "replayed.png").string() + "\n");
    const Result replayed = Run(Headless() + " --scene sandbox --replay '" + rec.string() + "' --exec '" + check.string() + "'");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Reply(replayed, "get", i)["value"], Reply(recorded, "get", i)["value"]) << i;
    EXPECT_EQ(Reply(replayed, "find")["active"], Reply(recorded, "find")["active"]);
    EXPECT_EQ(Reply(replayed, "frames")["frame"], endFrame);
    EXPECT_EQ(Read(dir_ / "replayed.png"), Read(dir_ / "recorded.png"));

    // Without a script or a scene the replay starts in the recorded scene and runs to the recorded
    // end by itself, then runs what came after the last frame (on a fresh profile here).
    const std::string fresh = "--headless --profile-dir '" + (dir_ / "fresh").string() + "'";
    const Result plain = Run(fresh + " --replay '" + rec.string() + "' --screenshot '" + (dir_ / "plain.png").string() + "'");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(Read(dir_ / "plain.png"), Read(dir_ / "recorded.png"));
    EXPECT_EQ(Reply(Run(fresh + " --exec -", "pref get Trail\n"), "pref")["value"], 4);
}

TEST_F(ProgramTest, BytesThatAreNotTextGetAnErrorReplyAndTheProfileIsKept) {
    // Before, the JSON library stopped the game on the reply (exit 134), the unsaved Coin lost.
    const Result r = Run(Headless() + " --scene sandbox --exec -", "pref set Coin int 5\n\xff\xfe\npref set Coin int 6\n");
    EXPECT_EQ(r.status, 1) << r.err;
    ASSERT_EQ(r.replies.size(), 2u) << r.out;  // the last command never ran
    // Counted in the raw output, since replies holds only the lines that parsed as JSON and would
    // hide stray text.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << "every stdout line is a JSON object: " << r.out;
    EXPECT_EQ(r.replies[1]["ok"], false);
    // Each undecodable byte comes back as U+FFFD, which is EF BF BD in UTF-8, so the two bytes
    // sent become six.
    EXPECT_EQ(r.replies[1]["cmd"], "\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_NE(r.replies[1]["error"].get<std::string>().find("not UTF-8 text (byte 0xFF at column 1)"), std::string::npos);
    EXPECT_EQ(Reply(Run(Headless() + " --exec -", "pref get Coin\n"), "pref")["value"], 5);

    // A recording whose header a replay cannot start from is refused before the game starts.
    const fs::path bad = Write("bad.jsonl", "{\"recording\":\"lantern-ninja\",\"view\":[\"a\",\"b\"]}\n{\"end\":1}\n");
    const Result replay = Run(Headless() + " --replay '" + bad.string() + "'");
    EXPECT_EQ(replay.status, 2);
    EXPECT_NE(replay.err.find("bad.jsonl:1: \"view\" must be [WIDTH, HEIGHT]"), std::string::npos) << replay.err;
}

}  // namespace
