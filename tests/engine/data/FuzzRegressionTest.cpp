// Inputs that once broke the loaders under the fuzzer (tests/data/fuzz/), replayed: each must load
// or be refused cleanly, without a crash, a sanitizer report or an escaped exception.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "DataTest.h"
#include "FuzzInput.h"
#include "engine/core/Log.h"

namespace {

class FuzzRegressionTest : public lntest::DataTest {};

TEST_F(FuzzRegressionTest, KeptInputsAndTheSeedFilesLoadOrAreRefusedCleanly) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (const char* dir : {LN_TEST_DATA "/fuzz", LN_TEST_DATA "/levels/scenes", LN_TEST_DATA "/levels/prefabs"})
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) inputs.push_back(e.path());
    ASSERT_GT(inputs.size(), 20u);
    ln::Log::SetEcho(false);
    for (const auto& p : inputs) {
        std::ifstream f(p, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        lntest::LoadUntrusted(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        SCOPED_TRACE(p.string());
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "FuzzEmpty");
    }
    ln::Log::SetEcho(true);
}

}  // namespace
