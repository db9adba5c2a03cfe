// The steps the two shuriken pools share: picking a template by a stored index, and the rotation
// they hand copies out in.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace ln {
class GameObject;
class Transform;
}  // namespace ln

namespace game::pools {

// templates[index]; an index outside the list falls back to the first template (with a log line
// naming the pool), so a stale profile value still gives the level its shurikens. Null when the
// list is empty or the template is gone.
ln::GameObject* TemplateAt(const std::vector<ln::Ref<ln::GameObject>>& templates, int index, std::string_view pool);

// The entry at `next`, wrapping to 0 once it is at or past the end, then advances `next`.
// Null for an empty list.
ln::Transform* NextInRotation(const std::vector<ln::Ref<ln::Transform>>& list, int& next);

}  // namespace game::pools
