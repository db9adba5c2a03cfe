// Value types of particle systems and their field codecs (how prefab data writes them):
//   ParticleRange       a number, or [min, max] / {"min": a, "max": b}: a random value between the two
//   ParticleColorRange  a colour, or {"min": colour, "max": colour}: a random blend between the two
//   GradientKey         {"time": 0..1, "color": colour}      (colour over a particle's life)
//   CurveKey            {"time": 0..1, "value": v}           (size multiplier over a particle's life)
//   ParticleBurst       {"time": seconds, "count": n}        (n particles at once, each cycle)
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace ln {

struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor)
    ParticleRange(float a, float b) : min(a), max(b) {}
    bool operator==(const ParticleRange&) const = default;
};

struct ParticleColorRange {
    Color min = Color::white();
    Color max = Color::white();
    ParticleColorRange() = default;
    ParticleColorRange(Color c) : min(c), max(c) {}  // NOLINT(google-explicit-constructor)
    ParticleColorRange(Color a, Color b) : min(a), max(b) {}
    bool operator==(const ParticleColorRange&) const = default;
};

struct GradientKey {
    float time = 0.0f;
    Color color = Color::white();
    bool operator==(const GradientKey&) const = default;
};

struct CurveKey {
    float time = 0.0f;
    float value = 1.0f;
    bool operator==(const CurveKey&) const = default;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    bool operator==(const ParticleBurst&) const = default;
};

// One live particle. position and velocity are in the system's simulation space (its object's
// local space, or the world); see ParticleSystem::WorldPosition.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per second
    float startSize = 1.0f;
    float size = 1.0f;             // world units, start size times the size curve
    Color startColor;
    Color color;                   // start colour times the colour gradient
    float age = 0.0f;              // seconds
    float lifetime = 1.0f;         // seconds
    bool mirrored = false;         // emitted by a mirrored emitter: drawn flipped in x
};

namespace detail {
bool DecodeParticleRange(const Json& j, ParticleRange& out, std::string& err);
bool DecodeParticleColorRange(const Json& j, ParticleColorRange& out, std::string& err);
bool DecodeGradientKey(const Json& j, GradientKey& out, std::string& err);
bool DecodeCurveKey(const Json& j, CurveKey& out, std::string& err);
bool DecodeParticleBurst(const Json& j, ParticleBurst& out, std::string& err);
}  // namespace detail

template <>
struct FieldCodec<ParticleRange> {
    static std::string TypeName() { return "ParticleRange"; }
    static Json Encode(const ParticleRange& v) { return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max}); }
    static bool Decode(const Json& j, ParticleRange& out, FieldContext&, std::string& err) { return detail::DecodeParticleRange(j, out, err); }
    static void Copy(ParticleRange& d, const ParticleRange& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<ParticleColorRange> {
    static std::string TypeName() { return "ParticleColorRange"; }
    static Json Encode(const ParticleColorRange& v) {
        if (v.min == v.max) return FieldCodec<Color>::Encode(v.min);
        return Json{{"min", FieldCodec<Color>::Encode(v.min)}, {"max", FieldCodec<Color>::Encode(v.max)}};
    }
    static bool Decode(const Json& j, ParticleColorRange& out, FieldContext&, std::string& err) {
        return detail::DecodeParticleColorRange(j, out, err);
    }
    static void Copy(ParticleColorRange& d, const ParticleColorRange& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<GradientKey> {
    static std::string TypeName() { return "GradientKey"; }
    static Json Encode(const GradientKey& v) { return Json{{"time", v.time}, {"color", FieldCodec<Color>::Encode(v.color)}}; }
    static bool Decode(const Json& j, GradientKey& out, FieldContext&, std::string& err) { return detail::DecodeGradientKey(j, out, err); }
    static void Copy(GradientKey& d, const GradientKey& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<CurveKey> {
    static std::string TypeName() { return "CurveKey"; }
    static Json Encode(const CurveKey& v) { return Json{{"time", v.time}, {"value", v.value}}; }
    static bool Decode(const Json& j, CurveKey& out, FieldContext&, std::string& err) { return detail::DecodeCurveKey(j, out, err); }
    static void Copy(CurveKey& d, const CurveKey& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<ParticleBurst> {
    static std::string TypeName() { return "ParticleBurst"; }
    static Json Encode(const ParticleBurst& v) { return Json{{"time", v.time}, {"count", v.count}}; }
    static bool Decode(const Json& j, ParticleBurst& out, FieldContext&, std::string& err) { return detail::DecodeParticleBurst(j, out, err); }
    static void Copy(ParticleBurst& d, const ParticleBurst& s, const CloneMap&) { d = s; }
};

}  // namespace ln
