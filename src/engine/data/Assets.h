// The asset database: finds files by name under the asset folder, and loads sprite atlases once
// and shares them. The folder is set by the application (--assets, the folder beside the program,
// or the source tree's assets/ in development and tests).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace ln {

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

    // Sprites from every atlas under root/sprites/, loaded on first use.
    static const Sprite* FindSprite(std::string_view name);
    static const SpriteAtlas* FindAtlas(std::string_view name);
    // Loads (or reloads) the atlases; errors name the atlas file. Returns the number of sprites.
    static std::size_t LoadAtlases(std::vector<std::string>* errors = nullptr);
    // Forgets every loaded asset (tests; a changed root).
    static void Clear();
};

}  // namespace ln
