// The shops through the automation console, as a player would use them from the lobby: a hero and
// a shuriken bought and worn and a dash node bought, read back from the ninja at the start of
// Truc3; and purchases whose replies came back surviving the game being killed at once.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

using nlohmann::json;

class ShopScenarioTest : public ::testing::Test {
protected:
    std::string Headless() const { return "--headless --seed 3 --profile-dir '" + dir_.profile().string() + "'"; }
    lntest::ScratchDir dir_{"ln_shop_"};
};

// The game on pipes: commands are written one at a time and each reply is read back before the
// next, so the test knows exactly which commands have been answered when it kills the game.
class LiveGame {
public:
    explicit LiveGame(const std::string& profile) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(LN_GAME_BINARY, LN_GAME_BINARY, "--headless", "--seed", "3", "--profile-dir", profile.c_str(), "--exec", "-",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~LiveGame() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (toGame_ >= 0) close(toGame_);
        if (fromGame_ >= 0) close(fromGame_);
    }
    bool started() const { return pid_ > 0; }

    // Sends one command and returns its reply (skipping anything else the game printed), or a
    // null json when none came within a minute.
    json Send(const std::string& command) {
        const std::string line = command + "\n";
        if (write(toGame_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return nullptr;
        const std::string word = command.substr(0, command.find(' '));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                const std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                const json j = json::parse(l, nullptr, false);
                if (j.is_object() && j.value("cmd", "") == word) return j;
                continue;
            }
            pollfd p{fromGame_, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(fromGame_, chunk, sizeof chunk);
            if (n <= 0) return nullptr;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
        return nullptr;
    }
    // Kills the game at once (no quit, no save at the end) and says whether it died of it.
    bool Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    std::string buffer_;
    bool reaped_ = false;
};

TEST_F(ShopScenarioTest, AHeroAShurikenAndADashNodeFromTheLobbyReachTheNinjaInTruc3) {
    const std::string script = R"(pref set Coin int 3000
pref set DM int 600
scene Lobby
events on
tap Button_Heroes
tap Hero_CORY
tap Button_HeroBuy
tap Button_HeroPopupYes
tap Button_CloseHeroes
tap Button_Shop
wait 0.6
tap Weapon_tieu1
tap Button_ChoiceWeapon
tap Weapon_tieu1
get name:Weapons ShopFiTieu.state
tap Button_CloseShop
tap Button_Upgrades
tap Button_UpgradeDash
tap Button_CloseUpgrades
events off
pref get Coin
pref get DM
scene Truc3
get name:MySpriteOBJ NinjaSkin.skinName
get tag:Pool FiTieuPool.FiR
get tag:Player NinjaMovementScript.DashCoolDown
get tag:MainEventLog MainEventsLog.dashCoolDown
)";
    const lntest::GameRun r = lntest::RunGame(dir_.path(), {.args = Headless(), .script = script});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const json& l : r.lines) {
        if (l.contains("ok")) {
            EXPECT_TRUE(l["ok"].get<bool>()) << l.dump();
        }
    }
    // The purchases as the game reported them.
    std::vector<std::string> events;
    for (const json& l : r.lines)
        if (l.value("event", "") == "analytics") events.push_back(l["name"].get<std::string>() + "=" + l["params"].begin().value().get<std::string>());
    const std::string version = [&] {
        for (const std::string& e : events)
            if (e.rfind("ShopHero_", 0) == 0) return e.substr(9, e.find('=') - 9);
        return std::string("?");
    }();
    EXPECT_NE(std::find(events.begin(), events.end(), "ShopHero_" + version + "=CORY"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "ShopFiTieu_" + version + "=tieu1"), events.end());
    // The star bought is worn: selected again it says "used" (state 1).
    EXPECT_EQ(lntest::Reply(r.lines, "get", 0)["value"], 1);
    // 3000 - 1500 (the star) - 300 (the first dash node); 600 - 400 (CORY).
    EXPECT_EQ(lntest::Reply(r.lines, "pref", 2)["value"], 1200);
    EXPECT_EQ(lntest::Reply(r.lines, "pref", 3)["value"], 200);
    // In Truc3: the ninja is CORY, his pool holds the twin blades, his dash comes back a second sooner.
    EXPECT_EQ(lntest::Reply(r.lines, "get", 1)["value"], 2);
    const json pool = lntest::Reply(r.lines, "get", 2)["value"];
    ASSERT_TRUE(pool.is_array());
    ASSERT_FALSE(pool.empty());
    for (const json& star : pool) EXPECT_NE(star["ref"].get<std::string>().find("FiTieu1(Clone)"), std::string::npos) << star.dump();
    EXPECT_EQ(lntest::Reply(r.lines, "get", 3)["value"], 15.0);
    EXPECT_EQ(lntest::Reply(r.lines, "get", 4)["value"], 15.0);
}

TEST_F(ShopScenarioTest, PurchasesThatWereAnsweredSurviveTheGameBeingKilledRightAfter) {
    struct Purchase {
        const char* what;
        std::vector<std::string> steps;  // the last one buys
        std::vector<std::pair<std::string, json>> saved;
    };
    // Each purchase is the last thing the game does before it is killed, so nothing saved later
    // can cover for it.
    const Purchase purchases[] = {
        {"a shuriken, worn at once",
         {"pref set Coin int 1500", "pref set DM int 700", "pref save", "scene Lobby", "tap Button_Shop", "wait 0.6",
          "tap Weapon_tieu1", "tap Button_ChoiceWeapon"},
         {{"tieu1", 1}, {"TypeFiTieuUsed", 1}, {"Coin", 0}}},
        {"a hero, worn at once",
         {"scene Lobby", "tap Button_Heroes", "tap Hero_ALENA", "tap Button_HeroBuy", "tap Button_HeroPopupYes"},
         {{"ALENA", 1}, {"SkinHeroUsed", 1}, {"DM", 700 - 250}}},
        {"a booster",
         {"scene Lobby", "tap Button_Shop", "tap Tab_Boosters", "tap Booster_DashCoolDown", "tap Button_ShopPopupYes"},
         {{"DashCoolDownBoosterPref", 1}, {"TimeDashCoolDown", 11}, {"DM", 700 - 250 - 300}}},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.what);
        {
            LiveGame game(dir_.profile().string());
            ASSERT_TRUE(game.started());
            for (const std::string& step : p.steps) {
                const json reply = game.Send(step);
                ASSERT_TRUE(reply.value("ok", false)) << step << ": " << reply.dump();
            }
            ASSERT_TRUE(game.Kill());
        }
        std::string script;
        for (const auto& [key, value] : p.saved) script += "pref get " + key + "\n";
        const lntest::GameRun r = lntest::RunGame(dir_.path(), {.args = Headless(), .script = script});
        ASSERT_EQ(r.status, 0) << r.err;
        for (std::size_t i = 0; i < p.saved.size(); ++i) {
            const json got = lntest::Reply(r.lines, "pref", static_cast<int>(i));
            EXPECT_EQ(got["value"], p.saved[i].second) << got.dump();
        }
    }
}

}  // namespace
