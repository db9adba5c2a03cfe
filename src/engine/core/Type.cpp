/*
 * Holds the program-wide tables of names and types, and turns JSON into engine values. Names
 * become small integer ids, which the lookups of messages and routines compare instead of text.
 * Types are listed by pointer and found by name. The decoders report failure by returning false
 * with a message in err, and the vector and colour ones build on the number decoders, adding the
 * name of the bad component to the message.
 */
#include "engine/core/Type.h"

#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace ln {
namespace {

// An id is the index of its text in names, and ids maps the other way. Entries are not removed,
// and a deque keeps its elements in place when it grows at the end, so the references NameOf
// returns stay good.
struct NameTable {
    std::unordered_map<std::string, NameId> ids;
    std::deque<std::string> names{std::string()};  // id 0 is the empty name
};

NameTable& names() {
    // Built on first use, so names can be interned during static initialisation, whatever order
    // the source files are initialised in.
    static NameTable t;
    return t;
}

std::vector<const TypeInfo*>& typeTable() {
    static std::vector<const TypeInfo*> t;
    return t;
}

}  // namespace

// The first new name gets id 1, the next 2, and asking again for a known name returns the id it
// already has. Ids depend on the order of the calls, so they mean nothing outside this run.
NameId InternName(std::string_view name) {
    NameTable& t = names();
    std::string key(name);
    auto it = t.ids.find(key);
    if (it != t.ids.end()) return it->second;
    const auto id = static_cast<NameId>(t.names.size());
    t.names.push_back(key);
    t.ids.emplace(std::move(key), id);
    return id;
}

namespace {
std::vector<NameId>& DeclaredNames() {
    static std::vector<NameId> names;
    return names;
}
}  // namespace

// The id is appended on every construction, so a text declared twice appears twice in Declared().
MessageName::MessageName(std::string_view text) : id_(InternName(text)) { DeclaredNames().push_back(id_); }

const std::vector<NameId>& MessageName::Declared() { return DeclaredNames(); }

// An id that was not handed out gives the empty name, so callers need no range check.
const std::string& NameOf(NameId id) {
    NameTable& t = names();
    return id < t.names.size() ? t.names[id] : t.names[0];
}

const char* MessageArgKindName(const MessageArg& arg) {
    // The numbers follow the order of the alternatives in MessageArg; a change of that order has
    // to be repeated here.
    switch (arg.index()) {
        case 0: return "none";
        case 1: return "bool";
        case 2: return "int";
        case 3: return "float";
        case 4: return "string";
        case 5: return "Vec2";
        case 6: return "Vec3";
        default: return "object";
    }
}

void CloneMap::Add(const Object* original, Object* copy) { pairs_.emplace_back(original->handle(), copy); }

// Returns null for an object that was not added, which lets a caller tell references inside the
// cloned set from those outside it.
Object* CloneMap::Find(ObjectHandle original) const {
    for (const auto& [h, copy] : pairs_)
        if (h == original) return copy;
    return nullptr;
}

// Accepts an instance id, a path, or an object holding either under "ref". Null means no object
// and leaves err untouched, so a null result is a failure only if err was set.
GameObject* FieldContext::ResolveObject(const Json& ref, std::string& err) {
    if (ref.is_null()) return nullptr;
    // EncodeObjectRef writes both "ref" and "id", but only "ref" is followed when such a value is
    // read back.
    if (ref.is_object() && ref.contains("ref")) return ResolveObject(ref["ref"], err);
    if (ref.is_number_integer()) {
        const auto id = ref.get<long long>();
        for (GameObject* go : GameObject::AllObjects())
            if (static_cast<long long>(go->instanceId()) == id) return go;
        err = "no object with id " + std::to_string(id);
        return nullptr;
    }
    if (ref.is_string()) {
        const auto path = ref.get<std::string>();
        if (GameObject* go = GameObject::FindByPath(path)) return go;
        err = "no object at '" + path + "'";
        return nullptr;
    }
    err = "expects an object reference, got " + detail::JsonTypeName(ref);
    return nullptr;
}

std::unique_ptr<Component> TypeInfo::Create() const {
    // A type without a create function gives a null pointer, which the caller has to check.
    return std::unique_ptr<Component>(create_ ? create_() : nullptr);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MessageInfo* TypeInfo::FindMessage(NameId id) const {
    for (const auto& m : messages_)
        if (m.id == id) return &m;
    return nullptr;
}

const RoutineInfo* TypeInfo::FindRoutine(NameId id) const {
    for (const auto& r : routines_)
        if (r.id == id) return &r;
    return nullptr;
}

namespace Types {

// Stores only the address, so the TypeInfo must outlive the table. Adding the same one again does
// nothing, but two types sharing a name are both kept and Find returns the one added first.
void Add(const TypeInfo& type) {
    auto& t = typeTable();
    for (const TypeInfo* e : t)
        if (e == &type) return;
    t.push_back(&type);
}

const TypeInfo* Find(std::string_view name) {
    for (const TypeInfo* e : typeTable())
        if (e->name() == name) return e;
    return nullptr;
}

// Returns a copy, so a caller's loop is not disturbed by a later Add.
std::vector<const TypeInfo*> All() { return typeTable(); }

}  // namespace Types

namespace detail {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "int";
        case Json::value_t::number_float: return "float";
        case Json::value_t::string: return "string";
        case Json::value_t::array: return "list";
        case Json::value_t::object: return "object";
        default: return "value";
    }
}

// Whole numbers are accepted too, so 3 decodes as 3.0.
bool DecodeFloat(const Json& j, double& out, std::string& err) {
    if (!j.is_number()) {
        err = "expects float, got " + JsonTypeName(j);
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        err = "expects a finite float";
        return false;
    }
    return true;
}

bool DecodeInt(const Json& j, long long& out, std::string& err) {
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    // A float with no fraction (as Tiled sometimes writes 3.0) is accepted as an int, when a whole
    // number can hold it (converting one beyond that is undefined).
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The lower bound is included because it is itself a valid long long, while the upper one
        // is one past the largest. So 3.0 gives 3, and 3.5 falls through to the error.
        if (std::isfinite(d) && std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            out = static_cast<long long>(d);
            return true;
        }
    }
    err = "expects int, got " + JsonTypeName(j);
    return false;
}

Json EncodeObjectRef(const GameObject* go) {
    if (!go) return nullptr;
    return Json{{"ref", go->path()}, {"id", go->instanceId()}};
}

}  // namespace detail

namespace {

// Reads one component, by position from a list or by key from an object. The three vector and
// colour decoders share it, so both forms follow the same rules.
bool NumberAt(const Json& j, const char* key, std::size_t index, float& out, bool required, std::string& err) {
    const Json* v = nullptr;
    if (j.is_array()) {
        if (index < j.size()) v = &j[index];
    } else if (j.contains(key)) {
        v = &j[key];
    }
    // A missing optional component succeeds and leaves out at the caller's default. One that is
    // present but not a number fails even when it is optional.
    if (!v) {
        if (required) err = std::string("missing ") + key;
        return !required;
    }
    double d = 0;
    if (!detail::DecodeFloat(*v, d, err)) {
        err = std::string(key) + ": " + err;
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Reads two hex digits of either case as a fraction of 255: "80" is 128 / 255, about 0.502. The
// caller must make sure that at + 1 lies inside the string.
bool HexByte(const std::string& s, std::size_t at, float& out) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const int hi = digit(s[at]);
    const int lo = digit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<float>(hi * 16 + lo) / 255.0f;
    return true;
}

}  // namespace

bool DecodeVec2(const Json& j, Vec2& out, std::string& err) {
    if (!j.is_array() && !j.is_object()) {
        err = "expects Vec2, got " + detail::JsonTypeName(j);
        return false;
    }
    if (j.is_array() && j.size() != 2) {
        err = "expects Vec2 [x, y], got a list of " + std::to_string(j.size());
        return false;
    }
    // Decoded into a local first, so out keeps its old value when the second component fails.
    Vec2 v;
    if (!NumberAt(j, "x", 0, v.x, true, err) || !NumberAt(j, "y", 1, v.y, true, err)) return false;
    out = v;
    return true;
}

bool DecodeVec3(const Json& j, Vec3& out, std::string& err) {
    if (!j.is_array() && !j.is_object()) {
        err = "expects Vec3, got " + detail::JsonTypeName(j);
        return false;
    }
    // z may be left out: [1, 2] is accepted and keeps the default z of a new Vec3.
    if (j.is_array() && (j.size() < 2 || j.size() > 3)) {
        err = "expects Vec3 [x, y, z], got a list of " + std::to_string(j.size());
        return false;
    }
    Vec3 v;
    if (!NumberAt(j, "x", 0, v.x, true, err) || !NumberAt(j, "y", 1, v.y, true, err) ||
        !NumberAt(j, "z", 2, v.z, false, err))
        return false;
    out = v;
    return true;
}

bool DecodeColor(const Json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        Color c;
        const bool okLen = s.size() == 7 || s.size() == 9;
        // The length is tested first, so the later reads stay inside the string. "#FF8000" gives r
        // 1, g about 0.502 and b 0, with alpha left at the default of Color.
        if (!okLen || s[0] != '#' || !HexByte(s, 1, c.r) || !HexByte(s, 3, c.g) || !HexByte(s, 5, c.b) ||
            (s.size() == 9 && !HexByte(s, 7, c.a))) {
            err = "expects a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"";
            return false;
        }
        out = c;
        return true;
    }
    if (!j.is_array() && !j.is_object()) {
        err = "expects Color, got " + detail::JsonTypeName(j);
        return false;
    }
    if (j.is_array() && (j.size() < 3 || j.size() > 4)) {
        err = "expects Color [r, g, b, a], got a list of " + std::to_string(j.size());
        return false;
    }
    // Components given as numbers are taken as they are, on the scale where 1 equals hex FF; they
    // are neither divided by 255 nor clamped.
    Color c;
    if (!NumberAt(j, "r", 0, c.r, true, err) || !NumberAt(j, "g", 1, c.g, true, err) ||
        !NumberAt(j, "b", 2, c.b, true, err) || !NumberAt(j, "a", 3, c.a, false, err))
        return false;
    out = c;
    return true;
}

}  // namespace ln
