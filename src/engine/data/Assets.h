// The asset database: finds files by name under the asset folder, and loads sprite atlases, Tiled
// tilesets, prefab and other JSON files once and shares them. The folder is set by the application
// (--assets, the folder beside the program, or the source tree's assets/ in development and tests).
//
// Paths written inside asset files (a map naming its tileset, a template, a file property) are
// resolved against the file that names them and must stay inside the asset folder: a level file
// can never make the game read anything else.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace ln {

struct Tileset;

// A name or path as the data loaders' error messages show it: in single quotes.
inline std::string Quote(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q.push_back('\'');
    q.append(s);
    q.push_back('\'');
    return q;
}

class Assets {
public:
    static void SetRoot(std::string folder);
    static const std::string& root();
    // root + "/" + relative.
    static std::string Path(std::string_view relative);

    // A file named `stem` with one of the extensions, anywhere under root/folder (first found in
    // sorted order). Used for audio clips ("jump_1" -> audio/sfx/jump_1.wav), controllers, fonts.
    static std::optional<std::string> FindFile(std::string_view folder, std::string_view stem,
                                               const std::vector<std::string>& extensions);

    // Parses a JSON file under root. False with err naming the file (and line/column) on failure.
    static bool LoadJson(std::string_view relative, nlohmann::json& out, std::string& err);
    // The same, parsed once and shared (failures are remembered too). Null with err on failure.
    static std::shared_ptr<const nlohmann::json> SharedJson(std::string_view relative, std::string& err);

    // A level by name: scenes/**/<name>.tmj, matched without regard to case ("truc1" finds
    // Truc1.tmj). canonicalName receives the file stem, the scene's own name.
    static std::optional<std::string> FindScene(std::string_view name, std::string* canonicalName = nullptr);
    // A prefab by name (exact case): prefabs/**/<name>.json, parsed once and shared. Null with err
    // ("unknown prefab 'X'" or the file's parse error); path receives the file's path.
    static std::shared_ptr<const nlohmann::json> FindPrefab(std::string_view name, std::string& err,
                                                            std::string* path = nullptr);

    // Resolves `reference`, written inside the asset file `fromFile`, relative to that file's
    // folder. False with err when it is absolute or leads outside the asset folder.
    static bool ResolveReference(std::string_view fromFile, std::string_view reference, std::string& out,
                                 std::string& err);
    // A path as shown in messages: relative to the asset folder when inside it.
    static std::string DisplayPath(std::string_view path);

    // A Tiled JSON tileset (.tsj) loaded once; its tiles become sprites (named by each tile's
    // string property "name" when it has one). Null with err naming the file on failure.
    static const Tileset* LoadTileset(std::string_view path, std::string& err);
    // A tileset written inside a map; `key` identifies it (map file and index) for sharing.
    static const Tileset* LoadEmbeddedTileset(const nlohmann::json& j, const std::string& key,
                                              const std::string& mapFile, std::string& err);

    // Sprites from every atlas under root/sprites/ and the named tiles of every tileset under
    // root/scenes/, loaded on first use.
    static const Sprite* FindSprite(std::string_view name);
    static const SpriteAtlas* FindAtlas(std::string_view name);
    // Loads (or reloads) the atlases; errors name the atlas file. Returns the number of sprites.
    static std::size_t LoadAtlases(std::vector<std::string>* errors = nullptr);
    // Forgets every loaded asset (tests; a changed root; a new engine in the same process). The
    // sprites and atlases are freed: call it with no scene running that still shows them.
    static void Clear();
    // Changes each time Clear (or SetRoot) frees the sprites: caches elsewhere that keep pointers
    // to sprites (the animator controllers' clips) compare it and load again when it moved on.
    static std::uint64_t generation();
};

}  // namespace ln
