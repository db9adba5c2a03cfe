// Inputs that once broke the loaders under the fuzzers (tests/data/fuzz/<target>/), replayed in
// the target's world with the files it starts from: each must load or be refused cleanly, without
// a crash, a sanitizer report or an escaped exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <fstream>
#include <iterator>
#include <vector>

#include "DataTest.h"
#include "FuzzInput.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

class FuzzRegressionTest : public lntest::DataTest {};

std::vector<char> Bytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> FilesIn(std::initializer_list<std::string> dirs, const std::string& extension = "") {
    std::vector<std::filesystem::path> out;
    for (const std::string& dir : dirs)
        if (std::filesystem::is_directory(dir))
            for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
                if (e.is_regular_file() && (extension.empty() || e.path().extension() == extension)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(FuzzRegressionTest, KeptInputsAndTheSeedFilesLoadOrAreRefusedCleanly) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (const char* dir : {LN_TEST_DATA "/fuzz/fixture", LN_TEST_DATA "/levels/scenes", LN_TEST_DATA "/levels/prefabs"})
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) inputs.push_back(e.path());
    ASSERT_GT(inputs.size(), 20u);
    ln::Log::SetEcho(false);
    for (const auto& p : inputs) {
        const std::vector<char> bytes = Bytes(p);
        lntest::LoadUntrusted(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        SCOPED_TRACE(p.string());
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "FuzzEmpty");
    }
    ln::Log::SetEcho(true);
}

// The game's own world, as fuzz_levels and fuzz_prefabs meet it: the inputs they once broke on,
// and the shipped levels and prefabs they start from, which must all load and run.
class GameWorldFuzzRegressionTest : public lntest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        lntest::UseGameWorld(engine());
    }
    void TearDown() override {
        EngineTest::TearDown();
        ln::Audio::Shutdown();
    }
};

TEST_F(GameWorldFuzzRegressionTest, KeptInputsAndTheShippedFilesLoadOrAreRefusedCleanly) {
    const auto kept = [](const char* target) { return FilesIn({LN_TEST_DATA "/fuzz/" + std::string(target)}); };
    const auto shippedLevels = FilesIn({LN_SOURCE_ASSETS "/scenes"}, ".tmj");
    const auto shippedPrefabs = FilesIn({LN_SOURCE_ASSETS "/prefabs"}, ".json");
    ASSERT_GT(shippedLevels.size(), 10u);
    ASSERT_GT(shippedPrefabs.size(), 50u);
    ln::Log::SetEcho(false);
    const auto level = [](const std::filesystem::path& p, bool mustLoad) {
        const std::vector<char> bytes = Bytes(p);
        ln::Log::Capture log;
        const bool loaded = lntest::LoadGameLevel(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "FuzzEmpty") << p;
        // A shipped level loads in the fuzzer's world too (else the fuzzer starts from refusals).
        if (mustLoad) {
            EXPECT_TRUE(loaded) << p << ": " << (log.lines().empty() ? "" : log.lines().front());
        }
    };
    const auto prefab = [](const std::filesystem::path& p, bool mustLoad) {
        const std::vector<char> bytes = Bytes(p);
        ln::Log::Capture log;
        const bool made = lntest::LoadGamePrefab(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "FuzzEmpty") << p;
        if (mustLoad) {
            EXPECT_TRUE(made) << p << ": " << (log.lines().empty() ? "" : log.lines().front());
        }
    };
    for (const auto& p : kept("levels")) level(p, false);
    for (const auto& p : shippedLevels) level(p, true);
    for (const auto& p : kept("prefabs")) prefab(p, false);
    for (const auto& p : shippedPrefabs) prefab(p, true);
    ln::Log::SetEcho(true);
}

}  // namespace
