/*
 * Hands out JSON values by name and remembers the names asked for, so that Done can report a
 * leftover key; err_ doubles as the stop flag, so the caller's string must come in empty.
 */
#include "engine/anim/BehaviourFields.h"

namespace ln {

BehaviourFields::BehaviourFields(const Json& fields, std::string& err) : fields_(fields), err_(err) {
    if (!fields_.is_object()) err_ = "\"fields\" must be an object";
}

const Json* BehaviourFields::Take(std::string_view name) {
    // Noted even when the key is absent, which is no error.
    known_.emplace_back(name);
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &*it;
}

void BehaviourFields::Failed(std::string_view name, const std::string& why) {
    err_ = "field '" + std::string(name) + "': " + why;
}

bool BehaviourFields::Done() {
    if (!err_.empty()) return false;
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        bool asked = false;
        for (const std::string& k : known_) asked = asked || k == it.key();
        if (!asked) {
            err_ = "unknown field '" + it.key() + "'";
            return false;
        }
    }
    return true;
}

}  // namespace ln
