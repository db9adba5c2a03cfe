// Running the built game binary from a test: a scratch folder of the test's own, a headless run
// with the automation console (its stdout parsed as JSON lines, its stderr kept in a file), and
// the search for the nth reply to a console command.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lntest {

// A fresh folder under the system's temp folder, <prefix><pid>_<name>, with an empty "profile"
// folder inside; removed with everything in it when the object goes. The name defaults to the
// running test's name ('/' of parameterised tests turned to '_').
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix);
    ScratchDir(const std::string& prefix, const std::string& name);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path profile() const { return path_ / "profile"; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// How to run the game: its arguments, then an optional console script for --exec, and stdin.
struct RunOptions {
    std::string args;                      // the arguments, already quoted where needed
    std::optional<std::string> script;     // script text, written to <folder>/script.txt, passed with --exec
    std::filesystem::path scriptFile;      // or a script file passed with --exec (if not empty)
    std::optional<std::string> stdinText;  // text written to <folder>/stdin.txt and fed on stdin
    bool fromFolder = false;               // run from inside the folder (relative paths resolve there)
};

// What a run left: its exit status (-1 when it did not exit normally), its stdout, the stdout
// lines that are JSON objects, in order, and its stderr (also left in <folder>/stderr.txt).
struct GameRun {
    int status = -1;
    std::string out;
    std::vector<nlohmann::json> lines;
    std::string err;
};

// Runs LN_GAME_BINARY with SDL's dummy video and audio drivers:
//   [cd folder &&] binary <args> [--exec script] [< stdin.txt] > folder/stdout.txt 2> folder/stderr.txt
GameRun RunGame(const std::filesystem::path& folder, const RunOptions& options);

// The nth reply (counting from 0) whose "cmd" is cmd, or a null json when there is none.
nlohmann::json Reply(const std::vector<nlohmann::json>& lines, const std::string& cmd, int nth = 0);

// A whole file's bytes ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);

// ---- reading a console run ----

// The "value" of the nth reply to `get PATH FIELD`, or a null json when there is none.
nlohmann::json GetValue(const GameRun& run, const std::string& path, const std::string& field, int nth = 0);
// The nth reply to `find PATH` (an empty object when there is none).
nlohmann::json FindReply(const GameRun& run, const std::string& path, int nth = 0);
// The engine events printed between the nth "events on" (counting from 0) and the "events off"
// after it.
std::vector<nlohmann::json> EventsSection(const GameRun& run, int section);
// How many audio "play" events of that source have a clip name starting with clipPrefix.
int AudioPlays(const std::vector<nlohmann::json>& events, const std::string& source, const std::string& clipPrefix);
// The causes of the ninja's deaths among the events, in order (the "Kill_Count" analytics events).
std::vector<std::string> DeathCauses(const std::vector<nlohmann::json>& events);

}  // namespace lntest
