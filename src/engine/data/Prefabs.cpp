/*
 * Turns JSON descriptions into trees of game objects and sets single fields by textual address. A
 * build runs in two passes inside an engine construction scope: Builder walks the JSON, creating
 * objects and components and applying names, tags, layers and transforms at once, while component
 * field values are queued. When the whole tree stands, the queue is applied in order, so a
 * reference can name an object written later in the file and a later value replaces an earlier
 * one. The tree is destroyed if either pass fails, before the scope closes. Address lookups work
 * on existing objects and share the layer parsing with the builder.
 */
#include "engine/data/Prefabs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneSettings.h"
#include "engine/physics/PhysicsLimits.h"

namespace ln {
namespace {

// Limit on the names in Builder's stack_. A prefab built by name takes the first place, so 15 more
// can nest below it; a description in memory takes none, so 16 can.
constexpr int kMaxNesting = 16;
// Objects nested below a prefab's root, nested prefabs' objects included (the deepest prefab the
// game ships nests 10). The builder recurses once per level: it stops before going deeper.
constexpr int kMaxDepth = 64;
// A scale whose x or y is nearer 0 than this flattens the object: its transform cannot be undone
// (world to local), its colliders have no area.
constexpr float kMinScale = 1e-4f;

// References inside a prefab: paths relative to the root of the prefab that wrote them.
class PrefabContext final : public FieldContext {
public:
    explicit PrefabContext(GameObject& root) : root_(root) {}
    // A null return has two meanings: JSON null is a valid "no object" and leaves err alone, while
    // a failure also fills err. The {"ref": ...} form unwraps itself by recursion, and must have
    // no other key.
    GameObject* ResolveObject(const Json& ref, std::string& err) override {
        if (ref.is_null()) return nullptr;
        if (ref.is_object() && ref.size() == 1 && ref.contains("ref")) return ResolveObject(ref["ref"], err);
        if (!ref.is_string()) {
            err = "expects a reference to an object of the prefab (\"Child/Path\" or {\"ref\": \"Child/Path\"}), got " +
                  detail::JsonTypeName(ref);
            return nullptr;
        }
        const auto& path = ref.get_ref<const std::string&>();
        // Both an empty path and "." mean the root itself, which a search by child path could not
        // express.
        if (path.empty() || path == ".") return &root_;
        if (Transform* t = root_.transform().Find(path)) return &t->gameObject();
        err = "dangling reference " + Quote(path) + " (no such object in the prefab)";
        return nullptr;
    }

private:
    GameObject& root_;
};

// Accepts an index from 0 to kLayerCount - 1 or a layer name. A JSON number written as 3.0 is not
// an integer to the parser and ends in the last error. On failure out may hold a negative value,
// so callers read it only after true.
bool ResolveLayerValue(const Json& v, int& out, std::string& err) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < 0 || n >= SceneSettings::kLayerCount) {
            err = "layer " + std::to_string(n) + " is not 0..31";
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_string()) {
        out = SceneSettings::ResolveLayer(v.get_ref<const std::string&>());
        if (out < 0) {
            err = "unknown layer " + Quote(v.get_ref<const std::string&>());
            return false;
        }
        return true;
    }
    err = "a layer is a number or a layer name, got " + detail::JsonTypeName(v);
    return false;
}

// Applies each key as it is met, so a failure can leave earlier keys already set; the builder then
// discards the whole tree. Keys that are absent keep the transform's current values, which lets a
// nested instance change only its position, say. The returns use the comma operator: err is
// assigned first, then false is returned.
bool ReadTransform(const Json& t, Transform& tr, std::string& err) {
    if (!t.is_object()) {
        err = "\"transform\" must be an object";
        return false;
    }
    for (const auto& [key, v] : t.items()) {
        if (key == "position") {
            Vec3 p;
            // Decoding alone is not enough: the raw numbers must also lie within the physics
            // world's extent on either side of 0.
            if (!DecodeVec3(v, p, err) || !detail::NumbersWithin(v, -PhysicsLimits::kWorldExtent, PhysicsLimits::kWorldExtent, err))
                return (err = "position: " + err, false);
            tr.SetLocalPosition(p);
        } else if (key == "rotation") {
            float r = 0;
            if (!detail::DecodeFloat32(v, r, err)) return (err = "rotation: " + err, false);
            tr.SetLocalRotation(r);
        } else if (key == "scale") {
            Vec3 s{1, 1, 1};
            // A single number scales x and y alike and leaves z at 1, so 2 gives {2, 2, 1}.
            if (v.is_number()) {
                float f = 0;
                if (!detail::DecodeFloat32(v, f, err)) return (err = "scale: " + err, false);
                s = {f, f, 1};
            } else if (!DecodeVec3(v, s, err)) {
                return (err = "scale: " + err, false);
            }
            // Two-element arrays are meant for 2D, so z is set to 1 here whatever the decoder left
            // in it.
            if (v.is_array() && v.size() == 2) s.z = 1;
            // The absolute value lets a mirroring scale such as -1 through, while 0.00005 is
            // refused. Writing the test as !(a >= b) also refuses NaN, for which every ordered
            // comparison is false. z is not checked.
            if (!(std::fabs(s.x) >= kMinScale) || !(std::fabs(s.y) >= kMinScale))
                return (err = "scale: x and y must not be 0 (at least 0.0001 either way), got " + v.dump(), false);
            tr.SetLocalScale(s);
        } else {
            err = "unknown transform key " + Quote(key) + " (position, rotation, scale)";
            return false;
        }
    }
    return true;
}

// A field value waiting for the second pass. It holds raw pointers, so the component, the JSON
// document and the file name must all stay alive until Build has gone through the queue.
struct Pending {
    Component* component;
    const FieldInfo* field;
    // Points into the JSON document itself. The outermost document belongs to the caller of Build;
    // those of nested prefabs are held by keep_.
    const Json* value;
    GameObject* refRoot;      // references are relative to this prefab root
    const std::string* file;  // the prefab file that wrote the value
    std::string where;        // "object 'A/B': component X: field 'f'"
};

// Holds the state of one build and is used once: the queue, what the queue points at, and the
// chain of prefabs currently open. Node and Nested call each other to walk the tree, and both
// append to the same queue whatever the nesting level.
class Builder {
public:
    // `name`: the prefab being built, if it has one (starts the chain that catches a prefab
    // containing itself).
    explicit Builder(const std::string& name) {
        if (!name.empty()) stack_.push_back(name);
    }

    // Returns the root even on failure, so a non-null result does not mean success: check ok().
    // The root is null only when the build failed before creating it.
    GameObject* Build(const Json& node, const std::string& file, const std::string& defaultName, Transform* parent,
                      std::string& err) {
        GameObject* root = nullptr;
        if (!Node(node, file, defaultName, parent, nullptr, "", root, err)) return root;
        // Queue order decides which value wins. A nested prefab's own values are queued before the
        // overrides written on its instance, and those of an outer prefab come later still, so the
        // outermost override is the last one applied.
        for (const Pending& p : pending_) {
            // Each value gets its own context because values from different prefab files resolve
            // their references against different roots.
            PrefabContext ctx(*p.refRoot);
            std::string e;
            if (!p.field->set(*p.component, *p.value, ctx, e)) {
                err = Assets::DisplayPath(*p.file) + ": " + p.where + ": " + e;
                return root;
            }
        }
        ok_ = true;
        return root;
    }
    bool ok() const { return ok_; }

private:
    // Builds one node (an object, or a nested prefab) under parent; `root` is the prefab root
    // that references are relative to (null: this node is that root). `out` receives the
    // created object even on failure, so the caller can take it down.
    bool Node(const Json& node, const std::string& file, const std::string& defaultName, Transform* parent,
              GameObject* root, const std::string& path, GameObject*& out, std::string& err) {
        auto fail = [&](const std::string& where, const std::string& what) {
            err = Assets::DisplayPath(file) + ": object " + Quote(where) + ": " + what;
            return false;
        };
        if (!node.is_object()) {
            err = Assets::DisplayPath(file) + ": " + (path.empty() ? std::string("a prefab") : "child of " + Quote(path)) + " must be a JSON object";
            return false;
        }
        // Checked before the counter goes up: a node met at depth 63 is built, one met at 64 is
        // refused. This bounds the recursion before the stack can run out.
        if (depth_ >= kMaxDepth) {
            err = Assets::DisplayPath(file) + ": " + (path.empty() ? std::string("a prefab") : "child of " + Quote(path)) +
                  ": objects nest deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        // Lowers the counter again on every way out of this function, the many error returns
        // included.
        const Deeper deeper(depth_);
        // An instance of another prefab takes its own route with its own set of keys; "components"
        // and "children" are refused there as unknown.
        if (node.contains("prefab")) return Nested(node, file, parent, root, path, out, err);

        std::string name = defaultName;
        if (node.contains("name")) {
            // '/' separates the names in a path, so an object with one in its name could not be
            // reached by references or overrides.
            if (!node["name"].is_string() || node["name"].get_ref<const std::string&>().empty() ||
                node["name"].get_ref<const std::string&>().find('/') != std::string::npos)
                return fail(path.empty() ? defaultName : path, "\"name\" must be a non-empty name without '/'");
            name = node["name"].get<std::string>();
        }
        // Used in messages and passed to the children as their path. It starts with the root's
        // name: child "Glow" of "Lantern" is reported as "Lantern/Glow", though a reference to it
        // is written just "Glow".
        const std::string where = path.empty() ? name : path + "/" + name;
        // Refusing unknown keys turns a misspelt one into an error instead of a setting silently
        // ignored. It happens before the object is created.
        for (const auto& [key, v] : node.items())
            if (key != "name" && key != "tag" && key != "layer" && key != "active" && key != "transform" &&
                key != "components" && key != "children" && key != "comment")
                return fail(where, "unknown key " + Quote(key));

        GameObject* go = GameObject::Create(name, parent);
        // Handed out before anything else can fail, so that Run has a root to destroy when a later
        // step returns false.
        out = go;
        GameObject* refRoot = root ? root : go;
        std::string e;
        if (!Common(node, *go, e)) return fail(where, e);

        if (node.contains("components")) {
            const auto& list = node["components"];
            if (!list.is_array()) return fail(where, "\"components\" must be a list");
            for (const auto& c : list) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return fail(where, "a component needs \"type\" (a registered component type name)");
                const auto& typeName = c["type"].get_ref<const std::string&>();
                for (const auto& [key, v] : c.items())
                    if (key != "type" && key != "fields" && key != "comment")
                        return fail(where, "component " + typeName + ": unknown key " + Quote(key) + " (type, fields)");
                const TypeInfo* type = Types::Find(typeName);
                if (!type) return fail(where, "unknown component type " + Quote(typeName));
                Component* comp = nullptr;
                // The object already has its transform, so an entry of that type sets fields on
                // the existing one rather than adding a second.
                if (type == &Transform::StaticType()) comp = &go->transform();
                else if (type->abstract()) return fail(where, "component type " + Quote(typeName) + " is abstract");
                else comp = go->AddComponent(*type);
                if (!comp) return fail(where, "cannot add component " + Quote(typeName));
                // A component with no "fields" is still added and keeps its defaults.
                if (!c.contains("fields")) continue;
                const auto& fields = c["fields"];
                if (!fields.is_object()) return fail(where, "component " + typeName + ": \"fields\" must be an object");
                for (const auto& [fname, value] : fields.items()) {
                    const FieldInfo* f = type->FindField(fname);
                    if (!f) return fail(where, "component " + typeName + ": unknown field " + Quote(fname));
                    // Only queued here: a reference may point to a sibling or child that does not
                    // exist yet.
                    pending_.push_back({comp, f, &value, refRoot, &KeepName(file),
                                        "object " + Quote(where) + ": component " + typeName + ": field " + Quote(fname)});
                }
            }
        }
        if (node.contains("children")) {
            const auto& kids = node["children"];
            if (!kids.is_array()) return fail(where, "\"children\" must be a list");
            for (const auto& k : kids) {
                GameObject* child = nullptr;
                if (!Node(k, file, "GameObject", &go->transform(), refRoot, where, child, err)) return false;
            }
        }
        // Done after the children are built. Common has already checked that the value is a
        // boolean; get<bool>() would throw on another type.
        if (node.contains("active") && !node["active"].get<bool>()) go->SetActive(false);
        return true;
    }

    // name, tag, layer, active (checked), transform
    static bool Common(const Json& node, GameObject& go, std::string& err) {
        if (node.contains("tag")) {
            if (!node["tag"].is_string() || node["tag"].get_ref<const std::string&>().empty())
                return (err = "\"tag\" must be a non-empty string", false);
            go.SetTag(node["tag"].get<std::string>());
        }
        if (node.contains("layer")) {
            int layer = 0;
            if (!ResolveLayerValue(node["layer"], layer, err)) return false;
            go.SetLayer(layer);
        }
        if (node.contains("active") && !node["active"].is_boolean()) return (err = "\"active\" must be true or false", false);
        if (node.contains("transform") && !ReadTransform(node["transform"], go.transform(), err)) return false;
        return true;
    }

    // Builds the named prefab as a subtree, then lays the instance's own settings and overrides
    // over it. The order matters: overrides look up objects and components that must already
    // exist.
    bool Nested(const Json& node, const std::string& file, Transform* parent, GameObject* root, const std::string& path,
                GameObject*& out, std::string& err) {
        auto display = [&file] { return Assets::DisplayPath(file); };
        const std::string here = path.empty() ? std::string("<root>") : path;
        auto fail = [&](const std::string& what) {
            err = display() + ": object " + Quote(here) + ": " + what;
            return false;
        };
        if (!node["prefab"].is_string()) return fail("\"prefab\" must be a prefab name");
        const std::string name = node["prefab"].get<std::string>();
        for (const auto& [key, v] : node.items())
            if (key != "prefab" && key != "name" && key != "tag" && key != "layer" && key != "active" && key != "transform" &&
                key != "overrides" && key != "comment")
                return fail("nested prefab " + Quote(name) + ": unknown key " + Quote(key));
        // Only prefabs still being built are on the stack, so using the same prefab twice side by
        // side is fine. If A holds B and B holds A, the stack is A, B when A comes up again, and
        // the message shows "A > B > A".
        if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
            std::string chain;
            for (const auto& s : stack_) chain += s + " > ";
            return fail("prefab " + Quote(name) + " contains itself (" + chain + name + ")");
        }
        if (static_cast<int>(stack_.size()) >= kMaxNesting) return fail("prefabs nest deeper than " + std::to_string(kMaxNesting));
        std::string e, nestedFile;
        auto json = Assets::FindPrefab(name, e, &nestedFile);
        if (!json) return fail(e);
        // The queue keeps pointers into this document after this function returns, so the builder
        // shares ownership of it until the build ends.
        keep_.push_back(json);
        stack_.push_back(name);
        GameObject* inst = nullptr;
        // The null root makes the nested prefab's top object the base for its own references, and
        // the empty path restarts message paths at its name. Without a name in its file, the
        // object is called after the prefab.
        const bool built = Node(*json, nestedFile, name, parent, nullptr, "", inst, err);
        stack_.pop_back();
        // Passed on before the result is checked: when the nested prefab is itself the outermost
        // node, this is the tree Run must destroy.
        out = inst;
        if (!built) {
            // Each level puts its own file and object in front, so the message leads from the
            // outermost prefab down to the actual fault.
            err = display() + ": object " + Quote(here) + ": prefab " + Quote(name) + ": " + err;
            return false;
        }
        if (node.contains("name")) {
            if (!node["name"].is_string() || node["name"].get_ref<const std::string&>().empty() ||
                node["name"].get_ref<const std::string&>().find('/') != std::string::npos)
                return fail("\"name\" must be a non-empty name without '/'");
            // Renamed before queued references are resolved, so the enclosing prefab's paths must
            // use this new name, not the one in the nested file.
            inst->name = node["name"].get<std::string>();
        }
        const std::string where = path.empty() ? inst->name : path + "/" + inst->name;
        if (!Common(node, *inst, e)) {
            err = display() + ": object " + Quote(where) + ": " + e;
            return false;
        }
        if (node.contains("overrides")) {
            const auto& list = node["overrides"];
            if (!list.is_array()) {
                err = display() + ": object " + Quote(where) + ": \"overrides\" must be a list";
                return false;
            }
            // References in an override are relative to the prefab that wrote it, not to the one
            // being changed, so an override can point to objects outside the instance. If this
            // node is the root of its file, the instance is that root.
            GameObject* refRoot = root ? root : inst;
            for (const auto& o : list) {
                auto bad = [&](const std::string& what) {
                    err = display() + ": object " + Quote(where) + ": override: " + what;
                    return false;
                };
                if (!o.is_object() || !o.contains("type") || !o["type"].is_string() || !o.contains("fields") ||
                    !o["fields"].is_object())
                    return bad("needs \"type\" and \"fields\" (and \"path\" below the nested root)");
                for (const auto& [key, v] : o.items())
                    if (key != "path" && key != "type" && key != "fields" && key != "comment") return bad("unknown key " + Quote(key));
                GameObject* target = inst;
                std::string targetWhere = where;
                if (o.contains("path")) {
                    if (!o["path"].is_string()) return bad("\"path\" must be a child path");
                    const auto& p = o["path"].get_ref<const std::string&>();
                    if (!p.empty()) {
                        // Searches below the instance, whose subtree is complete by now, so the
                        // path can also reach into prefabs nested further down.
                        Transform* t = inst->transform().Find(p);
                        if (!t) return bad("no object " + Quote(p) + " in prefab " + Quote(name));
                        target = &t->gameObject();
                        targetWhere = where + "/" + p;
                    }
                }
                const auto& typeName = o["type"].get_ref<const std::string&>();
                const TypeInfo* type = Types::Find(typeName);
                if (!type) return bad("unknown component type " + Quote(typeName));
                Component* comp = nullptr;
                // Takes the first component of the type or of one derived from it. The fields are
                // then looked up on the component's actual type, so naming a base type still gives
                // access to the derived type's fields.
                for (const auto& c : target->components())
                    if (c->GetType().IsA(*type)) {
                        comp = c.get();
                        break;
                    }
                if (!comp) return bad("object " + Quote(targetWhere) + " has no " + typeName);
                for (const auto& [fname, value] : o["fields"].items()) {
                    const FieldInfo* f = comp->GetType().FindField(fname);
                    if (!f) return bad("component " + typeName + ": unknown field " + Quote(fname));
                    pending_.push_back({comp, f, &value, refRoot, &KeepName(file),
                                        "object " + Quote(targetWhere) + ": override " + typeName + "." + fname});
                }
            }
        }
        // Unlike in Node, true is applied too, because the nested file may have made its root
        // inactive.
        if (node.contains("active")) inst->SetActive(node["active"].get<bool>());
        return true;
    }

    // File names outlive the pending values that point at them.
    const std::string& KeepName(const std::string& file) {
        for (const auto& f : files_)
            if (*f == file) return *f;
        files_.push_back(std::make_unique<std::string>(file));
        return *files_.back();
    }

    std::vector<Pending> pending_;
    // Held through pointers so that the strings stay in place when the vector grows; the queue
    // points at them. Nested's own file name is a local that is gone before the queue runs.
    std::vector<std::unique_ptr<std::string>> files_;
    std::vector<std::shared_ptr<const Json>> keep_;
    std::vector<std::string> stack_;
    int depth_ = 0;  // objects below the outermost root, at the node being built
    bool ok_ = false;

    // Counts one level for as long as it lives. Copying is disabled because a copy would lower the
    // counter a second time.
    struct Deeper {
        explicit Deeper(int& d) : depth(d) { ++depth; }
        ~Deeper() { --depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        int& depth;
    };
};

// Common path of the by-name and in-memory builds. The construction scope is opened and closed
// exactly once on success and failure alike, and may sit inside one the caller has open; objects
// then wake when that outer one closes.
GameObject* Run(const Json& json, const std::string& file, const std::string& defaultName, Transform* parent,
                std::string* errOut, const std::string& stackName) {
    Engine& engine = Engine::Get();
    engine.BeginConstruction();
    std::string err;
    GameObject* root = nullptr;
    bool ok = false;
    {
        // The inner block ends the builder, and with it the queue of pointers into the tree,
        // before the tree may be destroyed.
        Builder b(stackName);
        root = b.Build(json, file, defaultName, parent, err);
        ok = b.ok();
    }
    if (!ok && root) {
        // Nothing of it has woken (the scope is still open): take the partial tree down silently.
        engine.DestroyNow(*root);
        root = nullptr;
    }
    engine.EndConstruction();
    if (!ok) {
        if (errOut) *errOut = err;
        else Log::Error(err);
        return nullptr;
    }
    return root;
}

}  // namespace

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent, std::string* err) {
    std::string e, file;
    auto json = Assets::FindPrefab(name, e, &file);
    if (!json) {
        if (err) *err = e;
        else Log::Error(e);
        return nullptr;
    }
    return Run(*json, file, std::string(name), parent, err, std::string(name));
}

// The scope opened here encloses the one in Run, so closing the inner one does not wake the
// objects yet. The position and rotation given replace those the prefab's root had; its scale
// stays. The scope is closed on failure too, to keep the calls balanced.
GameObject* Prefabs::Instantiate(std::string_view name, Vec3 position, float rotation, Transform* parent, std::string* err) {
    Engine& e = Engine::Get();
    e.BeginConstruction();  // placed before it wakes
    GameObject* go = Instantiate(name, parent, err);
    if (go) {
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
    }
    e.EndConstruction();
    return go;
}

// Passes no name for the chain, so the description itself is not part of the check for prefabs
// containing themselves; the prefabs it refers to are. The root is called "GameObject" unless the
// JSON names it.
GameObject* Prefabs::InstantiateJson(const Json& prefab, std::string_view file, Transform* parent, std::string* err) {
    return Run(prefab, std::string(file), "GameObject", parent, err, "");
}

bool Prefabs::Exists(std::string_view name) {
    std::string e;
    return Assets::FindPrefab(name, e) != nullptr;
}

bool Prefabs::SetField(GameObject& target, std::string_view address, const Json& value, FieldContext& ctx, std::string& err) {
    FieldTarget t;
    return FindField(target, address, t, err) && SetField(t, value, ctx, err);
}

// Expects a target filled by a FindField call that returned true: either component and field are
// both set, or setting holds one of the four names. Values take effect at once, with no queue.
bool Prefabs::SetField(const FieldTarget& t, const Json& value, FieldContext& ctx, std::string& err) {
    if (t.component) return t.field->set(*t.component, value, ctx, err);
    GameObject& go = *t.object;
    if (t.setting == "tag") {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) return (err = "expects a tag name", false);
        go.SetTag(value.get<std::string>());
        return true;
    }
    if (t.setting == "layer") {
        int layer = 0;
        if (!ResolveLayerValue(value, layer, err)) return false;
        go.SetLayer(layer);
        return true;
    }
    if (t.setting == "active") {
        if (!value.is_boolean()) return (err = "expects bool, got " + detail::JsonTypeName(value), false);
        go.SetActive(value.get<bool>());
        return true;
    }
    // Reached only for "name", the one setting left. The same rule as in prefab files applies,
    // since '/' would break paths.
    if (!value.is_string() || value.get_ref<const std::string&>().empty() ||
        value.get_ref<const std::string&>().find('/') != std::string::npos)
        return (err = "expects a name without '/'", false);
    go.name = value.get<std::string>();
    return true;
}

// Resolves an address without changing the object. out is reset first but may be partly filled on
// failure, so use it only after true.
bool Prefabs::FindField(GameObject& target, std::string_view address, FieldTarget& out, std::string& err) {
    out = FieldTarget{};
    out.object = &target;
    // Matches only at the start of the address, so these settings are for the target itself and
    // not for a child. The prefix is 11 characters long, hence the substr below.
    if (address.starts_with("GameObject.")) {
        const std::string what(address.substr(11));
        if (what != "tag" && what != "layer" && what != "active" && what != "name")
            return (err = "unknown object setting (GameObject.tag, .layer, .active, .name)", false);
        out.setting = what;
        out.typeName = what == "active" ? "bool" : "string";
        return true;
    }
    GameObject* go = &target;
    std::string_view rest = address;
    // The last slash ends the child path: "Arm/Hand/SpriteRenderer.flipX" splits into "Arm/Hand"
    // and "SpriteRenderer.flipX". A leading slash gives an empty path, which is refused rather
    // than taken as the target.
    if (const auto slash = address.rfind('/'); slash != std::string_view::npos) {
        const std::string child(address.substr(0, slash));
        Transform* t = child.empty() ? nullptr : target.transform().Find(child);
        if (!t) return (err = "no child " + Quote(child), false);
        go = &t->gameObject();
        rest = address.substr(slash + 1);
    }
    out.object = go;
    // Searched after the child path has been cut off, so a dot in a child's name does no harm.
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos) {
        if (go != &target) return (err = "write a child's field as Child/Path/Component.field", false);
        for (const auto& c : go->components()) {
            // The transform is left out of the short form; its fields need the type written in
            // front.
            if (c.get() == &go->transform()) continue;
            const FieldInfo* f = c->GetType().FindField(rest);
            if (!f) continue;
            // Only components of different types make a bare field ambiguous. With two of the same
            // type, the first one is used.
            if (out.component && &out.component->GetType() != &c->GetType())
                return (err = "ambiguous field: both " + out.component->GetType().name() + " and " + c->GetType().name() +
                              " have it; write Component.field",
                        false);
            if (!out.component) {
                out.component = c.get();
                out.field = f;
            }
        }
        if (!out.component) return (err = "unknown field (no component of " + Quote(go->name) + " has it)", false);
        out.typeName = out.field->typeName;
        return true;
    }
    const std::string typeName(rest.substr(0, dot));
    const std::string fieldName(rest.substr(dot + 1));
    const TypeInfo* type = Types::Find(typeName);
    if (!type) return (err = "unknown component type " + Quote(typeName), false);
    for (const auto& c : go->components())
        if (c->GetType().IsA(*type)) {
            out.component = c.get();
            break;
        }
    if (!out.component) return (err = "object " + Quote(go->name) + " has no " + typeName, false);
    // Looked up on the component found, not on the type named in the address, so a field of a
    // derived type is found through its base type's name.
    out.field = out.component->GetType().FindField(fieldName);
    if (!out.field) return (err = "unknown field (" + typeName + " has no field " + Quote(fieldName) + ")", false);
    out.typeName = out.field->typeName;
    return true;
}

}  // namespace ln
