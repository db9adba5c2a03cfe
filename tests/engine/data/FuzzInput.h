// One untrusted input through the level and prefab loaders, the way the game meets a file: parsed,
// built as a scene (or instantiated as a prefab), run for a frame and torn down. Shared by the
// libFuzzer target (fuzz/) and the regression test that replays the inputs it once crashed on.
// Needs a live Engine with the test types registered and the asset folder at tests/data/levels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lntest {

void LoadUntrusted(const std::uint8_t* data, std::size_t size);

}  // namespace lntest
