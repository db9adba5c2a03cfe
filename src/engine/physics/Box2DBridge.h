// Private to the physics module: conversions between our vectors and Box2D's, and the transform
// fingerprint the world uses to notice that an object moved, shared by the world's source files.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace ln::detail {

inline b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

// A fingerprint of a transform chain: which transforms it holds and their local versions. Any
// change of a local value, and any re-parenting, anywhere up the chain changes it.
inline std::uint64_t ChainSig(const Transform& t) {
    std::uint64_t h = 1469598103934665603ull;
    for (const Transform* p = &t; p; p = p->parent()) {
        h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
        h = (h ^ p->localVersion()) * 1099511628211ull;
    }
    return h;
}

}  // namespace ln::detail
