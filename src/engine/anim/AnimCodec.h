// Field codec for animator controllers: written in data as the controller's name (or null), the
// file anim/**/<name>.json.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

// Converts a controller pointer field to and from JSON by name, so the field refers to the
// controller that AnimatorController::Find returns and owns nothing. Decode writes out only on
// success: a value of another type or an unknown name fills err and leaves the field as it was.
template <>
struct FieldCodec<const AnimatorController*> {
    static std::string TypeName() { return "AnimatorController"; }
    static Json Encode(const AnimatorController* c) { return c ? Json(c->name) : Json(nullptr); }
    static bool Decode(const Json& j, const AnimatorController*& out, FieldContext&, std::string& err) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            err = "expects an animator controller name, got " + detail::JsonTypeName(j);
            return false;
        }
        const AnimatorController* c = AnimatorController::Find(j.get<std::string>());
        if (!c) {
            err = "unknown animator controller '" + j.get<std::string>() + "'";
            return false;
        }
        out = c;
        return true;
    }
    // Copies the pointer alone: a clone shares its source's controller.
    static void Copy(const AnimatorController*& d, const AnimatorController* const& s, const CloneMap&) { d = s; }
};

}  // namespace ln
