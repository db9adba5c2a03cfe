// Field codec for audio clips: written in data as the clip's name (or null); lists of clips are
// lists of names (std::vector<const AudioClip*> fields).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

template <>
struct FieldCodec<const AudioClip*> {
    static std::string TypeName() { return "AudioClip"; }
    static Json Encode(const AudioClip* c) { return c ? Json(c->name) : Json(nullptr); }
    static bool Decode(const Json& j, const AudioClip*& out, FieldContext&, std::string& err) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            err = "expects an audio clip name, got " + detail::JsonTypeName(j);
            return false;
        }
        const AudioClip* c = AudioClip::Find(j.get<std::string>());
        if (!c) {
            err = "unknown audio clip '" + j.get<std::string>() + "'";
            return false;
        }
        out = c;
        return true;
    }
    static void Copy(const AudioClip*& d, const AudioClip* const& s, const CloneMap&) { d = s; }
};

}  // namespace ln
