// libFuzzer target over the prefab loader in the game's own world: each input is a prefab file's
// text, instantiated among the shipped prefabs (which it may nest) with the game's types, run for
// three physics steps and destroyed. See fuzz/CMakeLists.txt for running it.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lntest::SetUpGameWorld();
    ln::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lntest::LoadGamePrefab(data, size);
    return 0;
}
