// A Tiled tileset as the engine sees it: the tiles of one image grid (or a collection of single
// images), each a sprite, with the few tile properties the level loader reads. Tilesets belong to
// the asset database and live for the whole run, like sprites.
#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace ln {

struct Tileset {
    struct Tile {
        const Sprite* sprite = nullptr;  // null for an id that has no image (gaps in a collection)
        // Terrain: a tile with the bool property "solid" set to false never becomes a collider,
        // even on a collision layer (grass tufts, flowers).
        bool solid = true;
    };

    std::string name;
    std::string file;  // as shown in messages
    int tileWidth = 0;  // pixels
    int tileHeight = 0;
    int columns = 0;
    int tileCount = 0;
    std::vector<Tile> tiles;  // by local tile id

    const Tile* Find(int localId) const {
        return localId >= 0 && localId < static_cast<int>(tiles.size()) ? &tiles[static_cast<std::size_t>(localId)] : nullptr;
    }

    // Reads a tileset description ("type": "tileset"). Image paths are resolved against `file`
    // and must stay inside the asset folder. A tile's sprite is named by its string property
    // "name", else "<tileset>_<id>". False with err (naming the file) on a malformed tileset.
    bool Parse(const nlohmann::json& j, const std::string& file, std::string& err);

    // Storage of the sprites and atlases (stable addresses).
    std::deque<Sprite> sprites;
    std::deque<SpriteAtlas> atlases;
};

}  // namespace ln
