// Counts heap allocations made through operator new, so benchmarks can report allocations per
// frame or per step (the steady-state target is none).
#pragma once

#include <cstdint>

namespace lnbench {
std::uint64_t AllocationCount();
}
