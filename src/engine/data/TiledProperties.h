// Custom properties of Tiled maps, layers and objects: a list of {"name", "type", "value"} (older
// files may also write a plain object of name -> value), turned into the values that field
// codecs take.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ln {

struct TiledProperty {
    std::string name;
    std::string type = "string";  // string, int, float, bool, color, file, object, class
    nlohmann::json value;
};

class TiledProperties {
public:
    // Reads owner["properties"] (absent: none). False with err on a malformed entry.
    static bool Parse(const nlohmann::json& owner, std::vector<TiledProperty>& out, std::string& err);
    // Adds or replaces by name (an object's own properties over its template's).
    static void Merge(std::vector<TiledProperty>& base, const std::vector<TiledProperty>& over);
    static const TiledProperty* Find(const std::vector<TiledProperty>& list, std::string_view name);

    // The value for a field of the codec type `typeName` ("float", "Vec2", "list<string>",
    // "Color", "Ref<GameObject>", ...):
    //   - bool, int, float and class (its members as an object) values pass as they are;
    //   - color "#AARRGGBB" (Tiled's order) becomes "#RRGGBBAA";
    //   - object (an object id) becomes {"object": id}, resolved by the level loader;
    //   - file (relative to the map) becomes a path relative to the asset folder;
    //   - a string fills numbers ("2.5"), vectors ("1, 2"), lists ("a, b" or JSON "[...]") and
    //     bools ("true") by the field's type, and stays a string otherwise.
    // False with err on a value that cannot be read (a bad number, a file outside the assets).
    static bool ToFieldValue(const TiledProperty& p, const std::string& typeName, const std::string& mapFile,
                             nlohmann::json& out, std::string& err);

    // Tiled colour text ("#AARRGGBB" or "#RRGGBB") to a Color-codec string ("#RRGGBBAA").
    static bool ColorText(const std::string& tiled, std::string& out);
};

}  // namespace ln
