/*
 * Turns a tileset's JSON into sprites, atlases and a tile table indexed by local id. Parse checks
 * the header numbers first, then takes one of two paths: a single image cut into a grid, or a list
 * of tiles that each name their own picture. Tiles point into the sprites deque and sprites into
 * the atlases deque, which works because appending to a deque does not move its elements. Parse
 * expects a fresh Tileset, and after a failure the object may be partly filled.
 */
#include "engine/data/Tileset.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/data/Assets.h"

namespace ln {
namespace {

// Bounds that keep a hostile file from asking for absurd allocations.
constexpr int kMaxTiles = 1 << 16;
// Pixels per tile side. A picture in a collection may be four times as large, 16384.
constexpr int kMaxTileSize = 4096;

// An optional member that is absent leaves out as it was, so the caller's default stands. When err
// is set, the caller adds the file name.
bool IntMember(const nlohmann::json& j, const char* key, int& out, bool required, std::string& err) {
    if (!j.contains(key)) {
        if (required) err = std::string("\"") + key + "\" is missing";
        return !required;
    }
    const auto& v = j[key];
    // The type test comes first, since get would throw on text. A number written as 2.0 is refused
    // too, as JSON reads it as a float.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > (1ll << 30)) {
        err = std::string("\"") + key + "\" must be a whole number of 0 or more";
        return false;
    }
    out = static_cast<int>(v.get<long long>());
    return true;
}

// A tile's string property "name" and bool property "solid".
bool ReadTileProperties(const nlohmann::json& tile, std::string& name, bool& solid, std::string& err) {
    // Without properties, name and solid keep the values the caller gave them.
    if (!tile.contains("properties")) return true;
    const auto& props = tile["properties"];
    if (!props.is_array()) {
        err = "\"properties\" must be a list";
        return false;
    }
    for (const auto& p : props) {
        // These tests let the code below read both members without checking again.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) {
            err = "a property needs \"name\" and \"value\"";
            return false;
        }
        const auto& key = p["name"].get_ref<const std::string&>();
        const auto& v = p["value"];
        // Other property names are skipped, and if a name appears twice the last one wins.
        if (key == "name") {
            if (!v.is_string()) {
                err = "property 'name' must be a string";
                return false;
            }
            name = v.get<std::string>();
        } else if (key == "solid") {
            if (!v.is_boolean()) {
                err = "property 'solid' must be a bool";
                return false;
            }
            solid = v.get<bool>();
        }
    }
    return true;
}

}  // namespace

bool Tileset::Parse(const nlohmann::json& j, const std::string& fileName, std::string& err) {
    // Set before anything can fail, because the fail helper puts it in each message.
    file = fileName;
    auto fail = [&](const std::string& what) {
        err = Assets::DisplayPath(file) + ": " + what;
        return false;
    };
    if (!j.is_object()) return fail("a tileset must be a JSON object");
    // A missing type is accepted; a different one is not.
    if (j.contains("type") && j["type"] != "tileset") return fail("not a tileset (\"type\" is not \"tileset\")");
    // Without a name, the file name minus its extension is used: "forest.json" gives "forest".
    name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                       : std::filesystem::path(file).stem().string();
    std::string e;
    int margin = 0, spacing = 0, imageWidth = 0, imageHeight = 0;
    if (!IntMember(j, "tilewidth", tileWidth, true, e) || !IntMember(j, "tileheight", tileHeight, true, e) ||
        !IntMember(j, "tilecount", tileCount, false, e) || !IntMember(j, "columns", columns, false, e) ||
        !IntMember(j, "margin", margin, false, e) || !IntMember(j, "spacing", spacing, false, e) ||
        !IntMember(j, "imagewidth", imageWidth, false, e) || !IntMember(j, "imageheight", imageHeight, false, e))
        return fail(e);
    if (tileWidth <= 0 || tileHeight <= 0 || tileWidth > kMaxTileSize || tileHeight > kMaxTileSize)
        return fail("tile size must be 1.." + std::to_string(kMaxTileSize) + " pixels");
    // Refused before the table is resized, so the count in the file cannot demand a huge
    // allocation.
    if (tileCount > kMaxTiles) return fail("more than " + std::to_string(kMaxTiles) + " tiles");

    const nlohmann::json* tileList = nullptr;
    if (j.contains("tiles")) {
        if (!j["tiles"].is_array()) return fail("\"tiles\" must be a list");
        tileList = &j["tiles"];
    }

    if (j.contains("image")) {
        // One image cut into a grid of tiles.
        if (!j["image"].is_string()) return fail("\"image\" must be a path");
        std::string imagePath;
        if (!Assets::ResolveReference(file, j["image"].get<std::string>(), imagePath, e)) return fail("image: " + e);
        std::error_code ec;
        // The error_code form reports a file system error as "not a file" instead of throwing.
        if (!std::filesystem::is_regular_file(imagePath, ec))
            return fail("image '" + j["image"].get<std::string>() + "' not found");
        // The columns count is a divisor when ids are turned into grid positions.
        if (columns <= 0) return fail("\"columns\" must be above 0 for an image tileset");
        if (tileCount <= 0) return fail("\"tilecount\" must be above 0");
        SpriteAtlas& atlas = atlases.emplace_back();
        atlas.name = name;
        atlas.imagePath = imagePath;
        // One tile width is one unit, so a 16 pixel tile is 1 unit wide.
        atlas.pixelsPerUnit = static_cast<float>(tileWidth);
        tiles.resize(static_cast<std::size_t>(tileCount));
        // Adds one sprite per id in order, so a sprite's place in the deque equals its tile id.
        // The renaming below relies on that.
        for (int id = 0; id < tileCount; ++id) {
            Sprite& s = sprites.emplace_back();
            s.atlas = &atlas;
            s.name = name + "_" + std::to_string(id);
            // Ids run along rows. With margin 1, spacing 2, 16 pixel tiles and 8 columns, id 10 is
            // column 2, row 1, at x = 1 + 2 * 18 = 37, y = 1 + 18 = 19.
            s.rect = {margin + (id % columns) * (tileWidth + spacing), margin + (id / columns) * (tileHeight + spacing),
                      tileWidth, tileHeight};
            s.pivot = {0.5f, 0.0f};
            s.pixelsPerUnit = static_cast<float>(tileWidth);
            // The image size is optional here; a side given as 0 or left out is not checked.
            if ((imageWidth > 0 && s.rect.x + s.rect.w > imageWidth) || (imageHeight > 0 && s.rect.y + s.rect.h > imageHeight))
                return fail("tile " + std::to_string(id) + " lies outside the image");
            tiles[static_cast<std::size_t>(id)].sprite = &s;
        }
        // The list is optional for a grid and just refines tiles that already exist; unlisted ones
        // stay solid with their default names.
        if (tileList)
            for (const auto& t : *tileList) {
                if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer())
                    return fail("a tile needs an integer \"id\"");
                const long long id = t["id"].get<long long>();
                if (id < 0 || id >= tileCount) return fail("tile id " + std::to_string(id) + " is beyond \"tilecount\"");
                std::string tileName;
                bool solid = true;
                if (!ReadTileProperties(t, tileName, solid, e)) return fail("tile " + std::to_string(id) + ": " + e);
                Tile& tile = tiles[static_cast<std::size_t>(id)];
                tile.solid = solid;
                if (!tileName.empty()) sprites[static_cast<std::size_t>(id)].name = tileName;
            }
        return true;
    }

    // A collection of images: each tile names its own picture.
    if (!tileList) return fail("a tileset needs \"image\" or \"tiles\"");
    for (const auto& t : *tileList) {
        if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer())
            return fail("a tile needs an integer \"id\"");
        const long long id = t["id"].get<long long>();
        // The id sets the table's size below, so it is bounded before the resize.
        if (id < 0 || id >= kMaxTiles) return fail("tile id " + std::to_string(id) + " is out of range");
        const std::string label = "tile " + std::to_string(id) + ": ";
        // Ids may have gaps: with ids 0 and 5 the table gets 6 entries, and 1 to 4 keep a null
        // sprite.
        if (static_cast<std::size_t>(id) >= tiles.size()) tiles.resize(static_cast<std::size_t>(id) + 1);
        std::string tileName;
        bool solid = true;
        if (!ReadTileProperties(t, tileName, solid, e)) return fail(label + e);
        tiles[static_cast<std::size_t>(id)].solid = solid;
        // A tile without a picture keeps its solid flag but has no sprite.
        if (!t.contains("image")) continue;
        if (!t["image"].is_string()) return fail(label + "\"image\" must be a path");
        std::string imagePath;
        if (!Assets::ResolveReference(file, t["image"].get<std::string>(), imagePath, e)) return fail(label + e);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(imagePath, ec))
            return fail(label + "image '" + t["image"].get<std::string>() + "' not found");
        int w = 0, h = 0;
        // Required here, unlike in the grid, because these numbers become the sprite's rect.
        if (!IntMember(t, "imagewidth", w, true, e) || !IntMember(t, "imageheight", h, true, e)) return fail(label + e);
        if (w <= 0 || h <= 0 || w > kMaxTileSize * 4 || h > kMaxTileSize * 4) return fail(label + "bad image size");
        SpriteAtlas& atlas = atlases.emplace_back();
        atlas.name = name + "_" + std::to_string(id);
        atlas.imagePath = imagePath;
        atlas.pixelsPerUnit = static_cast<float>(tileWidth);
        // Sprites are added in list order here, so their place in the deque need not match the
        // tile id; go through tiles instead.
        Sprite& s = sprites.emplace_back();
        s.atlas = &atlas;
        s.name = tileName.empty() ? atlas.name : tileName;
        s.rect = {0, 0, w, h};
        s.pivot = {0.5f, 0.0f};
        s.pixelsPerUnit = static_cast<float>(tileWidth);
        tiles[static_cast<std::size_t>(id)].sprite = &s;
    }
    // A count given in the file is kept, and with gaps it can be smaller than the table. Find goes
    // by the table's size.
    if (tileCount == 0) tileCount = static_cast<int>(tiles.size());
    return true;
}

}  // namespace ln
