/*
 * Turns a parsed Tiled JSON map into game objects in the engine's target scene. The builder reads
 * the tilesets, then the map's properties, because the pixels per unit they set scale everything
 * placed later, and then walks the layers recursively into tilemaps, terrain and placed objects.
 * Properties of placed objects are mostly collected on the way and applied after the walk, when
 * the id table is complete, so a reference may name an object further down the file. Colliders are
 * attached last, from the geometry gathered. A step that fails returns false and leaves its
 * message in a shared string; the roots made so far are then destroyed and the layer names
 * restored.
 */
#include "engine/data/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelPhysics.h"
#include "engine/data/PolygonSplitter.h"
#include "engine/data/Prefabs.h"
#include "engine/data/SceneSettings.h"
#include "engine/data/TerrainShapes.h"
#include "engine/data/Terrain.h"
#include "engine/data/TileData.h"
#include "engine/data/TiledProperties.h"
#include "engine/data/Tilemap.h"
#include "engine/data/Tileset.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/render/SpriteRenderer.h"

namespace ln {
namespace {

using nlohmann::json;

// Bounds that keep a hostile file from asking for absurd allocations.
constexpr long long kMaxCellsPerLayer = 1ll << 20;  // 1M cells: 2000 x 500
// Two sides at this limit multiply to 2^32, which a long long holds, so the product can be
// compared with kMaxCellsPerLayer without overflow.
constexpr long long kMaxMapSide = 1ll << 16;
// Bounds the recursion of Layer and InfiniteBottom, which both descend one call per nested group.
constexpr int kMaxLayerDepth = 32;
// The largest number a float holds: map numbers become floats.
constexpr double kFloatMax = 3.4028234663852886e38;
// How far from the origin a level reaches, in world units (see PhysicsLimits.h).
constexpr double kWorldExtent = PhysicsLimits::kWorldExtent;
// Angles in degrees (Tiled writes -360 to 360), parallax factors.
constexpr double kMaxRotation = 1e6;
constexpr double kMaxParallax = 1000.0;

// A number written as 3.0 is stored as a floating-point value by the parser and does not count as
// whole here.
bool IsInt(const json& j) { return j.is_number_integer() || j.is_number_unsigned(); }

// References written by a map: {"object": id} (an object-typed property) is the placed object of
// that id; a string is a path below the object being set ("" is the object itself).
class MapContext final : public FieldContext {
public:
    // Keeps references to the id table and the object, so a context must not outlive either; the
    // builder makes it as a local where it is needed.
    MapContext(const std::unordered_map<long long, GameObject*>& ids, GameObject& self) : ids_(ids), self_(self) {}
    // A null result has two meanings: "no object" when err is left alone, a failure when err has
    // been set. The caller has to look at err to tell them apart.
    GameObject* ResolveObject(const json& ref, std::string& err) override {
        if (ref.is_null()) return nullptr;
        // A {"ref": x} wrapper is peeled off and x resolved by the same rules, so {"ref":
        // {"object": 12}} ends at object 12.
        if (ref.is_object() && ref.size() == 1 && ref.contains("ref")) return ResolveObject(ref["ref"], err);
        if (ref.is_object() && ref.size() == 1 && ref.contains("object") && IsInt(ref["object"])) {
            const long long id = ref["object"].get<long long>();
            if (id == 0) return nullptr;  // Tiled's "no object"
            // PlaceObject fills this table while the layers are read, so a lookup finds every
            // object of the map only once the walk is over.
            const auto it = ids_.find(id);
            if (it == ids_.end()) {
                err = "dangling reference to object " + std::to_string(id) + " (no object of that id in the map)";
                return nullptr;
            }
            return it->second;
        }
        if (ref.is_string()) {
            const auto& path = ref.get_ref<const std::string&>();
            if (path.empty() || path == ".") return &self_;
            if (Transform* t = self_.transform().Find(path)) return &t->gameObject();
            err = "dangling reference " + Quote(path) + " (no such object below " + Quote(self_.name) + ")";
            return nullptr;
        }
        err = "expects an object reference (an object property), got " + detail::JsonTypeName(ref);
        return nullptr;
    }

private:
    const std::unordered_map<long long, GameObject*>& ids_;
    GameObject& self_;
};

// A tileset with the first global id it owns: a cell's id less firstGid is the tile's number
// inside the set. The pointer is borrowed from Assets, which shares the tileset between levels.
struct TilesetRef {
    std::uint32_t firstGid = 0;
    const Tileset* tileset = nullptr;
};

// What a layer hands down to what it contains.
struct LayerContext {
    // Null for the layers at the top of the map.
    Transform* parent = nullptr;
    float opacity = 1.0f;
    Vec2 parallax{1, 1};
    int depth = 0;
};

// Properties read by object and tile layers.
struct LayerSettings {
    bool collision = false;
    bool outline = false;
    bool trigger = false;
    float friction = 0.4f;
    std::string tag;
    // -1 means the map names no layer, and the object then keeps the one it was created with.
    int layer = -1;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Tells a written order of 0 from an absent one, for which TileLayer uses the number of tile
    // layers before it.
    bool hasSortingOrder = false;
};

// A property held back for ApplyProperties. The target is a plain pointer, so nothing placed may
// be destroyed before the properties are applied.
struct PendingProperty {
    GameObject* target;
    TiledProperty property;
    std::string label;  // "object 12 'Guard A'"
    bool marker;        // a marker takes plain "tag" and "layer"
};

// Builds one map, once: ids, terrains, bounds and counters gather in the members and are not
// reset, so another map needs another builder. The JSON is held by reference and has to outlive
// the builder.
class MapBuilder {
public:
    MapBuilder(const json& map, const std::string& file) : map_(map), file_(file), display_(Assets::DisplayPath(file)) {}

    // The caller's err is written only on failure; the steps themselves report through err_.
    bool Build(std::string& err) {
        const bool ok = Run();
        if (!ok) err = err_;
        return ok;
    }

private:
    // Returns false so that a step can end with "return Fail(...)". It puts the map's path in
    // front, so messages that already begin with another file's path are stored in err_ directly.
    bool Fail(const std::string& what) {
        err_ = display_ + ": " + what;
        return false;
    }

    // A number from lo to hi (by default, any a float holds: every map number becomes one).
    bool Number(const json& j, const char* key, double def, double& out, const std::string& where, double lo = -kFloatMax,
                double hi = kFloatMax) {
        // The default is not checked against lo and hi; only a written value is.
        if (!j.contains(key)) {
            out = def;
            return true;
        }
        const auto& v = j[key];
        // The finite test has to come before the range test: a NaN compares false with both bounds
        // and would pass it.
        if (!v.is_number() || !std::isfinite(v.get<double>())) return Fail(where + ": \"" + key + "\" must be a number");
        out = v.get<double>();
        if (out < lo || out > hi) return Fail(where + ": \"" + key + "\" must be a number from " + Short(lo) + " to " + Short(hi));
        return true;
    }

    // Six significant digits keep the limits readable in messages: kFloatMax prints as
    // 3.40282e+38.
    static std::string Short(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", v);
        return buf;
    }

    // Map pixels that stay within the world's reach once divided by pixelsPerUnit.
    double PixelReach() const { return kWorldExtent * ppu_; }

    // As with Number, the default skips the range check. Run relies on telling the two cases apart
    // for the tile size, where the default 0 lies below the allowed 1.
    bool Int(const json& j, const char* key, long long def, long long lo, long long hi, long long& out, const std::string& where) {
        if (!j.contains(key)) {
            out = def;
            return true;
        }
        const auto& v = j[key];
        if (!IsInt(v) || v.get<long long>() < lo || v.get<long long>() > hi)
            return Fail(where + ": \"" + key + "\" must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        out = v.get<long long>();
        return true;
    }

    // Strict about the type: 0, 1 or "true" in place of a boolean is an error, not a conversion.
    bool Bool(const json& j, const char* key, bool def, bool& out, const std::string& where) {
        if (!j.contains(key)) {
            out = def;
            return true;
        }
        if (!j[key].is_boolean()) return Fail(where + ": \"" + key + "\" must be true or false");
        out = j[key].get<bool>();
        return true;
    }

    // A null counts as absent. The text is cleared first, so out never keeps what an earlier call
    // put there.
    bool String(const json& j, const char* key, std::string& out, const std::string& where) {
        out.clear();
        if (!j.contains(key) || j[key].is_null()) return true;
        if (!j[key].is_string()) return Fail(where + ": \"" + key + "\" must be a string");
        out = j[key].get<std::string>();
        return true;
    }

    // Changes out only when the value decodes and lies from 0 to 1000000. Layer and collider
    // properties share this check.
    static bool Friction(const json& v, float& out) {
        std::string e;
        float f = 0;
        if (!detail::DecodeFloat32(v, f, e) || f < 0.0f || f > 1e6f) return false;
        out = f;
        return true;
    }

    // Map pixels (y down) to world units (y up), in the map's frame.
    Vec2 World(double px, double py) const {
        // Valid only once Run has set ppu_ and mapHeightPx_. In a map 640 pixels high at 64 pixels
        // per unit, pixel (128, 576) becomes (2, 1).
        return {static_cast<float>(px / ppu_), static_cast<float>((mapHeightPx_ - py) / ppu_)};
    }

    // The first point becomes both corners, so a level that lies far from the origin does not get
    // bounds stretched to (0, 0).
    void Extend(Vec2 p) {
        if (!hasBounds_) {
            boundsMin_ = boundsMax_ = p;
            hasBounds_ = true;
            return;
        }
        boundsMin_ = {std::min(boundsMin_.x, p.x), std::min(boundsMin_.y, p.y)};
        boundsMax_ = {std::max(boundsMax_.x, p.x), std::max(boundsMax_.y, p.y)};
    }
    void ExtendLocal(const Transform& t, Vec2 min, Vec2 max) {
        // All four corners are transformed, since under a rotated transform the extremes may come
        // from any of them.
        for (const Vec2 c : {min, max, Vec2{min.x, max.y}, Vec2{max.x, min.y}}) Extend(t.TransformPoint(c));
    }

    bool Run() {
        if (!map_.is_object()) return Fail("a map must be a JSON object");
        // A map without a "type" is accepted; only a different type is refused.
        if (map_.contains("type") && map_["type"] != "map")
            return Fail("not a Tiled map (\"type\" is " +
                        (map_["type"].is_string() ? Quote(map_["type"].get_ref<const std::string&>()) : detail::JsonTypeName(map_["type"])) +
                        ", expected \"map\")");
        std::string orientation;
        if (!String(map_, "orientation", orientation, "map")) return false;
        // A missing orientation passes as orthogonal. World and the grid code know only square-on
        // rows and columns, so the other kinds have to stop here.
        if (!orientation.empty() && orientation != "orthogonal")
            return Fail("the map is " + orientation + "; only orthogonal maps are supported");
        long long tw = 0, th = 0, w = 0, h = 0;
        if (!Int(map_, "tilewidth", 0, 1, 4096, tw, "map") || !Int(map_, "tileheight", 0, 1, 4096, th, "map")) return false;
        // Int lets an absent key through with the default 0, so absence needs a test of its own; a
        // tile size of 0 would collapse every cell.
        if (!map_.contains("tilewidth") || !map_.contains("tileheight")) return Fail("map: \"tilewidth\" and \"tileheight\" are required");
        if (!Bool(map_, "infinite", false, infinite_, "map")) return false;
        if (!Int(map_, "width", 0, 0, kMaxMapSide, w, "map") || !Int(map_, "height", 0, 0, kMaxMapSide, h, "map")) return false;
        tileWidth_ = static_cast<int>(tw);
        tileHeight_ = static_cast<int>(th);
        mapWidth_ = static_cast<int>(w);
        mapHeight_ = static_cast<int>(h);

        // Comes before the layers, because FindTile searches the sorted list that this step leaves
        // behind.
        if (!ReadTilesets()) return false;

        // Made before any layer, since the map's properties are written into it and layer names
        // used further on are looked up through it.
        GameObject* settingsObject = GameObject::Create("SceneSettings");
        settings_ = settingsObject->AddComponent<SceneSettings>();
        // One tile is one unit wide unless the map's pixelsPerUnit property replaces this in the
        // next step.
        settings_->pixelsPerUnit = static_cast<float>(tileWidth_);
        if (!ReadMapProperties()) return false;
        // From here on the map's layer names are in force, which is why BuildJson saves the
        // earlier ones before the build and puts them back if it fails.
        LevelPhysics::ApplyLayerNames(*settings_);
        ppu_ = settings_->pixelsPerUnit;
        // World turns y over about this height. An infinite map has no fixed height, so the bottom
        // of its lowest chunk takes that place.
        mapHeightPx_ = infinite_ ? InfiniteBottom(map_) : static_cast<double>(mapHeight_) * tileHeight_;

        // A level is played on its objects (the ninja, the camera, the HUD stand on an object
        // layer): a map without one would run as an empty, black scene.
        if (!map_.contains("layers") || !map_["layers"].is_array() || map_["layers"].empty())
            return Fail(map_.contains("layers") && !map_["layers"].is_array() ? "map: \"layers\" must be a list"
                                                                              : "the map has no layers");
        LayerContext root;
        for (const auto& layer : map_["layers"])
            if (!Layer(layer, root)) return false;
        // Layer counts at every nesting level, so an object layer inside a group is enough.
        if (objectLayerCount_ == 0)
            return Fail("the map has no object layer (a level's objects, the ninja and the camera among them, stand on one)");
        // Has to follow the whole layer walk: only now does ids_ hold every placed object.
        if (!ApplyProperties()) return false;

        // Shapes reach further than what PlaceObject recorded, which is only each object's
        // position: a polygon's points may lie far from its object.
        for (Terrain* t : terrains_) {
            Vec2 mn, mx;
            t->geometry.Bounds(mn, mx);
            ExtendLocal(t->transform(), mn, mx);
        }
        // Everything placed, every tile and shape, inside the physics world's reach (a large map
        // at a tiny pixelsPerUnit would not be).
        for (const float c : {boundsMin_.x, boundsMin_.y, boundsMax_.x, boundsMax_.y})
            if (!(std::fabs(c) <= kWorldExtent))
                return Fail("the level reaches " + Short(c) + " units from the origin, beyond the " + Short(kWorldExtent) +
                            " the physics world holds (see pixelsPerUnit and the map's size)");
        settings_->worldBoundsMin = boundsMin_;
        settings_->worldBoundsMax = boundsMax_;
        // Any one of cameraBounds, cameraBoundsMin and cameraBoundsMax in the map keeps the
        // level's own extent from being written over the camera settings.
        if (!cameraBoundsSet_) {
            settings_->cameraBoundsMin = boundsMin_;
            settings_->cameraBoundsMax = boundsMax_;
        }
        // Colliders are attached only after the check of the bounds, so a level that reaches too
        // far fails before its terrain gets any.
        for (Terrain* t : terrains_) LevelPhysics::AttachTerrainColliders(*t);
        LevelPhysics::ApplySceneSettings(*settings_);
        return true;
    }

    // The bottom edge (in map pixels) of the lowest chunk of an infinite map's tile layers. It
    // runs before the layers are read (and their nesting refused), so it stops at the same depth.
    double InfiniteBottom(const json& owner, int depth = 0) const {
        // Starts at 0, so an infinite map whose chunks all end above y 0 gives 0, not a negative
        // height.
        double bottom = 0;
        if (depth > kMaxLayerDepth || !owner.contains("layers") || !owner["layers"].is_array()) return bottom;
        for (const auto& l : owner["layers"]) {
            // Malformed layers and chunks are passed over without an error here; Layer and
            // TileLayer look at them again and report them.
            if (!l.is_object()) continue;
            if (l.contains("layers")) bottom = std::max(bottom, InfiniteBottom(l, depth + 1));
            if (!l.contains("chunks") || !l["chunks"].is_array()) continue;
            for (const auto& c : l["chunks"])
                if (c.is_object() && c.contains("y") && IsInt(c["y"]) && c.contains("height") && IsInt(c["height"])) {
                    // Added as doubles, so extreme integers cannot overflow. With tiles 64 pixels
                    // high, a chunk at y 16 that is 16 cells high has its bottom at (16 + 16) * 64
                    // = 2048.
                    const double y = static_cast<double>(c["y"].get<long long>());
                    const double hh = static_cast<double>(c["height"].get<long long>());
                    if (std::fabs(y) < kMaxMapSide * 4 && hh >= 0 && hh < kMaxMapSide)
                        bottom = std::max(bottom, (y + hh) * tileHeight_);
                }
        }
        return bottom;
    }

    // Leaves tilesets_ sorted by first id, as FindTile needs. A map without the list is accepted;
    // a tile id in one of its layers then fails as unknown.
    bool ReadTilesets() {
        if (!map_.contains("tilesets")) return true;
        if (!map_["tilesets"].is_array()) return Fail("map: \"tilesets\" must be a list");
        std::size_t index = 0;
        for (const auto& t : map_["tilesets"]) {
            // Counted up before use, so messages and the key of an embedded tileset start at 1.
            ++index;
            // The upper limit is the largest id that remains when the flag bits are masked off;
            // anything above it could not be told from a flipped tile.
            if (!t.is_object() || !t.contains("firstgid") || !IsInt(t["firstgid"]) || t["firstgid"].get<long long>() < 1 ||
                t["firstgid"].get<long long>() > static_cast<long long>(~TileData::kFlagMask))
                return Fail("tileset " + std::to_string(index) + ": \"firstgid\" must be a whole number of 1 or more");
            TilesetRef ref;
            ref.firstGid = static_cast<std::uint32_t>(t["firstgid"].get<long long>());
            std::string e;
            if (t.contains("source")) {
                if (!t["source"].is_string()) return Fail("tileset " + std::to_string(index) + ": \"source\" must be a path");
                const std::string source = t["source"].get<std::string>();
                if (!LoadExternalTileset(source, file_, ref.tileset)) return false;
            } else {
                // The key joins the map's path and the position in the list, such as "a.tmj#2" for
                // the second one, which keeps several embedded tilesets of one map apart.
                ref.tileset = Assets::LoadEmbeddedTileset(t, file_ + "#" + std::to_string(index), file_, e);
                if (!ref.tileset) {
                    // Stored as it came, without the map's path that Fail would put in front.
                    err_ = e;
                    return false;
                }
            }
            // With two equal first ids, FindTile's choice between the sets would depend on how the
            // sort happened to leave them.
            for (const TilesetRef& other : tilesets_)
                if (other.firstGid == ref.firstGid)
                    return Fail("two tilesets have \"firstgid\" " + std::to_string(ref.firstGid));
            tilesets_.push_back(ref);
        }
        // FindTile's binary search depends on this order; the file may list the tilesets in any.
        std::sort(tilesets_.begin(), tilesets_.end(), [](const TilesetRef& a, const TilesetRef& b) { return a.firstGid < b.firstGid; });
        return true;
    }

    // An external tileset named by `from` (the map or a template).
    bool LoadExternalTileset(const std::string& source, const std::string& from, const Tileset*& out) {
        // Messages begin with the file that names the tileset, which may be a template, so this
        // method writes err_ itself and does not go through Fail.
        const std::string fromDisplay = Assets::DisplayPath(from);
        if (std::filesystem::path(source).extension() == ".tsx") {
            err_ = fromDisplay + ": tileset " + Quote(source) +
                   " is an XML tileset (.tsx); export it from Tiled as a JSON tileset (.tsj) and point the map at that";
            return false;
        }
        // The reference is resolved against the folder of `from`, so the same source text can mean
        // different files in a map and in a template.
        std::string path, e;
        if (!Assets::ResolveReference(from, source, path, e)) {
            err_ = fromDisplay + ": tileset " + Quote(source) + ": " + e;
            return false;
        }
        // With an error code the test answers false for a path it cannot examine, where the other
        // overload would throw.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            err_ = fromDisplay + ": missing tileset " + Quote(source) + " (" + Assets::DisplayPath(path) + " does not exist)";
            return false;
        }
        out = Assets::LoadTileset(path, e);
        if (!out) {
            err_ = fromDisplay + ": tileset " + Quote(source) + ": " + e;
            return false;
        }
        return true;
    }

    // Takes an id already stripped of its flip flags. With first ids 1 and 101, id 105 belongs to
    // the second set as its tile 4. Null for an id below the first set, a number the set lacks or
    // a tile without a sprite, so callers may use the sprite of any tile they get.
    const Tileset::Tile* FindTile(std::uint32_t gid) const {
        auto it = std::upper_bound(tilesets_.begin(), tilesets_.end(), gid,
                                   [](std::uint32_t g, const TilesetRef& r) { return g < r.firstGid; });
        if (it == tilesets_.begin()) return nullptr;
        --it;  // the tileset with the largest firstgid not above the id
        const Tileset::Tile* tile = it->tileset->Find(static_cast<int>(gid - it->firstGid));
        return tile && tile->sprite ? tile : nullptr;
    }

    bool ReadMapProperties() {
        std::vector<TiledProperty> props;
        std::string e;
        if (!TiledProperties::Parse(map_, props, e)) return Fail("map properties: " + e);
        // The id table is still empty at this point, so a map property cannot refer to a placed
        // object by its id.
        MapContext ctx(ids_, settings_->gameObject());
        // Units first: the other settings do not depend on it, but everything placed later does.
        // Then the layer names, which the collision pairs name (Tiled writes properties sorted by
        // name, and "ignoreCollisions" sorts before "layerNames").
        std::stable_partition(props.begin(), props.end(), [](const TiledProperty& p) { return p.name == "layerNames"; });
        // The second partition decides the front: ignoreCollisions, layerNames, pixelsPerUnit
        // become pixelsPerUnit, layerNames, ignoreCollisions. Both are stable, so the other
        // properties keep their order.
        std::stable_partition(props.begin(), props.end(), [](const TiledProperty& p) { return p.name == "pixelsPerUnit"; });
        for (const auto& p : props) {
            const std::string where = "map property " + Quote(p.name);
            json value;
            // These three reach SetProperty as written. Any other name has to be a field of the
            // settings, whose declared type decides how the value is converted.
            if (p.name == "layerNames" || p.name == "ignoreCollisions" || p.name == "cameraBounds") {
                value = p.value;
            } else {
                // "enabled" is refused like an unknown name, even if the lookup finds a field for
                // it.
                const FieldInfo* f = settings_->GetType().FindField(p.name);
                if (!f || p.name == "enabled")
                    return Fail(where + ": unknown scene setting (see docs/levels.md for the settings a map takes)");
                if (!TiledProperties::ToFieldValue(p, f->typeName, file_, value, e)) return Fail(where + ": " + e);
            }
            if (!settings_->SetProperty(p.name, value, ctx, e)) return Fail(where + ": " + e);
            // Remembered so that Run does not overwrite the camera's bounds with the extent of the
            // level.
            if (p.name == "cameraBounds" || p.name == "cameraBoundsMin" || p.name == "cameraBoundsMax") cameraBoundsSet_ = true;
        }
        // Every pixel measure is divided by this number, so 0 must not get through. The negated
        // comparison refuses a NaN as well.
        if (!(settings_->pixelsPerUnit > 0.0f) || !std::isfinite(settings_->pixelsPerUnit))
            return Fail("map property 'pixelsPerUnit': must be above 0");
        // Sprites and the music clip are looked up while loading, so a misspelt name fails here
        // with the property named.
        for (const auto& name : settings_->backgroundLayers)
            if (!Assets::FindSprite(name)) return Fail("map property 'backgroundLayers': unknown sprite " + Quote(name));
        // An empty list of factors is fine; otherwise there has to be exactly one for each
        // background layer, so three layers take three factors.
        if (!settings_->backgroundParallax.empty() && settings_->backgroundParallax.size() != settings_->backgroundLayers.size())
            return Fail("map property 'backgroundParallax': gives " + std::to_string(settings_->backgroundParallax.size()) +
                        " factors for " + std::to_string(settings_->backgroundLayers.size()) + " background layers");
        if (!settings_->music.empty()) {
            // A value with a '/' is a path under the asset folder, extension included; a bare name
            // is searched for anywhere under audio, as .ogg or .wav.
            const bool found = settings_->music.find('/') != std::string::npos
                                   ? std::filesystem::is_regular_file(Assets::Path(settings_->music))
                                   : Assets::FindFile("audio", settings_->music, {".ogg", ".wav"}).has_value();
            if (!found) return Fail("map property 'music': unknown music clip " + Quote(settings_->music));
        }
        // Read after the properties, so Tiled's own background colour replaces whatever they left
        // in the settings.
        if (map_.contains("backgroundcolor")) {
            std::string c;
            if (!map_["backgroundcolor"].is_string() || !TiledProperties::ColorText(map_["backgroundcolor"].get<std::string>(), c) ||
                !DecodeColor(json(c), settings_->backgroundColor, e))
                return Fail("map: \"backgroundcolor\" must be a colour");
        }
        return true;
    }

    // Shared by both kinds of layer: colliderShape, sortingLayerName and sortingOrder count only
    // with tileLayer set and are otherwise refused as unknown. What the properties do not name
    // keeps its default in s.
    bool ReadLayerSettings(const std::vector<TiledProperty>& props, bool tileLayer, LayerSettings& s, const std::string& where) {
        for (const auto& p : props) {
            // Always gives false, by way of Fail, so "return bad(...)" ends the method with a
            // message naming the property.
            auto bad = [&](const char* expects) { return Fail(where + ": property " + Quote(p.name) + ": expects " + expects); };
            if (p.name == "collision") {
                if (p.type != "bool") return bad("bool");
                s.collision = p.value.get<bool>();
            } else if (p.name == "trigger") {
                if (p.type != "bool") return bad("bool");
                s.trigger = p.value.get<bool>();
            } else if (p.name == "friction") {
                if (!Friction(p.value, s.friction)) return bad("a friction from 0 to 1000000");
            } else if (p.name == "tag") {
                if (p.type != "string" || p.value.get_ref<const std::string&>().empty()) return bad("a tag name");
                s.tag = p.value.get<std::string>();
            } else if (p.name == "layer") {
                // Clamped to -1..32 before narrowing, so a huge number stays out of range:
                // 4294967299 cut to 32 bits would otherwise turn into layer 3.
                s.layer = p.value.is_string() ? settings_->LayerIndex(p.value.get<std::string>())
                          : IsInt(p.value)    ? static_cast<int>(std::clamp<long long>(p.value.get<long long>(), -1, 32))
                                              : -1;
                if (s.layer < 0 || s.layer >= SceneSettings::kLayerCount) return bad("a layer name (see layerNames) or 0..31");
            } else if (tileLayer && p.name == "colliderShape") {
                if (p.type != "string" || (p.value != "boxes" && p.value != "outline")) return bad("\"boxes\" or \"outline\"");
                s.outline = p.value == "outline";
            } else if (tileLayer && p.name == "sortingLayerName") {
                if (p.type != "string") return bad("a sorting layer name");
                s.sortingLayerName = p.value.get<std::string>();
            } else if (tileLayer && p.name == "sortingOrder") {
                if (!IsInt(p.value)) return bad("int");
                // An order beyond a million either way is pulled to the limit and not refused.
                s.sortingOrder = static_cast<int>(std::clamp<long long>(p.value.get<long long>(), -1000000, 1000000));
                s.hasSortingOrder = true;
            } else {
                // An unknown name fails the load, so a misspelt "collision" cannot quietly leave a
                // floor without colliders.
                return Fail(where + ": unknown layer property " + Quote(p.name) +
                            (tileLayer ? " (collision, colliderShape, tag, layer, trigger, friction, sortingLayerName, sortingOrder)"
                                       : " (collision, tag, layer, trigger, friction)"));
            }
        }
        return true;
    }

    // Makes one object per layer and calls itself for the members of a group. Children are placed
    // relative to their layer's object, so the offsets of nested groups add up through the
    // transforms.
    bool Layer(const json& layer, const LayerContext& ctx) {
        if (!layer.is_object()) return Fail("a layer must be a JSON object");
        std::string type, name;
        if (!String(layer, "type", type, "layer") || !String(layer, "name", name, "layer")) return false;
        if (name.empty()) name = "Layer";
        const std::string where = "layer " + Quote(name);
        // Objects can be referred to by a path of names, in which a '/' inside a name could not be
        // told from a separator.
        if (name.find('/') != std::string::npos) return Fail(where + ": a layer name cannot hold '/'");
        // Top layers have depth 0, so 32 levels pass and the 33rd is refused.
        if (ctx.depth >= kMaxLayerDepth) return Fail(where + ": groups nest deeper than " + std::to_string(kMaxLayerDepth));
        double offx = 0, offy = 0, opacity = 1, parx = 1, pary = 1;
        bool visible = true;
        if (!Number(layer, "offsetx", 0, offx, where, -PixelReach(), PixelReach()) ||
            !Number(layer, "offsety", 0, offy, where, -PixelReach(), PixelReach()) || !Number(layer, "opacity", 1, opacity, where) ||
            !Number(layer, "parallaxx", 1, parx, where, -kMaxParallax, kMaxParallax) ||
            !Number(layer, "parallaxy", 1, pary, where, -kMaxParallax, kMaxParallax) || !Bool(layer, "visible", true, visible, where))
            return false;
        std::vector<TiledProperty> props;
        std::string e;
        if (!TiledProperties::Parse(layer, props, e)) return Fail(where + ": " + e);

        LayerContext inner = ctx;
        // Opacity and parallax multiply on the way down: a layer at 0.5 in a group at 0.5 ends up
        // at 0.25. They go into a copy of the context, so layers beside this one are not affected.
        inner.opacity = ctx.opacity * static_cast<float>(std::clamp(opacity, 0.0, 1.0));
        inner.parallax = {ctx.parallax.x * static_cast<float>(parx), ctx.parallax.y * static_cast<float>(pary)};
        inner.depth = ctx.depth + 1;

        // Leaves before an object is made, though the common attributes and properties above have
        // been checked all the same.
        if (type == "imagelayer") return true;  // a tracing picture for the designer; backgrounds are scene settings
        if (type != "tilelayer" && type != "objectgroup" && type != "group")
            return Fail(where + ": unknown layer type " + Quote(type));

        GameObject* go = GameObject::Create(name, ctx.parent);
        // Tiled's offset runs down the screen, hence the minus: 128 pixels down at 64 per unit
        // becomes y -2.
        go->transform().SetLocalPosition(Vec3{static_cast<float>(offx / ppu_), static_cast<float>(-offy / ppu_), 0});
        inner.parent = &go->transform();
        bool ok = true;
        if (type == "group") {
            // Group properties would not be passed on to the members, so they are refused and not
            // ignored.
            if (!props.empty()) return Fail(where + ": a group layer takes no properties");
            if (layer.contains("layers")) {
                if (!layer["layers"].is_array()) return Fail(where + ": \"layers\" must be a list");
                for (const auto& l : layer["layers"])
                    if (!Layer(l, inner)) return false;
            }
        } else if (type == "tilelayer") {
            ok = TileLayer(layer, *go, props, inner, where);
        } else {
            ++objectLayerCount_;
            ok = ObjectLayer(layer, *go, props, inner, where);
        }
        // A hidden layer is built in full and only then switched off, so its contents still count
        // for the bounds and can be referred to.
        if (ok && !visible) go->SetActive(false);
        return ok;
    }

    // Decodes the cells into one row-by-row array, fills a Tilemap from it and marks the solid
    // cells in a grid. With collision on, that grid becomes the boxes or outlines of a Terrain on
    // the same object.
    bool TileLayer(const json& layer, GameObject& go, const std::vector<TiledProperty>& props, const LayerContext& ctx,
                   const std::string& where) {
        LayerSettings s;
        if (!ReadLayerSettings(props, true, s, where)) return false;
        // The cells: one grid (finite maps) or the bounding box of the chunks (infinite maps).
        long long ox = 0, oy = 0, w = 0, h = 0;
        std::vector<std::uint32_t> raw;
        std::string e;
        if (layer.contains("chunks")) {
            const auto& chunks = layer["chunks"];
            if (!chunks.is_array()) return Fail(where + ": \"chunks\" must be a list");
            long long minX = 0, minY = 0, maxX = 0, maxY = 0;
            bool any = false;
            // The first pass checks every chunk and finds the box around them all, which has to be
            // known before the array can be sized.
            for (const auto& c : chunks) {
                long long cx = 0, cy = 0, cw = 0, ch = 0;
                if (!c.is_object()) return Fail(where + ": a chunk must be an object");
                if (!Int(c, "x", 0, -kMaxMapSide * 4, kMaxMapSide * 4, cx, where + " chunk") ||
                    !Int(c, "y", 0, -kMaxMapSide * 4, kMaxMapSide * 4, cy, where + " chunk") ||
                    !Int(c, "width", 0, 1, 1024, cw, where + " chunk") || !Int(c, "height", 0, 1, 1024, ch, where + " chunk"))
                    return false;
                if (!c.contains("width") || !c.contains("height")) return Fail(where + ": a chunk needs \"width\" and \"height\"");
                // The first chunk sets the box; starting from zeros would always draw cell (0, 0)
                // into it.
                if (!any) {
                    minX = cx, minY = cy, maxX = cx + cw, maxY = cy + ch;
                    any = true;
                }
                minX = std::min(minX, cx), minY = std::min(minY, cy);
                // The maxima are exclusive: chunks at x 0 and 16, each 16 wide, give maxX 32 and
                // so a width of 32.
                maxX = std::max(maxX, cx + cw), maxY = std::max(maxY, cy + ch);
            }
            ox = minX, oy = minY, w = maxX - minX, h = maxY - minY;
            // Two small chunks far apart still need the whole box between them, so the box is
            // limited, not the number of cells written.
            if (w * h > kMaxCellsPerLayer)
                return Fail(where + ": the chunks span " + std::to_string(w) + " x " + std::to_string(h) + " cells, more than a level can hold");
            // 0 is the empty cell, so the gaps between chunks stay empty.
            raw.assign(static_cast<std::size_t>(w * h), 0);
            std::vector<std::uint32_t> chunk;
            for (const auto& c : chunks) {
                // An absent x or y reads as 0, just as in the first pass; width and height are
                // known to be there from that pass.
                const long long cx = c.value("x", 0ll), cy = c.value("y", 0ll), cw = c["width"].get<long long>(),
                                ch = c["height"].get<long long>();
                // A chunk's "data" uses the layer's encoding and compression.
                json view = c;
                if (layer.contains("encoding")) view["encoding"] = layer["encoding"];
                if (layer.contains("compression")) view["compression"] = layer["compression"];
                if (!TileData::Decode(view, static_cast<std::size_t>(cw * ch), chunk, e))
                    return Fail(where + ": chunk at " + std::to_string(cx) + ", " + std::to_string(cy) + ": " + e);
                // The box's corner is taken off each position: with ox -16, a chunk at x 0 starts
                // in column 16. Where chunks overlap, the later one in the file wins.
                for (long long y = 0; y < ch; ++y)
                    for (long long x = 0; x < cw; ++x)
                        raw[static_cast<std::size_t>((cy - oy + y) * w + (cx - ox + x))] = chunk[static_cast<std::size_t>(y * cw + x)];
            }
        } else {
            // A layer without a size of its own takes that of the map.
            if (!Int(layer, "width", mapWidth_, 0, kMaxMapSide, w, where) || !Int(layer, "height", mapHeight_, 0, kMaxMapSide, h, where) ||
                !Int(layer, "x", 0, -kMaxMapSide, kMaxMapSide, ox, where) || !Int(layer, "y", 0, -kMaxMapSide, kMaxMapSide, oy, where))
                return false;
            // startx and starty fall back to the x and y just read, which are passed in as the
            // defaults.
            if (infinite_) {
                if (!Int(layer, "startx", ox, -kMaxMapSide * 4, kMaxMapSide * 4, ox, where) ||
                    !Int(layer, "starty", oy, -kMaxMapSide * 4, kMaxMapSide * 4, oy, where))
                    return false;
            }
            if (w * h > kMaxCellsPerLayer)
                return Fail(where + ": " + std::to_string(w) + " x " + std::to_string(h) + " cells is more than a level can hold");
            if (!TileData::Decode(layer, static_cast<std::size_t>(w * h), raw, e)) return Fail(where + ": " + e);
        }

        const Vec2 cell{static_cast<float>(tileWidth_ / ppu_), static_cast<float>(tileHeight_ / ppu_)};
        // The layer's object stands at the top-left corner of its grid, so cells and shapes lie at
        // y 0 and below in its frame.
        const Vec2 origin = World(static_cast<double>(ox) * tileWidth_, static_cast<double>(oy) * tileHeight_);
        // Added to the position, not set, because Layer has already put the layer's offset there.
        go.transform().SetLocalPosition(go.transform().localPosition() + Vec3{origin});

        auto* map = go.AddComponent<Tilemap>();
        map->Resize(static_cast<int>(w), static_cast<int>(h), cell, ppu_);
        map->parallax = ctx.parallax;
        map->sortingLayerName = s.sortingLayerName;
        // Without an order of its own a layer takes the number of tile layers before it, so later
        // layers get higher orders. Layers that do set one are counted too.
        map->sortingOrder = s.hasSortingOrder ? s.sortingOrder : tileLayerCount_;
        ++tileLayerCount_;
        Color tint = Color::white();
        if (layer.contains("tintcolor")) {
            std::string c;
            if (!layer["tintcolor"].is_string() || !TiledProperties::ColorText(layer["tintcolor"].get<std::string>(), c) ||
                !DecodeColor(json(c), tint, e))
                return Fail(where + ": \"tintcolor\" must be a colour");
        }
        // Layer and group opacity are folded into the alpha of the tint, on top of any alpha the
        // tint has itself.
        tint.a *= ctx.opacity;
        map->color = tint;

        TileGrid grid(static_cast<int>(w), static_cast<int>(h));
        // Each distinct id is looked up and added to the tilemap's table once; further cells with
        // that id reuse the index and the solid mark.
        std::unordered_map<std::uint32_t, std::pair<std::uint32_t, bool>> byGid;  // gid -> (table index, solid)
        for (long long y = 0; y < h; ++y)
            for (long long x = 0; x < w; ++x) {
                const std::uint32_t r = raw[static_cast<std::size_t>(y * w + x)];
                // The flip flags are taken off for the lookup, so a tile and its mirror image
                // share one table entry.
                const std::uint32_t gid = TileData::Gid(r);
                if (gid == 0) continue;
                auto it = byGid.find(gid);
                if (it == byGid.end()) {
                    const Tileset::Tile* tile = FindTile(gid);
                    if (!tile)
                        return Fail(where + ": cell " + std::to_string(x) + ", " + std::to_string(y) + ": tile id " +
                                    std::to_string(gid) + " is in no tileset of the map");
                    it = byGid.emplace(gid, std::make_pair(map->AddTile(tile->sprite), tile->solid)).first;
                }
                // The table index and the flip flags are packed into one cell value.
                map->SetCell(static_cast<int>(x), static_cast<int>(y), it->second.first | TileData::Flips(r));
                if (it->second.second) grid.Set(static_cast<int>(x), static_cast<int>(y));
            }
        // A layer without cells has no extent and must not pull its corner into the level's
        // bounds.
        if (w > 0 && h > 0) ExtendLocal(go.transform(), map->localMin(), map->localMax());

        if (!s.tag.empty()) go.SetTag(s.tag);
        if (s.layer >= 0) go.SetLayer(s.layer);
        // Tag and layer above apply to any tile layer; only the terrain depends on the collision
        // property.
        if (!s.collision) return true;
        auto* terrain = go.AddComponent<Terrain>();
        terrain->isTrigger = s.trigger;
        terrain->friction = s.friction;
        if (s.outline) {
            for (const auto& loop : TerrainShapes::TraceOutlines(grid)) {
                TerrainGeometry::Chain chain;
                chain.loop = true;
                // Here y counts up from the bottom edge of the grid: with 10 rows of unit cells, a
                // point at y 10 lies on the top edge at 0 and one at y 0 on the bottom edge at
                // -10.
                for (const GridPoint p : loop) chain.points.push_back({p.x * cell.x, (p.y - static_cast<float>(h)) * cell.y});
                terrain->geometry.chains.push_back(std::move(chain));
            }
        } else {
            // Rectangles count y down from the top: one at (2, 3), 4 wide and 1 high, in unit
            // cells gets the centre (4, -3.5) and the size (4, 1).
            for (const CellRect& r : TerrainShapes::MergeRectangles(grid))
                terrain->geometry.boxes.push_back(
                    {{(r.x + r.w * 0.5f) * cell.x, -(r.y + r.h * 0.5f) * cell.y}, {r.w * cell.x, r.h * cell.y}, 0.0f});
        }
        // Only noted here; Run measures the terrains and attaches their colliders at the end.
        terrains_.push_back(terrain);
        return true;
    }

    // The layer's settings go along to each object, but only an object without a class on a
    // collision layer makes use of them.
    bool ObjectLayer(const json& layer, GameObject& go, const std::vector<TiledProperty>& props, const LayerContext&,
                     const std::string& where) {
        LayerSettings s;
        if (!ReadLayerSettings(props, false, s, where)) return false;
        if (!layer.contains("objects")) return true;
        if (!layer["objects"].is_array()) return Fail(where + ": \"objects\" must be a list");
        for (const auto& o : layer["objects"])
            if (!PlaceObject(o, go, s)) return false;
        return true;
    }

    // An object with its template (if any) applied: the template's members under the instance's,
    // their properties merged by name.
    bool Resolve(const json& o, json& merged, std::vector<TiledProperty>& props, const Tileset*& tplTileset,
                 std::uint32_t& tplFirstGid, std::string& label) {
        std::string e;
        merged = o;
        tplTileset = nullptr;
        tplFirstGid = 0;
        if (o.contains("template")) {
            if (!o["template"].is_string()) return Fail(label + ": \"template\" must be a path");
            const std::string tpl = o["template"].get<std::string>();
            std::string path;
            // The template's path is relative to the map, the file that names it.
            if (!Assets::ResolveReference(file_, tpl, path, e)) return Fail(label + ": template " + Quote(tpl) + ": " + e);
            auto tj = Assets::SharedJson(path, e);
            if (!tj) return Fail(label + ": template " + Quote(tpl) + ": " + e);
            if (!tj->is_object() || !tj->contains("object") || !(*tj)["object"].is_object())
                return Fail(label + ": template " + Quote(tpl) + " has no \"object\"");
            const json& base = (*tj)["object"];
            if (!TiledProperties::Parse(base, props, e)) return Fail(label + ": template " + Quote(tpl) + ": " + e);
            // Starts from the template and lays the instance over it: a 64 x 64 template with an
            // instance width of 128 gives 128 x 64. Properties stay out of this copy, since they
            // are merged by name in props.
            merged = base;
            for (const auto& [k, v] : o.items())
                if (k != "template" && k != "properties") merged[k] = v;
            // The template's tileset matters only when the tile id comes from the template too; an
            // id written in the map is counted in the map's own tilesets.
            if (base.contains("gid") && !o.contains("gid") && tj->contains("tileset")) {
                const json& ts = (*tj)["tileset"];
                if (!ts.is_object() || !ts.contains("firstgid") || !IsInt(ts["firstgid"]) || !ts.contains("source") ||
                    !ts["source"].is_string())
                    return Fail(label + ": template " + Quote(tpl) + ": \"tileset\" needs \"firstgid\" and \"source\"");
                // Resolved from the template's path, since the template and not the map wrote this
                // source.
                if (!LoadExternalTileset(ts["source"].get<std::string>(), path, tplTileset)) return false;
                // Clamped before narrowing, so an oversized number cannot wrap round to a small
                // first id.
                tplFirstGid = static_cast<std::uint32_t>(std::clamp<long long>(ts["firstgid"].get<long long>(), 0, 0x0FFFFFFF));
            }
        }
        std::vector<TiledProperty> own;
        if (!TiledProperties::Parse(o, own, e)) return Fail(label + ": " + e);
        TiledProperties::Merge(props, own);
        std::string name;
        if (!String(merged, "name", name, label)) return false;
        // Added only now because the name may come from the template. The label then reads "object
        // 12 'Guard A'" in every later message.
        if (!name.empty()) label += " " + Quote(name);
        return true;
    }

    // Makes one of three things: an instance of the prefab its class names; without a class, a
    // collider on a collision layer; elsewhere a plain marker, with a sprite if it has a tile. The
    // object is then entered in ids_, and its properties are queued unless Collider has used them.
    bool PlaceObject(const json& o, GameObject& layerObject, const LayerSettings& ls) {
        if (!o.is_object()) return Fail("an object must be a JSON object");
        if (!o.contains("id") || !IsInt(o["id"])) return Fail("an object has no integer \"id\"");
        const long long id = o["id"].get<long long>();
        std::string label = "object " + std::to_string(id);
        json obj;
        std::vector<TiledProperty> props;
        const Tileset* tplTileset = nullptr;
        std::uint32_t tplFirstGid = 0;
        if (!Resolve(o, obj, props, tplTileset, tplFirstGid, label)) return false;
        // References find objects by id, so a second object with the same one would make them
        // ambiguous. Checked after Resolve so that the message can show the name.
        if (ids_.count(id)) return Fail(label + ": another object has the id " + std::to_string(id));

        std::string name, className, typeName;
        double x = 0, y = 0, w = 0, h = 0, rotation = 0;
        bool visible = true, point = false, ellipse = false;
        if (!String(obj, "name", name, label) || !String(obj, "class", className, label) || !String(obj, "type", typeName, label) ||
            !Number(obj, "x", 0, x, label, -PixelReach(), PixelReach()) || !Number(obj, "y", 0, y, label, -PixelReach(), PixelReach()) ||
            !Number(obj, "width", 0, w, label, 0, PixelReach()) || !Number(obj, "height", 0, h, label, 0, PixelReach()) ||
            !Number(obj, "rotation", 0, rotation, label, -kMaxRotation, kMaxRotation) ||
            !Bool(obj, "visible", true, visible, label) || !Bool(obj, "point", false, point, label) ||
            !Bool(obj, "ellipse", false, ellipse, label))
            return false;
        if (name.find('/') != std::string::npos) return Fail(label + ": an object name cannot hold '/'");
        if (className.empty()) className = typeName;  // "type" is the older name of "class"

        // A tile object: its id (with flip flags) names a tile of the map's tilesets, or of its
        // template's tileset.
        const Tileset::Tile* tile = nullptr;
        std::uint32_t flips = 0;
        if (obj.contains("gid")) {
            // The whole 32-bit range is allowed, because the flip flags are part of the number.
            if (!IsInt(obj["gid"]) || obj["gid"].get<long long>() < 0 || obj["gid"].get<long long>() > 0xFFFFFFFFll)
                return Fail(label + ": \"gid\" must be a tile id");
            const auto rawGid = static_cast<std::uint32_t>(obj["gid"].get<long long>());
            const std::uint32_t gid = TileData::Gid(rawGid);
            flips = TileData::Flips(rawGid);
            if (tplTileset) {
                // Compared first because the subtraction is unsigned: an id below the template's
                // first id would wrap to a huge number.
                const Tileset::Tile* t = gid >= tplFirstGid ? tplTileset->Find(static_cast<int>(gid - tplFirstGid)) : nullptr;
                tile = t && t->sprite ? t : nullptr;
            } else {
                tile = FindTile(gid);
            }
            // Id 0 means no tile, and the object goes on as if it had no gid.
            if (gid != 0 && !tile) return Fail(label + ": tile id " + std::to_string(gid) + " is in no tileset of the map");
        }
        const bool polygon = obj.contains("polygon"), polyline = obj.contains("polyline");

        // Where it stands: Tiled turns an object (clockwise) about its x, y, which is the top-left
        // corner of a rectangle or ellipse and the bottom-left corner of a tile object. The world
        // position is the centre of a rectangle or ellipse, the bottom centre of a tile object, and
        // x, y itself for points, polygons, polylines and texts.
        const float angle = static_cast<float>(-rotation);
        Vec2 anchor{};
        if (tile) anchor = {static_cast<float>(w / 2 / ppu_), 0};
        else if (!point && !polygon && !polyline && !obj.contains("text"))
            anchor = {static_cast<float>(w / 2 / ppu_), static_cast<float>(-h / 2 / ppu_)};
        const float rad = angle * Mathf::Deg2Rad;
        // The anchor turns with the object: a 128 x 64 rectangle at 64 pixels per unit has the
        // anchor (1, -0.5), and a quarter turn clockwise makes it (-0.5, -1). Added to the corner,
        // that gives the centre.
        const Vec2 turned{anchor.x * std::cos(rad) - anchor.y * std::sin(rad), anchor.x * std::sin(rad) + anchor.y * std::cos(rad)};
        const Vec2 position = World(x, y) + turned;

        GameObject* go = nullptr;
        bool marker = false;
        if (!className.empty()) {
            std::string e;
            go = Prefabs::Instantiate(className, &layerObject.transform(), &e);
            if (!go) return Fail(label + ": " + e);
            // An unnamed object keeps the name the prefab gave it.
            if (!name.empty()) go->name = name;
        } else if (ls.collision) {
            go = GameObject::Create(name.empty() ? "Collider " + std::to_string(id) : name, &layerObject.transform());
            // Uses up the layer's settings and the object's properties itself, so nothing is
            // queued for this object further down.
            if (!Collider(obj, *go, ls, props, tile, w, h, point, ellipse, label)) return false;
        } else {
            go = GameObject::Create(name.empty() ? "Object " + std::to_string(id) : name, &layerObject.transform());
            marker = true;
            if (tile) {
                auto* sr = go->AddComponent<SpriteRenderer>();
                sr->sprite = tile->sprite;
                // A marker is mirrored in its renderer, a prefab by the negative scale set below;
                // doing both would cancel out.
                sr->flipX = (flips & TileData::kFlipHorizontal) != 0;
                sr->flipY = (flips & TileData::kFlipVertical) != 0;
            }
        }
        Transform& t = go->transform();
        // x and y are relative to the layer's object, and z stays as the prefab set it.
        t.SetLocalPosition(Vec3{position.x, position.y, t.localPosition().z});
        t.SetLocalRotation(angle);
        // A collider has its size in its shapes already; scaling the object too would apply it
        // twice.
        if (tile && !(ls.collision && className.empty())) {
            // A tile object drawn larger or smaller than its tile scales the object; a flipped one
            // mirrors it (how a placed soldier faces left).
            const Sprite& sp = *tile->sprite;
            Vec3 sc = t.localScale();
            // Without a written size the scale is left alone. A sprite 64 pixels wide at 64 per
            // unit, on an object 128 pixels wide in a map of 64 per unit, doubles the scale the
            // prefab came with.
            if (w > 0 && h > 0) {
                sc.x *= static_cast<float>((w / ppu_) / (sp.rect.w / sp.pixelsPerUnit));
                sc.y *= static_cast<float>((h / ppu_) / (sp.rect.h / sp.pixelsPerUnit));
            }
            if (!className.empty()) {
                if (flips & TileData::kFlipHorizontal) sc.x = -sc.x;
                if (flips & TileData::kFlipVertical) sc.y = -sc.y;
            }
            t.SetLocalScale(sc);
        }
        if (!visible) go->SetActive(false);
        Extend(t.position());
        // Entered even when hidden, so a reference to an inactive object still resolves.
        ids_.emplace(id, go);
        if (!(ls.collision && className.empty()))
            for (auto& p : props) pending_.push_back({go, std::move(p), label, marker});
        return true;
    }

    // Writes the shapes in the object's own frame, in world units. PlaceObject sets the position
    // and rotation only afterwards, so the shapes must lie around the point it chooses: the
    // centre, the bottom centre of a tile object or the first corner of a drawn line.
    bool Collider(const json& obj, GameObject& go, const LayerSettings& ls, const std::vector<TiledProperty>& props,
                  const Tileset::Tile* tile, double w, double h, bool point, bool ellipse, const std::string& label) {
        auto* terrain = go.AddComponent<Terrain>();
        // The layer's settings come first; the object's own properties in the loop below override
        // them.
        terrain->isTrigger = ls.trigger;
        terrain->friction = ls.friction;
        if (!ls.tag.empty()) go.SetTag(ls.tag);
        if (ls.layer >= 0) go.SetLayer(ls.layer);
        for (const auto& p : props) {
            auto bad = [&](const char* expects) { return Fail(label + ": property " + Quote(p.name) + ": expects " + expects); };
            if (p.name == "tag") {
                if (p.type != "string" || p.value.get_ref<const std::string&>().empty()) return bad("a tag name");
                go.SetTag(p.value.get<std::string>());
            } else if (p.name == "layer") {
                // Clamped before narrowing for the same reason as in ReadLayerSettings.
                const int layer = p.value.is_string() ? settings_->LayerIndex(p.value.get<std::string>())
                                  : IsInt(p.value)    ? static_cast<int>(std::clamp<long long>(p.value.get<long long>(), -1, 32))
                                                      : -1;
                if (layer < 0 || layer >= SceneSettings::kLayerCount) return bad("a layer name or 0..31");
                go.SetLayer(layer);
            } else if (p.name == "trigger") {
                if (p.type != "bool") return bad("bool");
                terrain->isTrigger = p.value.get<bool>();
            } else if (p.name == "friction") {
                if (!Friction(p.value, terrain->friction)) return bad("a friction from 0 to 1000000");
            } else {
                return Fail(label + ": unknown collider property " + Quote(p.name) + " (tag, layer, trigger, friction)");
            }
        }
        const float ww = static_cast<float>(w / ppu_), hh = static_cast<float>(h / ppu_);
        TerrainGeometry& g = terrain->geometry;
        std::string e;
        // Reads a list of points into units with y turned up: {64, 128} at 64 pixels per unit
        // becomes (1, -2). The key has to exist, as both callers check, because indexing a const
        // json by a missing key is undefined.
        auto points = [&](const char* key, std::vector<Vec2>& out) {
            const auto& list = obj[key];
            if (!list.is_array()) return Fail(label + ": \"" + key + "\" must be a list of points");
            for (const auto& p : list) {
                if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() || !p["y"].is_number())
                    return Fail(label + ": a point of \"" + key + "\" needs \"x\" and \"y\"");
                double px = 0, py = 0;
                if (!Number(p, "x", 0, px, label + ": a point of \"" + key + "\"", -PixelReach(), PixelReach()) ||
                    !Number(p, "y", 0, py, label + ": a point of \"" + key + "\"", -PixelReach(), PixelReach()))
                    return false;
                out.push_back({static_cast<float>(p["x"].get<double>() / ppu_), static_cast<float>(-p["y"].get<double>() / ppu_)});
            }
            return true;
        };
        // Polygons and polylines are tried first: they carry their own points, and Tiled writes
        // them with width and height 0, which the size test further down would refuse.
        if (obj.contains("polygon")) {
            std::vector<Vec2> pts;
            if (!points("polygon", pts)) return false;
            if (!PolygonSplitter::Split(pts, g.polygons, e)) return Fail(label + ": the polygon " + e);
        } else if (obj.contains("polyline")) {
            std::vector<Vec2> pts;
            TerrainGeometry::Chain chain;
            if (!points("polyline", pts)) return false;
            if (!PolygonSplitter::CleanChain(pts, chain.points, e)) return Fail(label + ": the polyline " + e);
            g.chains.push_back(std::move(chain));
        } else if (point || obj.contains("text")) {
            return Fail(label + ": a point or text on a collision layer has no shape; draw a rectangle, ellipse or polygon");
        } else if (ww < PolygonSplitter::kMinEdge || hh < PolygonSplitter::kMinEdge) {
            // Anything left takes its shape from its width and height, and a side shorter than
            // kMinEdge is refused.
            return Fail(label + ": a collider needs a width and a height");
        } else if (tile) {
            // A tile object stands on its bottom centre, so the box is raised by half its height;
            // the other shapes are centred on the object.
            g.boxes.push_back({{0, hh / 2}, {ww, hh}, 0});
        } else if (ellipse) {
            // Sides within 0.001 units of each other count as equal, and the ellipse becomes a
            // true circle.
            if (std::fabs(ww - hh) < 1e-3f) {
                g.circles.push_back({{0, 0}, ww / 2});
            } else {
                // Box2D has no ellipse: the convex octagon through its extremes and diagonals.
                std::vector<Vec2> pts;
                for (int i = 0; i < PolygonSplitter::kMaxVertices; ++i) {
                    // Vertices go counter-clockwise from the right-hand extreme: an ellipse of 4 x
                    // 2 units starts at (2, 0).
                    const float a = Mathf::PI * 2 * static_cast<float>(i) / PolygonSplitter::kMaxVertices;
                    pts.push_back({ww / 2 * std::cos(a), hh / 2 * std::sin(a)});
                }
                if (!PolygonSplitter::Split(pts, g.polygons, e)) return Fail(label + ": the ellipse " + e);
            }
        } else {
            g.boxes.push_back({{0, 0}, {ww, hh}, 0});
        }
        // Reached only when the shape was accepted, so the list holds no half-read terrain.
        terrains_.push_back(terrain);
        return true;
    }

    // Works through the queue in the order the objects were placed and stops at the first failure,
    // which fails the whole load.
    bool ApplyProperties() {
        for (const PendingProperty& p : pending_) {
            std::string e;
            const std::string where = p.label + ": property " + Quote(p.property.name);
            std::string address = p.property.name;
            // A marker's plain "tag" is looked up as "GameObject.tag". For a prefab instance the
            // name goes to FindField just as it was written.
            if (p.marker && (address == "tag" || address == "layer")) address = "GameObject." + address;
            Prefabs::FieldTarget target;
            if (!Prefabs::FindField(*p.target, address, target, e)) return Fail(where + ": " + e);
            json value;
            if (!TiledProperties::ToFieldValue(p.property, target.typeName, file_, value, e)) return Fail(where + ": " + e);
            // A property of type object fits only a field declared as Ref<...>, whatever the
            // conversion above made of its value.
            if (p.property.type == "object" && !target.typeName.starts_with("Ref<"))
                return Fail(where + ": an object reference cannot set a field of type " + target.typeName);
            // One context per property, because a reference written as a path starts from the
            // object being set.
            MapContext ctx(ids_, *p.target);
            if (!Prefabs::SetField(target, value, ctx, e)) return Fail(where + ": " + e);
        }
        return true;
    }

    const json& map_;
    std::string file_;
    std::string display_;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    bool infinite_ = false;
    // Pixels per world unit. Run takes it from the settings before reading any layer; until then
    // the starting value has no say in the result.
    double ppu_ = 64;
    double mapHeightPx_ = 0;
    // In ascending order of first id once ReadTilesets is done.
    std::vector<TilesetRef> tilesets_;
    SceneSettings* settings_ = nullptr;
    // Placed objects only: the objects made for layers and for the scene settings are not entered.
    std::unordered_map<long long, GameObject*> ids_;
    std::vector<PendingProperty> pending_;
    // Terrains of tile layers and of single colliders alike, for the bounds and for attaching
    // colliders at the end of Run.
    std::vector<Terrain*> terrains_;
    int tileLayerCount_ = 0;
    int objectLayerCount_ = 0;
    // False until the first Extend, which sets both corners below from its point.
    bool hasBounds_ = false;
    Vec2 boundsMin_{};
    Vec2 boundsMax_{};
    bool cameraBoundsSet_ = false;
    std::string err_;
};

}  // namespace

// Begins and ends construction around the whole build. Success and failure share one way out,
// since an early return would leave construction open.
bool LevelLoader::BuildJson(const Json& map, const std::string& mapFile, std::string& err) {
    Engine& engine = Engine::Get();
    // Nothing wakes before every object is placed and every field set.
    engine.BeginConstruction();
    Scene& scene = engine.targetScene();
    // Roots from this index on belong to this build; those before it were in the scene already and
    // survive a failure.
    const std::size_t rootsBefore = scene.roots().size();
    // Taken before the build because Run applies the map's own names part of the way through, and
    // most errors can only come after that.
    const LevelPhysics::LayerNames layerNames = LevelPhysics::SaveLayerNames();
    MapBuilder b(map, mapFile);
    const bool ok = b.Build(err);
    if (!ok) {
        LevelPhysics::RestoreLayerNames(layerNames);
        // Take down what was built (none of it has woken), so a failed load leaves nothing.
        const std::vector<GameObject*> roots(scene.roots().begin() + static_cast<std::ptrdiff_t>(std::min(rootsBefore, scene.roots().size())),
                                             scene.roots().end());
        // Goes over a copy of the list, as destroying a root may change the scene's own. It comes
        // before EndConstruction, so what is taken down has no chance to wake.
        for (GameObject* r : roots) engine.DestroyNow(*r);
    }
    engine.EndConstruction();
    return ok;
}

// The local pointer keeps the shared JSON alive while the builder refers to it. If the file cannot
// be read or parsed, nothing in the scene is touched.
bool LevelLoader::Build(const std::string& mapFile, std::string& err) {
    auto map = Assets::SharedJson(mapFile, err);
    if (!map) return false;
    return BuildJson(*map, mapFile, err);
}

// Lets the scene manager load levels by name: the lookup runs at once and gives back a builder
// that does the loading when called. An empty builder means that no level has that name.
void LevelLoader::RegisterSceneProvider() {
    SceneManager::SetProvider([](std::string_view name, std::string& canonical) -> SceneBuilder {
        const auto path = Assets::FindScene(name, &canonical);
        if (!path) return {};
        // The path is copied into the closure, since the builder is called after this function's
        // locals are gone. The scene argument goes unused because BuildJson asks the engine for
        // its target scene.
        return [file = *path](Scene&, std::string& err) { return LevelLoader::Build(file, err); };
    });
}

}  // namespace ln
