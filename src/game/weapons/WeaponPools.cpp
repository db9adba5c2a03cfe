/*
 * Gives the pools a template lookup and a rotating index that cope with values out of range.
 * Neither function keeps state: the index belongs to the caller and is advanced through the
 * reference.
 */
#include "game/weapons/WeaponPools.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::pools {

ln::GameObject* TemplateAt(const std::vector<ln::Ref<ln::GameObject>>& templates, int index, std::string_view pool) {
    if (templates.empty()) {
        ln::Log::Warning(std::string(pool) + ": no shuriken templates");
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(templates.size())) {
        ln::Log::Warning(std::string(pool) + ": no template " + std::to_string(index) + " (of " +
                         std::to_string(templates.size()) + "), using the first");
        index = 0;
    }
    return templates[static_cast<std::size_t>(index)].get();
}

ln::Transform* NextInRotation(const std::vector<ln::Ref<ln::Transform>>& list, int& next) {
    if (list.empty()) return nullptr;
    // With three entries the index runs 0, 1, 2, 3, and the 3 becomes 0 on the next call.
    if (next >= static_cast<int>(list.size()) || next < 0) next = 0;
    ln::Transform* t = list[static_cast<std::size_t>(next)].get();
    ++next;
    return t;
}

}  // namespace game::pools
