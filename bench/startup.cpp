// The whole game as a player starts it: the program run as a process of its own, from its start
// to its first drawn frame and its exit, with the time and the most memory it took.
//
//   BM_StartToFirstDrawnFrame/headless  --headless --scene Truc5 --frames 0 --screenshot FILE: the
//                                       offscreen target draws only for a screenshot, so this is
//                                       the start, the level's load, its first frame drawn and the
//                                       PNG written;
//   BM_StartToFirstDrawnFrame/window    the same start in a window (the dummy video and audio
//                                       drivers: a software window, and the mixer on a silent
//                                       device), --frames 0: the first frame is drawn and shown;
//   BM_WindowedFrames/360               360 more frames in that window (peak_mib: the memory after a
//                                       few seconds of play, every text and sprite of the start drawn);
//   BM_HeadlessLevelScript              Truc5's completion script, headless, without its screenshots:
//                                       sim_speed is the game time it plays over the wall time it
//                                       takes, and sim_speed_no_start the same with the time of a
//                                       start to the first frame taken off.
//
// Every run uses one profile folder in the temporary folder (made by an untimed first run, as a
// returning player has one) and the shipped assets of the source tree. The program is the one
// built beside this bench, or the one LN_BENCH_GAME names (to time another build of it side by
// side).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevel = "Truc5";

fs::path Scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "ln_bench_startup";
        fs::create_directories(d / "profile");
        return d;
    }();
    return dir;
}

std::string GameProgram() {
    const char* other = std::getenv("LN_BENCH_GAME");
    return other && *other ? other : LN_GAME_PROGRAM;
}

std::vector<std::string> GameArgs(std::vector<std::string> extra) {
    std::vector<std::string> args{GameProgram(), "--assets", LN_SOURCE_ASSETS, "--profile-dir", (Scratch() / "profile").string(),
                                  "--seed", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

const std::vector<std::string> kDummyDrivers = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// Runs the game once untimed (the profile made, the files in the system's cache), then once per
// iteration, timed by hand.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& args, const std::vector<std::string>& env,
              int frames = 0) {
    lnbench::ProcessRun first = lnbench::RunProcess(args, env);
    if (!first.started || first.status != 0) {
        state.SkipWithError((first.error.empty() ? "the game exited with status " + std::to_string(first.status) : first.error).c_str());
        return;
    }
    double peak = 0, total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const lnbench::ProcessRun r = lnbench::RunProcess(args, env);
        if (r.status != 0) {
            state.SkipWithError(("the game exited with status " + std::to_string(r.status)).c_str());
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMiB);
        total += r.seconds;
        ++runs;
    }
    state.counters["peak_mib"] = peak;
    if (frames > 0 && runs > 0) state.counters["ms_per_frame"] = total / static_cast<double>(runs) * 1000.0 / frames;
}

void BM_StartToFirstDrawnFrame_Headless(benchmark::State& state) {
    TimeRuns(state, GameArgs({"--headless", "--mute", "--scene", kLevel, "--frames", "0", "--screenshot",
                              (Scratch() / "first.png").string()}),
             {});
}

void BM_StartToFirstDrawnFrame_Window(benchmark::State& state) {
    TimeRuns(state, GameArgs({"--scene", kLevel, "--frames", "0", "--window", "1280x720"}), kDummyDrivers);
}

void BM_WindowedFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    TimeRuns(state, GameArgs({"--scene", kLevel, "--frames", std::to_string(frames), "--window", "1280x720"}), kDummyDrivers,
             frames);
}

// The level's completion script without its screenshot lines, and the game time its waits add up to.
bool ScriptWithoutScreenshots(const fs::path& from, const fs::path& to, double& gameSeconds, std::string& err) {
    std::ifstream in(from);
    if (!in) {
        err = from.string() + ": cannot be read";
        return false;
    }
    std::ofstream out(to);
    gameSeconds = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        if (cmd == "screenshot") continue;
        double v = 0;
        if (cmd == "wait" && (words >> v)) gameSeconds += v;
        if (cmd == "frames" && (words >> v)) gameSeconds += v / 60.0;
        out << line << '\n';
    }
    return true;
}

void BM_HeadlessLevelScript(benchmark::State& state) {
    const fs::path script = Scratch() / "script.txt";
    double gameSeconds = 0;
    std::string err;
    if (!ScriptWithoutScreenshots(fs::path(LN_SOURCE_DIR) / "tests" / "levels" / (std::string(kLevel) + ".txt"), script, gameSeconds,
                                  err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    const std::vector<std::string> args = GameArgs({"--headless", "--exec", script.string()});
    const std::vector<std::string> start = GameArgs({"--headless", "--scene", kLevel, "--frames", "0"});
    lnbench::RunProcess(args, {});
    double played = 0, started = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const lnbench::ProcessRun r = lnbench::RunProcess(args, {});
        if (r.status != 0) {
            state.SkipWithError(("the script's run exited with status " + std::to_string(r.status)).c_str());
            return;
        }
        const lnbench::ProcessRun s = lnbench::RunProcess(start, {});
        state.SetIterationTime(r.seconds);
        played += r.seconds;
        started += s.seconds;
        ++runs;
    }
    if (runs == 0) return;
    played /= static_cast<double>(runs);
    started /= static_cast<double>(runs);
    state.counters["game_seconds"] = gameSeconds;
    state.counters["start_ms"] = started * 1000.0;
    state.counters["sim_speed"] = gameSeconds / played;
    if (played > started) state.counters["sim_speed_no_start"] = gameSeconds / (played - started);
}

}  // namespace

BENCHMARK(BM_StartToFirstDrawnFrame_Headless)->Name("BM_StartToFirstDrawnFrame/headless")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstDrawnFrame_Window)->Name("BM_StartToFirstDrawnFrame/window")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowedFrames)->Arg(360)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessLevelScript)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
