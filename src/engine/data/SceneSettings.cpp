/*
 * Turns the text and JSON values of a level's settings into fields, and answers layer questions
 * from them. SetProperty tries three text forms first and passes other names to the field table
 * that Describe fills. Layer names and collision masks work together: ignoreCollisions resolves
 * its names through LayerIndex, so the layerNames property must be applied before a pair that uses
 * a new name. FindIn and Find locate the component in a scene, and ResolveLayer uses them to look
 * a layer up without an instance at hand.
 */
#include "engine/data/SceneSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLimits.h"

namespace ln {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// The parts are views into s, so the text must outlive the result. Blank parts are dropped: "a,
// ,b," gives "a" and "b".
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last part, which has no separator after it,
    // is closed too.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            const auto part = Trim(s.substr(start, i - start));
            if (!part.empty()) out.push_back(part);
            start = i + 1;
        }
    return out;
}

// Succeeds when the whole view is one integer that fits an int. "8" passes; "8a", an empty view
// and an overflowing number fail.
bool ParseInt(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

const std::array<const char*, 6> kBuiltInLayers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

}  // namespace

LN_DEFINE_TYPE(SceneSettings)
void SceneSettings::Describe(TypeBuilder<SceneSettings>& t) {
    // The ranges the settings' uses need: map pixels become world units inside the physics
    // world's reach, gravity stays one Box2D integrates, the camera sees something.
    constexpr double kFar = PhysicsLimits::kWorldExtent;
    // These strings are the names SetProperty looks up with FindField, so renaming one here
    // changes the property a map has to use.
    t.Field("pixelsPerUnit", &SceneSettings::pixelsPerUnit)
        .Range(kMinPixelsPerUnit, kMaxPixelsPerUnit)
        .Field("gravity", &SceneSettings::gravity)
        .Range(-PhysicsLimits::kMaxGravity, PhysicsLimits::kMaxGravity)
        .Field("layerNames", &SceneSettings::layerNames)
        .Field("collisionMatrix", &SceneSettings::collisionMatrix)
        .Field("cameraSize", &SceneSettings::cameraSize)
        .Range(kMinCameraSize, kMaxCameraSize)
        .Field("cameraBoundsMin", &SceneSettings::cameraBoundsMin)
        .Range(-kFar, kFar)
        .Field("cameraBoundsMax", &SceneSettings::cameraBoundsMax)
        .Range(-kFar, kFar)
        .Field("worldBoundsMin", &SceneSettings::worldBoundsMin)
        .Field("worldBoundsMax", &SceneSettings::worldBoundsMax)
        .Field("music", &SceneSettings::music)
        .Field("backgroundLayers", &SceneSettings::backgroundLayers)
        .Field("backgroundParallax", &SceneSettings::backgroundParallax)
        .Field("backgroundColor", &SceneSettings::backgroundColor)
        .Field("generatedBy", &SceneSettings::generatedBy);
}

// A mask of -1 has all 32 bits set, so every pair of layers collides until SetCollision clears its
// bits.
SceneSettings::SceneSettings() : layerNames(kLayerCount), collisionMatrix(kLayerCount, -1) {
    for (std::size_t i = 0; i < kBuiltInLayers.size(); ++i) layerNames[i] = kBuiltInLayers[i];
}

int SceneSettings::LayerIndex(std::string_view nameOrNumber) const {
    nameOrNumber = Trim(nameOrNumber);
    int n = 0;
    // A number is settled here and never compared with the names: "31" gives 31, "32" gives -1.
    if (ParseInt(nameOrNumber, n)) return n >= 0 && n < kLayerCount ? n : -1;
    // Unnamed layers hold an empty name, so an empty query would match the first of them in the
    // loop below.
    if (nameOrNumber.empty()) return -1;
    for (std::size_t i = 0; i < layerNames.size() && i < kLayerCount; ++i)
        if (layerNames[i] == nameOrNumber) return static_cast<int>(i);
    return LayerMask::NameToLayer(nameOrNumber);
}

// Indices out of range and a matrix with too few rows count as colliding, the same answer the
// default masks give.
bool SceneSettings::Collide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount || collisionMatrix.size() < kLayerCount) return true;
    // The cast to unsigned keeps the shift clear of the sign bit, which stands for layer 31.
    return (static_cast<unsigned>(collisionMatrix[static_cast<std::size_t>(a)]) >> b) & 1u;
}

void SceneSettings::SetCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    // Adds missing rows as "collides with everything" and leaves the existing ones alone, so both
    // writes below are in bounds.
    collisionMatrix.resize(kLayerCount, -1);
    auto set = [&](int i, int j) {
        auto m = static_cast<unsigned>(collisionMatrix[static_cast<std::size_t>(i)]);
        m = collide ? (m | (1u << j)) : (m & ~(1u << j));
        collisionMatrix[static_cast<std::size_t>(i)] = static_cast<int>(m);
    };
    set(a, b);
    set(b, a);
}

bool SceneSettings::SetProperty(const std::string& name, const Json& value, FieldContext& ctx, std::string& err) {
    // A layerNames value that is not a string, such as a JSON list, skips this branch and goes to
    // the field table below.
    if (name == "layerNames" && value.is_string()) {
        for (const auto entry : Split(value.get_ref<const std::string&>(), ',')) {
            const auto colon = entry.find(':');
            int index = -1;
            if (colon == std::string_view::npos || !ParseInt(Trim(entry.substr(0, colon)), index) || index < 0 ||
                index >= kLayerCount || Trim(entry.substr(colon + 1)).empty()) {
                err = "expects \"N:Name, ...\" with N from 0 to 31, got '" + std::string(entry) + "'";
                return false;
            }
            // The first colon splits the entry, so "8:Player" names layer 8 and a name may itself
            // hold a colon. The write relies on layerNames having 32 entries, which the
            // constructor and the resize further down provide.
            layerNames[static_cast<std::size_t>(index)] = std::string(Trim(entry.substr(colon + 1)));
        }
        return true;
    }
    if (name == "ignoreCollisions") {
        if (!value.is_string()) {
            err = "expects \"LayerA/LayerB, ...\"";
            return false;
        }
        // Pairs only clear bits, so pairs cleared by an earlier call stay cleared. LayerIndex
        // trims its argument, which lets "Player / Enemy" work.
        for (const auto pair : Split(value.get_ref<const std::string&>(), ',')) {
            const auto slash = pair.find('/');
            const int a = slash == std::string_view::npos ? -1 : LayerIndex(pair.substr(0, slash));
            const int b = slash == std::string_view::npos ? -1 : LayerIndex(pair.substr(slash + 1));
            if (a < 0 || b < 0) {
                err = "expects \"LayerA/LayerB, ...\" with known layers, got '" + std::string(pair) + "'";
                return false;
            }
            SetCollision(a, b, false);
        }
        return true;
    }
    if (name == "cameraBounds") {
        std::vector<float> v;
        if (value.is_string())
            for (const auto part : Split(value.get_ref<const std::string&>(), ',')) {
                float f = 0;
                const auto r = std::from_chars(part.data(), part.data() + part.size(), f);
                if (r.ec != std::errc() || r.ptr != part.data() + part.size()) break;
                v.push_back(f);
            }
        // from_chars reads "inf" and "nan" too: bounds are finite and inside the world.
        const auto inWorld = [](float f) { return std::fabs(f) <= PhysicsLimits::kWorldExtent; };
        // The size test comes first because the others index v. The comparisons are negated so
        // that a NaN, for which every comparison is false, is refused; equal minimum and maximum
        // pass.
        if (v.size() != 4 || !(v[0] <= v[2]) || !(v[1] <= v[3]) || !std::all_of(v.begin(), v.end(), inWorld)) {
            err = "expects \"minX, minY, maxX, maxY\" (each from -1000000 to 1000000)";
            return false;
        }
        cameraBoundsMin = {v[0], v[1]};
        cameraBoundsMax = {v[2], v[3]};
        return true;
    }
    const FieldInfo* f = GetType().FindField(name);
    // The name "enabled" is refused even if the type has such a field: it is not a level setting.
    if (!f || name == "enabled") {
        err = "unknown scene setting";
        return false;
    }
    if (!f->set(*this, value, ctx, err)) return false;
    // A list from the map may have another length; this restores one name per layer, cutting extra
    // entries and leaving the missing ones unnamed.
    if (name == "layerNames") layerNames.resize(kLayerCount);
    if (name == "collisionMatrix" && collisionMatrix.size() != kLayerCount) {
        err = "expects a list of 32 layer masks";
        return false;
    }
    return true;
}

// Looks at root objects alone, by exact name. A matching root without the component does not end
// the search.
SceneSettings* SceneSettings::FindIn(const Scene& scene) {
    for (GameObject* root : scene.roots())
        if (root->name == "SceneSettings" && !root->destroyed())
            if (auto* s = root->GetComponent<SceneSettings>()) return s;
    return nullptr;
}

// The target scene goes first, so code that runs while a level is being built gets that level's
// settings and not those of the active scene.
SceneSettings* SceneSettings::Find() {
    if (!Engine::Exists()) return nullptr;
    Engine& e = Engine::Get();
    if (SceneSettings* s = FindIn(e.targetScene())) return s;
    return FindIn(e.activeScene());
}

int SceneSettings::ResolveLayer(std::string_view nameOrNumber) {
    // A failed lookup here falls through to the same number and table rules below, which also
    // serve when there are no settings at all.
    if (const SceneSettings* s = Find())
        if (const int layer = s->LayerIndex(nameOrNumber); layer >= 0) return layer;
    nameOrNumber = Trim(nameOrNumber);
    int n = 0;
    if (ParseInt(nameOrNumber, n)) return n >= 0 && n < kLayerCount ? n : -1;
    return nameOrNumber.empty() ? -1 : LayerMask::NameToLayer(nameOrNumber);
}

}  // namespace ln
