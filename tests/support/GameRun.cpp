/*
 * Runs the game through the shell with its output redirected to files in a given folder, then
 * reads those files back and keeps the stdout lines that parse as JSON objects. The lookup helpers
 * scan these parsed lines in printed order and leave them unchanged. The folder has to exist
 * before a run, which a scratch folder object ensures, and its files last only as long as that
 * object.
 */
#include "support/GameRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lntest {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The name becomes one path component, so a slash left in it would create nested folders. Outside
// a running test the info pointer is null and "none" is used.
std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? info->name() : "none";
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

}  // namespace

ScratchDir::ScratchDir(const std::string& prefix) : ScratchDir(prefix, CurrentTestName()) {}

ScratchDir::ScratchDir(const std::string& prefix, const std::string& name)
    : path_(fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" + name)) {
    // Clears leftovers from an earlier process with the same pid. Two live objects with equal
    // prefix and name share a path, so the second would wipe the first's files.
    fs::remove_all(path_);
    fs::create_directories(path_ / "profile");
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

GameRun RunGame(const fs::path& folder, const RunOptions& options) {
    const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    std::string cmd;
    // The redirections are opened after this cd, so the folder should be an absolute path here.
    if (options.fromFolder) cmd += "cd '" + folder.string() + "' && ";
    cmd += "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(LN_GAME_BINARY) + "'";
    if (!options.args.empty()) cmd += " " + options.args;
    if (options.script) {
        const fs::path script = folder / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the game starts.
        std::ofstream(script, std::ios::binary) << *options.script;
        cmd += " --exec '" + script.string() + "'";
    } else if (!options.scriptFile.empty()) {
        cmd += " --exec '" + options.scriptFile.string() + "'";
    }
    if (options.stdinText) {
        const fs::path in = folder / "stdin.txt";
        std::ofstream(in, std::ios::binary) << *options.stdinText;
        cmd += " < '" + in.string() + "'";
    }
    cmd += " > '" + out.string() + "' 2> '" + err.string() + "'";

    const int rc = std::system(cmd.c_str());
    GameRun r;
    // std::system returns a wait status, not the exit code: on Linux an exit with 3 arrives as
    // 768, and WEXITSTATUS extracts the 3.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        // With exceptions off, a plain log line gives a discarded value, which is_object rejects.
        // The helpers rely on this, since value() throws on non-objects.
        json j = json::parse(line, nullptr, false);
        if (j.is_object()) r.lines.push_back(std::move(j));
    }
    return r;
}

json Reply(const std::vector<json>& lines, const std::string& cmd, int nth) {
    // nth drops only on a match, because && stops earlier otherwise: with nth 1 the first match
    // lowers it to 0 and the second is returned.
    for (const auto& j : lines)
        if (j.value("cmd", "") == cmd && nth-- == 0) return j;
    return {};
}

json GetValue(const GameRun& run, const std::string& path, const std::string& field, int nth) {
    for (const auto& j : run.lines)
        if (j.value("cmd", "") == "get" && j.value("path", "") == path && j.value("field", "") == field && nth-- == 0)
            return j.value("value", json());
    return {};
}

json FindReply(const GameRun& run, const std::string& path, int nth) {
    for (const auto& j : run.lines)
        if (j.value("cmd", "") == "find" && j.value("path", "") == path && nth-- == 0) return j;
    return json::object();
}

std::vector<json> EventsSection(const GameRun& run, int section) {
    std::vector<json> out;
    // Starts at -1 so that the first "on" makes it 0. A repeated "on" without an "off" also begins
    // a new section.
    int on = -1;
    bool inside = false;
    for (const auto& j : run.lines) {
        if (j.value("cmd", "") == "events") {
            inside = j.value("events", false);
            if (inside) ++on;
        } else if (inside && on == section && j.contains("event")) {
            out.push_back(j);
        }
    }
    return out;
}

int AudioPlays(const std::vector<json>& events, const std::string& source, const std::string& clipPrefix) {
    int n = 0;
    // rfind from position 0 can match only at the start, so "Hit" accepts "Hit2" but not "BigHit".
    for (const auto& e : events)
        if (e.value("event", "") == "audio" && e.value("action", "") == "play" && e.value("source", "") == source &&
            e.value("clip", "").rfind(clipPrefix, 0) == 0)
            ++n;
    return n;
}

std::vector<std::string> DeathCauses(const std::vector<json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.value("event", "") == "analytics" && e.value("name", "") == "Kill_Count" && e.contains("params"))
            out.push_back(e["params"].value("Kill_Count", "?"));
    return out;
}

}  // namespace lntest
