// Field codec for sprite references: written in data as the sprite's name (or null).
#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace ln {

namespace detail {
// Only declared here; SpriteRenderer.cpp defines it through Assets, so this header needs no asset
// include.
const Sprite* FindSpriteByName(std::string_view name);
}

template <>
struct FieldCodec<const Sprite*> {
    static std::string TypeName() { return "Sprite"; }
    static Json Encode(const Sprite* s) { return s ? Json(s->name) : Json(nullptr); }
    // Null is a valid value and clears the reference. A wrong type or an unknown name fills err
    // and leaves out as it was.
    static bool Decode(const Json& j, const Sprite*& out, FieldContext&, std::string& err) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            err = "expects a sprite name, got " + detail::JsonTypeName(j);
            return false;
        }
        const Sprite* s = detail::FindSpriteByName(j.get<std::string>());
        if (!s) {
            err = "unknown sprite '" + j.get<std::string>() + "'";
            return false;
        }
        out = s;
        return true;
    }
    // Copies the pointer without consulting the clone map: clones share the sprite, which the
    // asset database owns.
    static void Copy(const Sprite*& d, const Sprite* const& s, const CloneMap&) { d = s; }
};

}  // namespace ln
