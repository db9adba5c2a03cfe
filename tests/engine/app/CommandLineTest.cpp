// The command line: every option's good form and the bad values that must be refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace {

// Feeds argument lists to ParseCommandLine through a helper that puts a program name first, as
// argv has it, and passes raw pointers into its own copy of the strings. Those pointers are taken
// after the insert, which may move the strings, and die when the helper returns. One test checks
// that good options land in their fields, the other that bad ones return false with a telling
// message.
bool Parse(std::vector<std::string> args, ln::CommandLine& out, std::string& err) {
    args.insert(args.begin(), "lantern-ninja");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return ln::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
}

TEST(CommandLine, ParsesEveryOption) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test runs side by side from sharing one script file.
    const std::string script = (dir / ("ln_cl_" + std::to_string(::getpid()) + ".txt")).string();
    // The script must exist before the parse, because --exec refuses a missing file. The temporary
    // stream closes at the end of this statement, so the text is on disk by then.
    std::ofstream(script) << "quit\n";
    ln::CommandLine o;
    std::string err;
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so a parse through a signed or
    // floating type would show up below.
    ASSERT_TRUE(Parse({"--scene", "truc1", "--headless", "--exec", script, "--profile-dir", dir.string(), "--assets", LN_SOURCE_ASSETS,
                       "--seed", "18446744073709551615", "--frames", "10", "--seconds", "2.5", "--screenshot", "out.png",
                       "--record", "r.jsonl", "--mute", "--window", "800x600", "--fullscreen", "--verbose"},
                      o, err))
        << err;
    EXPECT_EQ(o.scene, "truc1");
    EXPECT_TRUE(o.headless && o.mute && o.fullscreen && o.hasSeed && o.hasWindow && o.verbose);
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.frames, 10);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.record, "r.jsonl");
    ln::CommandLine h;
    EXPECT_TRUE(Parse({"--help"}, h, err) && h.help);
    // A lone dash is accepted as a value, though it starts like an option and no such file is made
    // here.
    EXPECT_TRUE(Parse({"--exec", "-"}, h, err));
    std::filesystem::remove(script);
    for (const char* opt : {"--scene", "--exec", "--profile-dir", "--assets", "--seed", "--frames", "--seconds", "--screenshot",
                            "--record", "--replay", "--window", "--font", "--bold-font", "--verbose"})
        EXPECT_NE(ln::CommandLineUsage().find(opt), std::string::npos) << opt;
}

TEST(CommandLine, RefusesBadValuesWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // The long seed overflows 64 bits, and /etc/passwd stands for a path that exists but is a
    // file, which is a different fault from a missing folder.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"level1"}, "unknown option 'level1'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--seed", "-1"}, "--seed expects a whole number"},
        {{"--seed", "12abc"}, "--seed expects a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--frames", "ten"}, "--frames expects"},
        {{"--frames", "-5"}, "--frames expects"},
        {{"--seconds", "nan"}, "--seconds expects"},
        {{"--seconds", "-1"}, "--seconds expects"},
        {{"--seconds", "1s"}, "--seconds expects"},
        {{"--window", "800"}, "--window expects WIDTHxHEIGHT"},
        {{"--window", "0x600"}, "--window expects"},
        {{"--window", "800x600x2"}, "--window expects"},
        {{"--screenshot", "shot.jpg"}, "--screenshot expects a file name ending in .png"},
        {{"--exec", "/no/such/script.txt"}, "--exec: no such file"},
        {{"--assets", "/no/such/folder"}, "--assets: no such folder"},
        {{"--replay", "/no/such/recording"}, "--replay: no such file"},
        {{"--profile-dir", "/etc/passwd"}, "is not a folder"},
        {{"--font", "/no/font.ttf"}, "--font: no such file"},
        // A value forgotten before the next option: that option is not taken as the value.
        {{"--scene", "--profile-dir", "/tmp"}, "--scene needs a value, got the option '--profile-dir'"},
        {{"--exec", "--headless"}, "--exec needs a value, got the option '--headless'"},
        {{"--seed", "--verbose"}, "--seed needs a value, got the option '--verbose'"},
    };
    for (const Case& c : cases) {
        ln::CommandLine o;
        std::string err;
        EXPECT_FALSE(Parse(c.args, o, err)) << c.args[0];
        // Only a part of the message is matched, so the wording around it may change.
        EXPECT_NE(err.find(c.fragment), std::string::npos) << err;
    }
}

}  // namespace
