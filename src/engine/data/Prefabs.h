// Prefabs: object trees described in JSON files under assets/prefabs/ (found by file stem, see
// docs/levels.md for the format), built into the running scene or the scene being loaded.
//
//   {"name": "Lantern", "tag": "Untagged", "layer": 0, "active": true,
//    "transform": {"position": [0, 0], "rotation": 0, "scale": [1, 1]},
//    "components": [{"type": "SpriteRenderer", "fields": {"sprite": "truc_deco_lantern"}}],
//    "children": [{"name": "Glow", ...},
//                 {"prefab": "Coin", "name": "Coin", "transform": {...},
//                  "overrides": [{"path": "", "type": "SpriteRenderer", "fields": {"flipX": true}}]}]}
//
// Field values go through the registered fields of each component type (unknown types, unknown
// fields and wrong types are errors). A reference is a path relative to the prefab's root
// ("Sprite/Hand", or {"ref": "Sprite/Hand"}; "" is the root itself).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Type.h"

namespace ln {

class Prefabs {
public:
    // Builds the prefab `name` under parent (or at the root of the scene being built or run)
    // inside a construction scope: every field is set before anything wakes (Awake and OnEnable
    // run when the outermost scope closes). On failure it returns null, leaves nothing behind
    // and puts a message naming the file, the object and the field in err (or the log).
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr, std::string* err = nullptr);
    static GameObject* Instantiate(std::string_view name, Vec3 position, float rotation, Transform* parent = nullptr,
                                   std::string* err = nullptr);
    // The same from a description in memory; `file` names it in messages.
    static GameObject* InstantiateJson(const Json& prefab, std::string_view file, Transform* parent = nullptr,
                                       std::string* err = nullptr);
    static bool Exists(std::string_view name);

    // Sets one value on an object by address, as level files write them:
    //   "Component.field"            the first component of that type (or a derived one)
    //   "Child/Path/Component.field" the same on a descendant
    //   "field"                      the one component of the object that has the field
    //   "GameObject.tag" / ".layer" / ".active" / ".name"
    // False with err naming the address and the fault.
    static bool SetField(GameObject& target, std::string_view address, const Json& value, FieldContext& ctx,
                         std::string& err);

    // The same in two steps, for loaders that convert a value by the field's type first.
    struct FieldTarget {
        GameObject* object = nullptr;
        Component* component = nullptr;  // null for the GameObject.* settings
        const FieldInfo* field = nullptr;
        std::string setting;   // "tag", "layer", "active" or "name" for GameObject.*
        std::string typeName;  // the field codec's type name ("float", "Vec2", ...)
    };
    static bool FindField(GameObject& target, std::string_view address, FieldTarget& out, std::string& err);
    static bool SetField(const FieldTarget& target, const Json& value, FieldContext& ctx, std::string& err);
};

}  // namespace ln
