// libFuzzer target over the level (Tiled map) and prefab loaders against the data tests' fixture
// folder tests/data/levels: each input is built as a scene and as a prefab with the test types,
// reaching what the shipped data does not use (templates, embedded and external tilesets,
// compressed and chunked tile data). See fuzz/CMakeLists.txt for running it.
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
