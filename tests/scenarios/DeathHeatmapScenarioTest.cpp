// The designers' death heat map (tools/analytics/death_heatmap.py) on an analytics log: it draws a
// picture per level over the level's preview, counts the causes, finds the deadliest spot, and
// skips what it cannot read (broken lines, other events, bad positions, a level name that is not a
// scene name) without stopping.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct Shell {
    int status = -1;
    std::string out;
};

Shell RunShell(const std::string& command) {
    Shell r;
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) r.out += buf;
        r.status = pclose(p);
    }
    return r;
}

TEST(DeathHeatmapScenarioTest, TheToolDrawsALevelsDeathsAndSkipsWhatItCannotRead) {
    lntest::ScratchDir dir("ln_heatmap_");
    {
        std::ofstream log(dir / "analytics.jsonl");
        auto death = [&](const char* level, double x, double y, const char* why) {
            char pos[64];
            std::snprintf(pos, sizeof pos, "(%.2f, %.2f, 0.00)", x, y);
            log << R"({"time":1,"name":"Place_Player_Died","params":{"Level":")" << level << R"(","Position":")" << pos
                << R"(","Reason":")" << why << R"("}})" << "\n";
        };
        for (int i = 0; i < 12; ++i) death("Truc3", 20.0 + 0.1 * (i % 4), 3.0, "Chem");
        for (int i = 0; i < 3; ++i) death("Truc3", 60.0, 2.5, "KillZone");
        log << "not json at all\n";
        log << R"({"time":1,"name":"Kill_Count","params":{"Kill_Count":"Chem"}})" << "\n";
        log << R"({"time":1,"name":"Place_Player_Died","params":{"Level":"Truc3","Position":"nowhere"}})" << "\n";
        death("--exec", 1, 1, "Chem");
    }
    const fs::path out = dir / "maps";
    const Shell r = RunShell("python3 '" + (fs::path(LN_TEST_SOURCE).parent_path() / "tools/analytics/death_heatmap.py").string() + "' '" +
                             (dir / "analytics.jsonl").string() + "' --out '" + out.string() + "' --game '" + LN_GAME_BINARY +
                             "' --assets '" + LN_SOURCE_ASSETS + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Truc3: 15 death(s)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("causes: Chem 12, KillZone 3"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("12 near (20."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("skipped 1 line(s): not JSON"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("skipped 2 line(s): bad level or position"), std::string::npos) << r.out;
    ASSERT_TRUE(fs::exists(out / "Truc3_deaths.png"));
    EXPECT_GT(fs::file_size(out / "Truc3_deaths.png"), 50000u);
    EXPECT_FALSE(fs::exists(out / "--exec_deaths.png"));
}

}  // namespace
