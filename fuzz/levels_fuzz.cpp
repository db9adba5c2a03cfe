// libFuzzer target over the level (Tiled map) and prefab loaders. Each input is a file's text; it
// is built as a scene and as a prefab against the fixture asset folder tests/data/levels, whose
// tileset, templates and prefabs the seed files name. See fuzz/CMakeLists.txt for running it.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static ln::Engine engine;
    lntest::RegisterTestTypes();
    ln::Assets::SetRoot(LN_FUZZ_ASSETS);
    ln::Log::SetEcho(false);  // every refused input logs its message
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lntest::LoadUntrusted(data, size);
    return 0;
}
