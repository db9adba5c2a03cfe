/*
 * Decodes the JSON forms of the particle value types. Each public decoder fills a local value and
 * assigns it to out only once every part has parsed, so a failure returns false and leaves the
 * caller's value as it was. Checks are chained with ||, so decoding stops at the first part that
 * fails.
 */
#include "engine/fx/ParticleTypes.h"

namespace ln::detail {
namespace {

// On success out points into j rather than at a copy, so it is usable only while j lives.
bool Member(const Json& j, const char* key, const Json*& out, std::string& err) {
    if (!j.is_object() || !j.contains(key)) {
        err = std::string("missing \"") + key + "\"";
        return false;
    }
    out = &j[key];
    return true;
}

bool Float(const Json& j, float& out, std::string& err) {
    double d = 0;
    if (!DecodeFloat(j, d, err)) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

// 3 gives min and max both 3, while [2, 5] gives min 2 and max 5. An array of any other length
// falls through to the error.
bool DecodeParticleRange(const Json& j, ParticleRange& out, std::string& err) {
    ParticleRange r;
    if (j.is_number()) {
        if (!Float(j, r.min, err)) return false;
        r.max = r.min;
    } else if (j.is_array() && j.size() == 2) {
        if (!Float(j[0], r.min, err) || !Float(j[1], r.max, err)) return false;
    } else if (j.is_object()) {
        const Json* a = nullptr;
        const Json* b = nullptr;
        // The order matters: a and b are null until both Member calls succeed, and only then are
        // they dereferenced.
        if (!Member(j, "min", a, err) || !Member(j, "max", b, err) || !Float(*a, r.min, err) || !Float(*b, r.max, err)) return false;
    } else {
        err = "expects a number, [min, max] or {\"min\", \"max\"}, got " + JsonTypeName(j);
        return false;
    }
    out = r;
    return true;
}

bool DecodeParticleColorRange(const Json& j, ParticleColorRange& out, std::string& err) {
    ParticleColorRange r;
    // Only an object with "min" is read as a range. Anything else, even an object holding just
    // "max", goes to DecodeColor as a single colour.
    if (j.is_object() && j.contains("min")) {
        const Json* a = nullptr;
        const Json* b = nullptr;
        if (!Member(j, "min", a, err) || !Member(j, "max", b, err) || !DecodeColor(*a, r.min, err) || !DecodeColor(*b, r.max, err))
            return false;
    } else {
        if (!DecodeColor(j, r.min, err)) return false;
        r.max = r.min;
    }
    out = r;
    return true;
}

bool DecodeGradientKey(const Json& j, GradientKey& out, std::string& err) {
    const Json* t = nullptr;
    const Json* c = nullptr;
    GradientKey k;
    if (!Member(j, "time", t, err) || !Member(j, "color", c, err) || !Float(*t, k.time, err) || !DecodeColor(*c, k.color, err)) return false;
    out = k;
    return true;
}

bool DecodeCurveKey(const Json& j, CurveKey& out, std::string& err) {
    const Json* t = nullptr;
    const Json* v = nullptr;
    CurveKey k;
    if (!Member(j, "time", t, err) || !Member(j, "value", v, err) || !Float(*t, k.time, err) || !Float(*v, k.value, err)) return false;
    out = k;
    return true;
}

bool DecodeParticleBurst(const Json& j, ParticleBurst& out, std::string& err) {
    const Json* t = nullptr;
    const Json* c = nullptr;
    ParticleBurst b;
    long long n = 0;
    if (!Member(j, "time", t, err) || !Member(j, "count", c, err) || !Float(*t, b.time, err) || !DecodeInt(*c, n, err)) return false;
    // Zero is accepted. The test comes before out is assigned, so a rejected burst changes
    // nothing.
    if (n < 0) {
        err = "a burst count cannot be negative";
        return false;
    }
    b.count = static_cast<int>(n);
    out = b;
    return true;
}

}  // namespace ln::detail
