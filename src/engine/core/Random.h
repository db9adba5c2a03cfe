// The one engine-wide random generator (PCG32), seedable so a run with the same seed and the same
// input is the same run. Ranges:
//   Range(int a, int b)        a whole number from a up to but not including b (a if b <= a);
//   RangeInclusive(int a, int b) a whole number from a to b, both included ("a..b");
//   Range(float a, float b)    a float from a to b, both ends included;
//   value()                    a float from 0 to 1, both included.
#pragma once

#include <cstdint>

namespace ln {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t seed();
    static int Range(int minInclusive, int maxExclusive);
    static int RangeInclusive(int a, int b);
    static float Range(float a, float b);
    static float value();
    // The raw generator, for code that keeps its own stream (tests, tools).
    static std::uint32_t NextUInt();
};

// A PCG32 generator (O'Neill, pcg-random.org): small, fast and the same on every platform.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed = 0x853c49e6748fea9bULL, std::uint64_t stream = 0xda3e39cb94b95bdbULL);
    std::uint32_t Next();
    // Uniform in [0, bound) without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace ln
