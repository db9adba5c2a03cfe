// The 32 physics layers: each GameObject is on one (GameObject::layer), colliders take their
// object's layer, and every query takes a mask with one bit per layer. Layer names are a table the
// scene data fills ("Player" is 8 for the ninja, 17 for the disguised ninja in the game's scenes);
// layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from
// the start. The table belongs to the running engine and is kept across scene loads.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"

namespace ln {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}  // NOLINT(google-explicit-constructor)
    constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }

    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;
    // What queries see when no mask is given: every layer but 2 "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // The layer of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer ("" for an unnamed or out-of-range layer).
    static std::string LayerToName(int layer);
    // Names a layer (an empty name clears it). Out-of-range layers are logged and ignored.
    static void SetLayerName(int layer, std::string_view name);
    // The mask of the named layers; an unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

// In scene data a mask is an integer, a layer name, or a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static std::string TypeName() { return "LayerMask"; }
    static Json Encode(LayerMask v) { return v.value; }
    static bool Decode(const Json& j, LayerMask& out, FieldContext& ctx, std::string& err);
    static void Copy(LayerMask& d, const LayerMask& s, const CloneMap&) { d = s; }
};

}  // namespace ln
