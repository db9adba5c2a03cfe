/*
 * Converts between layer names, layer numbers and bit masks, where layer n is bit n. The names
 * live in the PhysicsWorld, so each lookup reads its current table. GetMask skips an unknown name
 * with a warning, while decoding from JSON fails on it.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace ln {

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first layer that has none.
    if (name.empty()) return -1;
    const auto& names = PhysicsWorld::Get().layerNames();
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return PhysicsWorld::Get().layerNames()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("layer " + std::to_string(layer) + " does not exist (layers are 0 to 31); '" + std::string(name) +
                   "' was not named");
        return;
    }
    PhysicsWorld::Get().layerNames()[static_cast<std::size_t>(layer)] = std::string(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Names on layers 3 and 5 give 8 | 32 = 40; repeating a name changes nothing.
    int mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) Log::Warning("no layer is named '" + std::string(n) + "'");
        else mask |= 1 << layer;
    }
    return mask;
}

bool FieldCodec<LayerMask>::Decode(const Json& j, LayerMask& out, FieldContext&, std::string& err) {
    auto byName = [&](const Json& n, int& mask) {
        if (!n.is_string()) {
            err = "expects a layer name, got " + detail::JsonTypeName(n);
            return false;
        }
        const int layer = LayerMask::NameToLayer(n.get<std::string>());
        if (layer < 0) {
            err = "no layer is named '" + n.get<std::string>() + "'";
            return false;
        }
        mask |= 1 << layer;
        return true;
    };
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // Taken as raw bits with no range check: -1 selects all 32 layers.
        out.value = static_cast<int>(j.get<long long>());
        return true;
    }
    // Names gather in a local mask, so a bad one part way through a list leaves out unchanged. An
    // empty list gives 0, no layers.
    int mask = 0;
    if (j.is_string()) {
        if (!byName(j, mask)) return false;
    } else if (j.is_array()) {
        for (const Json& n : j)
            if (!byName(n, mask)) return false;
    } else {
        err = "expects a layer mask (an integer, a layer name or a list of names), got " + detail::JsonTypeName(j);
        return false;
    }
    out.value = mask;
    return true;
}

}  // namespace ln
