/*
 * Reads the custom properties of a Tiled object and converts them to the JSON that component
 * fields take. Parse checks each value against its declared type, and ToFieldValue relies on that:
 * it reads strings without testing again, so properties should come from Parse. Merge lays one
 * list over another and Find looks a name up. String properties go through FromText, which is
 * guided by the field's type name and calls itself for the items of lists.
 */
#include "engine/data/TiledProperties.h"

#include <cmath>
#include <cstdlib>

#include "engine/data/Assets.h"
#include "engine/data/JsonText.h"

namespace ln {
namespace {

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Unlike blank text, which gives no parts, a gap between commas is kept as an empty part, so
// "1,,2" fails later as a number and does not quietly become two values.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == ',') {
            out.push_back(Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    if (out.size() == 1 && out[0].empty()) out.clear();
    return out;
}

// A number written as text; false when it is not exactly one number.
bool Number(const std::string& text, nlohmann::json& out) {
    const std::string t = Trim(text);
    // On empty text strtoll stops at the terminator straight away, which would pass the test below
    // as the number 0.
    if (t.empty()) return false;
    char* end = nullptr;
    // Integers are tried first so that "5" stays an integer in the JSON; "5.5" stops at the point
    // and goes on to strtod.
    const long long i = std::strtoll(t.c_str(), &end, 10);
    if (end && *end == '\0') {
        out = i;
        return true;
    }
    const double d = std::strtod(t.c_str(), &end);
    // The finite test refuses "inf", "nan" and values too large for a double, none of which JSON
    // can hold.
    if (!end || *end != '\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// With position 0, rfind tests the start of the string alone and does not search the rest.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// A string property's text for a field type.
bool FromText(const std::string& text, const std::string& typeName, nlohmann::json& out, std::string& err) {
    const std::string t = Trim(text);
    // Handled before the JSON test, so a string that begins with a bracket stays text. The
    // untrimmed text is kept, spaces included.
    if (typeName == "string" || typeName == "Sprite" || StartsWith(typeName, "Ref<")) {
        out = text;
        return true;
    }
    // For the remaining types, a leading bracket or brace means the value is written as JSON.
    if (!t.empty() && (t[0] == '[' || t[0] == '{')) {
        std::string e;
        if (!JsonText::Parse(t, out, e)) {
            err = "'" + text + "' is not valid JSON (" + e + ")";
            return false;
        }
        return true;
    }
    if (typeName == "bool") {
        if (t == "true" || t == "false") {
            out = t == "true";
            return true;
        }
        err = "expects bool (true or false), got '" + text + "'";
        return false;
    }
    if (typeName == "int" || typeName == "float" || typeName == "enum") {
        if (!Number(t, out)) {
            err = "expects " + typeName + ", got '" + text + "'";
            return false;
        }
        return true;
    }
    if (typeName == "Vec2" || typeName == "Vec3") {
        out = nlohmann::json::array();
        for (const auto& part : SplitCommas(t)) {
            nlohmann::json n;
            if (!Number(part, n)) {
                err = "expects " + typeName + " (\"x, y\"), got '" + text + "'";
                return false;
            }
            out.push_back(n);
        }
        return true;
    }
    if (StartsWith(typeName, "list<") || StartsWith(typeName, "array<")) {
        const auto open = typeName.find('<');
        // For "array<float,4>" this cuts out "float,4", and the step below removes the length to
        // leave "float". It cuts at the last comma, so commas inside the item type survive.
        std::string inner = typeName.substr(open + 1, typeName.size() - open - 2);
        if (const auto comma = inner.rfind(','); StartsWith(typeName, "array<") && comma != std::string::npos)
            inner = inner.substr(0, comma);
        out = nlohmann::json::array();
        // The split is flat, so items that hold commas themselves, such as Vec2, need the JSON
        // form above.
        for (const auto& part : SplitCommas(t)) {
            nlohmann::json item;
            if (!FromText(part, inner, item, err)) return false;
            out.push_back(item);
        }
        return true;
    }
    out = text;  // other codecs read their own text forms (colours, clip names ...)
    return true;
}

}  // namespace

bool TiledProperties::Parse(const nlohmann::json& owner, std::vector<TiledProperty>& out, std::string& err) {
    out.clear();
    // Having no properties is normal and succeeds with an empty list.
    if (!owner.is_object() || !owner.contains("properties")) return true;
    const auto& props = owner["properties"];
    if (props.is_object()) {  // the pre-1.2 form: name -> value
        for (const auto& [k, v] : props.items()) {
            if (!v.is_boolean() && !v.is_number() && !v.is_string()) {
                err = "property '" + k + "' must be a bool, number or string";
                return false;
            }
            TiledProperty p;
            p.name = k;
            p.value = v;
            // This form carries no types, so the type comes from the value. Integers are tested
            // before numbers because is_number is true for them too.
            p.type = v.is_boolean() ? "bool" : v.is_number_integer() ? "int" : v.is_number() ? "float" : "string";
            out.push_back(std::move(p));
        }
        return true;
    }
    if (!props.is_array()) {
        err = "\"properties\" must be a list";
        return false;
    }
    for (const auto& e : props) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"].get_ref<const std::string&>().empty()) {
            err = "a property needs a \"name\"";
            return false;
        }
        TiledProperty p;
        p.name = e["name"].get<std::string>();
        if (e.contains("type")) {
            if (!e["type"].is_string()) {
                err = "property '" + p.name + "': \"type\" must be a string";
                return false;
            }
            p.type = e["type"].get<std::string>();
        }
        // A missing value becomes null, which fails every type test below.
        p.value = e.contains("value") ? e["value"] : nlohmann::json();
        // A float may be written without a fraction, so any number will do. An object property
        // holds an integer id, and a type not listed here is refused.
        const bool ok = (p.type == "string" || p.type == "file" || p.type == "color") ? p.value.is_string()
                        : p.type == "int"                                              ? p.value.is_number_integer()
                        : p.type == "float"                                            ? p.value.is_number()
                        : p.type == "bool"                                             ? p.value.is_boolean()
                        : p.type == "object"                                           ? p.value.is_number_integer()
                        : p.type == "class"                                            ? p.value.is_object()
                                                                                       : false;
        if (!ok) {
            err = "property '" + p.name + "': a value of type '" + p.type + "' is malformed";
            return false;
        }
        out.push_back(std::move(p));
    }
    return true;
}

// Entries of over win. A replaced property keeps its place in base and new ones go to the end, so
// a name that occurs twice in over ends with its later value.
void TiledProperties::Merge(std::vector<TiledProperty>& base, const std::vector<TiledProperty>& over) {
    for (const auto& o : over) {
        bool replaced = false;
        for (auto& b : base)
            if (b.name == o.name) {
                b = o;
                replaced = true;
            }
        if (!replaced) base.push_back(o);
    }
}

const TiledProperty* TiledProperties::Find(const std::vector<TiledProperty>& list, std::string_view name) {
    // The result points into the list and is valid while the list is not changed or destroyed.
    for (const auto& p : list)
        if (p.name == name) return &p;
    return nullptr;
}

bool TiledProperties::ColorText(const std::string& tiled, std::string& out) {
    if (tiled.size() == 9 && tiled[0] == '#') {
        // Tiled puts alpha first and the output has it last: "#80ff0000" becomes "#ff000080". Text
        // without alpha passes unchanged; the digits themselves are not examined here.
        out = "#" + tiled.substr(3) + tiled.substr(1, 2);
        return true;
    }
    if (tiled.size() == 7 && tiled[0] == '#') {
        out = tiled;
        return true;
    }
    return false;
}

bool TiledProperties::ToFieldValue(const TiledProperty& p, const std::string& typeName, const std::string& mapFile,
                                   nlohmann::json& out, std::string& err) {
    if (p.type == "object") {
        // The id is wrapped as {"object": id}, which keeps a reference distinct from a plain
        // integer.
        out = nlohmann::json{{"object", p.value}};
        return true;
    }
    if (p.type == "color") {
        std::string c;
        if (!ColorText(p.value.get<std::string>(), c)) {
            err = "expects a colour, got '" + p.value.get<std::string>() + "'";
            return false;
        }
        out = c;
        return true;
    }
    if (p.type == "file") {
        const auto& ref = p.value.get_ref<const std::string&>();
        // An empty reference means no file and must skip path resolution.
        if (ref.empty()) {
            out = "";
            return true;
        }
        std::string path;
        if (!Assets::ResolveReference(mapFile, ref, path, err)) return false;
        out = Assets::DisplayPath(path);
        return true;
    }
    // Only string properties need the field's type name; int, float, bool and class values are
    // already JSON of the right kind and pass through below.
    if (p.type == "string") return FromText(p.value.get<std::string>(), typeName, out, err);
    out = p.value;
    return true;
}

}  // namespace ln
