/*
 * Implements the PCG32 generator and the engine-wide random functions built on it. Those functions
 * all draw from one shared generator, so each draw moves the sequence on for every other caller,
 * and InitState restarts it from a seed.
 */
#include "engine/core/Random.h"

namespace ln {
namespace {

struct Global {
    std::uint64_t seed = 0;
    Pcg32 gen{0};
};

Global& global() {
    static Global g;
    return g;
}

}  // namespace

// The increment must be odd for the generator to reach its full period. The first Next() brings it
// into the zero state, and the second mixes in the seed.
Pcg32::Pcg32(std::uint64_t seed, std::uint64_t stream) {
    inc_ = (stream << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Pcg32::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for 32 bits, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Pcg32::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // This is 2^32 mod bound. For bound 10 it is 6, so draws 0 to 5 are rejected and the
    // 4294967290 left divide evenly by 10.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

void Random::InitState(std::uint64_t seed) {
    global().seed = seed;
    global().gen = Pcg32(seed);
}

std::uint64_t Random::seed() { return global().seed; }

std::uint32_t Random::NextUInt() { return global().gen.Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + global().gen.Below(span));
}

int Random::RangeInclusive(int a, int b) {
    if (b < a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1u;
    // The full int range spans 2^32, which would become 0 as a 32-bit bound, so a raw draw is used
    // instead.
    if (span > 0xffffffffULL) return static_cast<int>(static_cast<std::int64_t>(a) + global().gen.Next());
    return static_cast<int>(static_cast<std::int64_t>(a) + global().gen.Below(static_cast<std::uint32_t>(span)));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(global().gen.Next() >> 8u) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

}  // namespace ln
