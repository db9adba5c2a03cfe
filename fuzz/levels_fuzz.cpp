// libFuzzer target over the level loader in the game's own world: each input is a map file's
// text, built as a level beside the shipped ones (their tilesets, the game's prefabs and types),
// run for three physics steps and torn down. See fuzz/CMakeLists.txt for running it.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lntest::SetUpGameWorld();
    ln::Log::SetEcho(false);  // every refused input logs its message
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lntest::LoadGameLevel(data, size);
    return 0;
}
