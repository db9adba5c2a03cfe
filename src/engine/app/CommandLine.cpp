/*
 * Turns the program's arguments into a CommandLine and refuses the first bad one with a message.
 * ParseCommandLine walks argv once: the branch for an option fetches its value, if it takes one,
 * through a local helper, checks it and stores it, so on success the numbers are already in range.
 * The number helpers accept a text only when all of it is a number. Fields are written as the
 * options are met, so after a false return the struct may be partly filled. A repeated option
 * overwrites the earlier value.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <vector>

namespace ln {
namespace {

// The end-pointer test makes the whole text count: "12x" stops at the x and is refused, as is a
// number past 64 bits, which from_chars reports as out of range.
bool ParseU64(std::string_view s, std::uint64_t& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// stod throws on text without a number and on a value outside double's range; both become false
// here. It also stops at the first character it cannot use, so used is compared with the length:
// "2.5s" gives 3 of 4 and fails. It accepts "inf" and "nan", which isfinite turns away.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    std::size_t used = 0;
    try {
        out = std::stod(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && std::isfinite(out);
}

}  // namespace

// Written by hand beside the parser: an option added to ParseCommandLine needs its own line here,
// and a limit quoted in this text must be changed in both places.
std::string CommandLineUsage() {
    return "usage: lantern-ninja [options]\n"
           "  --scene NAME          start in this scene (names match without regard to case)\n"
           "  --headless            no window and no audio device; deterministic simulated time\n"
           "  --exec FILE|-         run automation console commands from FILE or standard input\n"
           "  --profile-dir DIR     keep the profile (profile.db) and the log here\n"
           "  --assets DIR          the asset folder (default: assets/ beside the program, else the source tree's)\n"
           "  --seed N              seed the random generator (a whole number >= 0)\n"
           "  --frames N            run N frames (after the console script, if any)\n"
           "  --seconds S           run S seconds of (simulated) real time\n"
           "  --screenshot FILE.png write the last frame as PNG at the end of the run\n"
           "  --preview FILE.png    with --headless: draw the whole level (not the camera's view) as PNG\n"
           "  --record FILE         record the input of this run\n"
           "  --replay FILE         replay a recorded input (live input is ignored)\n"
           "  --mute                no sound\n"
           "  --window WxH          window (or headless image) size in pixels, e.g. 1280x720\n"
           "  --fullscreen          fullscreen window\n"
           "  --safe-area L,T,R,B   keep the HUD this many pixels from the left, top, right and bottom edges (a notch)\n"
           "  --font FILE           the regular font (default: DejaVuSans.ttf)\n"
           "  --bold-font FILE      the bold font (default: DejaVuSans-Bold.ttf)\n"
           "  --verbose             every log line on the terminal too (default: warnings and errors only;\n"
           "                        the whole log is in lantern-ninja.log in the profile folder)\n"
           "  --help                show this text\n"
           "exit status: 0 success, 1 a scene did not load or a console command failed, 2 bad arguments\n";
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& o, std::string& err) {
    namespace fs = std::filesystem;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                err = arg + " needs a value";
                return false;
            }
            // "--scene --profile-dir DIR" is a forgotten scene name, not a scene called
            // "--profile-dir": no value of ours starts with "--".
            if (std::string_view(argv[i + 1]).starts_with("--")) {
                err = arg + " needs a value, got the option '" + argv[i + 1] + "'";
                return false;
            }
            // Advancing i consumes the value, so the loop's next step lands on the following
            // option. A lone "-" or a negative number gets this far and is left to the option's
            // own check.
            v = argv[++i];
            return true;
        };
        std::string v;
        // The filesystem checks below take ec so that a path that cannot be examined counts as a
        // false answer instead of throwing.
        std::error_code ec;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument later on the line still fails.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return false;
            if (o.scene.empty()) {
                err = "--scene needs a scene name";
                return false;
            }
        } else if (arg == "--exec") {
            if (!value(o.exec)) return false;
            if (o.exec != "-" && !fs::is_regular_file(o.exec, ec)) {
                err = "--exec: no such file '" + o.exec + "'";
                return false;
            }
        } else if (arg == "--profile-dir") {
            if (!value(o.profileDir)) return false;
            // A folder that does not exist yet is accepted; an empty name or an existing path of
            // another kind is refused.
            if (o.profileDir.empty() || (fs::exists(o.profileDir, ec) && !fs::is_directory(o.profileDir, ec))) {
                err = "--profile-dir: '" + o.profileDir + "' is not a folder";
                return false;
            }
        } else if (arg == "--assets") {
            if (!value(o.assets)) return false;
            if (!fs::is_directory(o.assets, ec)) {
                err = "--assets: no such folder '" + o.assets + "'";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseU64(v, o.seed)) {
                err = "--seed expects a whole number >= 0, got '" + v + "'";
                return false;
            }
            o.hasSeed = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            std::uint64_t n = 0;
            // The limit is tested while the number is still unsigned, so the cast below cannot
            // turn a huge value negative. 0 is accepted and stays distinct from the -1 that means
            // not given.
            if (!ParseU64(v, n) || n > 100000000ULL) {
                err = "--frames expects a whole number of frames >= 0, got '" + v + "'";
                return false;
            }
            o.frames = static_cast<long long>(n);
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            // A negative number has to be refused here, because the struct uses a value below 0
            // for "not given".
            if (!ParseDouble(v, o.seconds) || o.seconds < 0 || o.seconds > 1e6) {
                err = "--seconds expects a number of seconds >= 0, got '" + v + "'";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return false;
            // The comparison is exact: "shot.PNG" is refused, and so is a bare ".png", which the
            // path library treats as a name without an extension.
            if (fs::path(o.screenshot).extension() != ".png") {
                err = "--screenshot expects a file name ending in .png, got '" + o.screenshot + "'";
                return false;
            }
        } else if (arg == "--preview") {
            if (!value(o.preview)) return false;
            if (fs::path(o.preview).extension() != ".png") {
                err = "--preview expects a file name ending in .png, got '" + o.preview + "'";
                return false;
            }
        } else if (arg == "--record") {
            if (!value(o.record)) return false;
            if (o.record.empty()) {
                err = "--record needs a file name";
                return false;
            }
        } else if (arg == "--replay") {
            if (!value(o.replay)) return false;
            if (!fs::is_regular_file(o.replay, ec)) {
                err = "--replay: no such file '" + o.replay + "'";
                return false;
            }
        } else if (arg == "--window") {
            if (!value(v)) return false;
            // For "1280x720" x is 4, so the width is read from "1280" and the height from "720".
            // "1280x" leaves an empty height and "1280x720x2" leaves "720x2"; ParseU64 refuses
            // both. The range test comes before the casts to int.
            const auto x = v.find('x');
            std::uint64_t w = 0, h = 0;
            if (x == std::string::npos || !ParseU64(std::string_view(v).substr(0, x), w) ||
                !ParseU64(std::string_view(v).substr(x + 1), h) || w < 16 || h < 16 || w > 16384 || h > 16384) {
                err = "--window expects WIDTHxHEIGHT in pixels (16 to 16384 each), got '" + v + "'";
                return false;
            }
            o.hasWindow = true;
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (arg == "--safe-area") {
            if (!value(v)) return false;
            // Begins with one empty part so that parts.back() exists before the first comma. Each
            // comma opens a new part, hence "0,44,0," yields four parts with the last one empty,
            // which ParseDouble refuses.
            std::vector<std::string> parts{""};
            for (const char ch : v) {
                if (ch == ',') parts.emplace_back();
                else parts.back() += ch;
            }
            double m[4] = {0, 0, 0, 0};
            bool good = parts.size() == 4;
            // Stops at the first bad number. With a part count other than 4 the body is never
            // entered, so parts[k] stays in bounds.
            for (std::size_t k = 0; good && k < 4; ++k) good = ParseDouble(parts[k], m[k]) && m[k] >= 0 && m[k] <= 4096;
            if (!good) {
                err = "--safe-area expects LEFT,TOP,RIGHT,BOTTOM in pixels (0 to 4096 each), got '" + v + "'";
                return false;
            }
            o.hasSafeArea = true;
            o.safeLeft = static_cast<float>(m[0]);
            o.safeTop = static_cast<float>(m[1]);
            o.safeRight = static_cast<float>(m[2]);
            o.safeBottom = static_cast<float>(m[3]);
        } else if (arg == "--font" || arg == "--bold-font") {
            std::string& dst = arg == "--font" ? o.font : o.boldFont;
            if (!value(dst)) return false;
            if (!fs::is_regular_file(dst, ec)) {
                err = arg + ": no such file '" + dst + "'";
                return false;
            }
        } else {
            err = "unknown option '" + arg + "' (see --help)";
            return false;
        }
    }
    // Checked after the loop so that --headless may come before or after --preview.
    if (!o.preview.empty() && !o.headless) {
        err = "--preview draws headless: add --headless";
        return false;
    }
    return true;
}

}  // namespace ln
