// The program's command line (see --help, docs/console.md). Parsing checks every value; a bad one
// gives a message naming the option and what it expects (the program then exits with status 2).
#pragma once

#include <cstdint>
#include <string>

namespace ln {

struct CommandLine {
    std::string scene;
    bool headless = false;
    std::string exec;  // file, or "-" for standard input
    std::string profileDir;
    std::string assets;
    bool hasSeed = false;
    std::uint64_t seed = 0;
    long long frames = -1;   // -1: not given
    double seconds = -1.0;   // < 0: not given
    std::string screenshot;
    std::string preview;  // a picture of the whole level (headless only)
    std::string record;
    std::string replay;
    bool mute = false;
    bool hasWindow = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool hasSafeArea = false;  // --safe-area: margins of a phone's cut-outs, view pixels
    float safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
    std::string font;
    std::string boldFont;
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    bool help = false;
};

// False with err set on an unknown option, a missing value or a bad value.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& err);
// The --help text.
std::string CommandLineUsage();

}  // namespace ln
