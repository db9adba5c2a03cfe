#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ln {
namespace {

namespace fs = std::filesystem;

struct Database {
    std::string root = LN_SOURCE_ASSETS;
    bool atlasesLoaded = false;
    std::vector<std::unique_ptr<SpriteAtlas>> atlases;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::string, std::less<>> fileCache;  // "folder|stem" -> path
};

Database& db() {
    static Database d;
    return d;
}

bool ReadNumber(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Loads one atlas descriptor; appends readable errors that name the file and the sprite.
void LoadAtlas(const fs::path& jsonPath, std::vector<std::string>& errors) {
    nlohmann::json j;
    std::string err;
    const std::string rel = fs::relative(jsonPath, db().root).generic_string();
    if (!Assets::LoadJson(rel, j, err)) {
        errors.push_back(err);
        return;
    }
    const std::string file = jsonPath.string();
    if (!j.is_object() || !j.contains("image") || !j["image"].is_string() || !j.contains("sprites") ||
        !j["sprites"].is_array()) {
        errors.push_back(file + ": an atlas needs \"image\" (string) and \"sprites\" (list)");
        return;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->name = jsonPath.stem().string();
    atlas->imagePath = (jsonPath.parent_path() / j["image"].get<std::string>()).string();
    if (j.contains("pixelsPerUnit") && !ReadNumber(j["pixelsPerUnit"], atlas->pixelsPerUnit)) {
        errors.push_back(file + ": \"pixelsPerUnit\" must be a number");
        return;
    }
    if (!(atlas->pixelsPerUnit > 0.0f)) {
        errors.push_back(file + ": \"pixelsPerUnit\" must be above 0");
        return;
    }
    for (const auto& s : j["sprites"]) {
        const std::string name = s.contains("name") && s["name"].is_string() ? s["name"].get<std::string>() : "";
        if (name.empty()) {
            errors.push_back(file + ": a sprite has no \"name\"");
            continue;
        }
        const auto& r = s.contains("rect") ? s["rect"] : nlohmann::json();
        if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const auto& v) { return v.is_number_integer(); })) {
            errors.push_back(file + ": sprite '" + name + "': \"rect\" must be [x, y, w, h] in whole pixels");
            continue;
        }
        auto sp = std::make_unique<Sprite>();
        sp->name = name;
        sp->atlas = atlas.get();
        sp->rect = {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
        sp->pixelsPerUnit = atlas->pixelsPerUnit;
        if (s.contains("pivot")) {
            const auto& p = s["pivot"];
            if (!p.is_array() || p.size() != 2 || !ReadNumber(p[0], sp->pivot.x) || !ReadNumber(p[1], sp->pivot.y)) {
                errors.push_back(file + ": sprite '" + name + "': \"pivot\" must be [x, y]");
                continue;
            }
        }
        if (sp->rect.w <= 0 || sp->rect.h <= 0) {
            errors.push_back(file + ": sprite '" + name + "' has an empty rect");
            continue;
        }
        if (db().sprites.count(name)) {
            errors.push_back(file + ": sprite '" + name + "' is also in another atlas");
            continue;
        }
        db().sprites.emplace(name, std::move(sp));
    }
    db().atlases.push_back(std::move(atlas));
}

}  // namespace

void Assets::SetRoot(std::string folder) {
    Clear();
    db().root = std::move(folder);
}

const std::string& Assets::root() { return db().root; }

std::string Assets::Path(std::string_view relative) { return (fs::path(db().root) / std::string(relative)).string(); }

std::optional<std::string> Assets::FindFile(std::string_view folder, std::string_view stem,
                                            const std::vector<std::string>& extensions) {
    std::string key = std::string(folder) + "|" + std::string(stem);
    for (const auto& e : extensions) key += "|" + e;
    if (auto it = db().fileCache.find(key); it != db().fileCache.end()) return it->second;
    const fs::path base = fs::path(db().root) / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return std::nullopt;
    std::vector<fs::path> matches;
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path& p = it->path();
        if (p.stem() != stem) continue;
        if (std::find(extensions.begin(), extensions.end(), p.extension().string()) != extensions.end()) matches.push_back(p);
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());
    const std::string found = matches.front().string();
    db().fileCache.emplace(std::move(key), found);
    return found;
}

bool Assets::LoadJson(std::string_view relative, nlohmann::json& out, std::string& err) {
    const fs::path p = fs::path(relative).is_absolute() ? fs::path(relative) : fs::path(db().root) / std::string(relative);
    std::ifstream f(p, std::ios::binary);
    if (!f) {
        err = p.string() + ": cannot be read";
        return false;
    }
    try {
        out = nlohmann::json::parse(f);
    } catch (const nlohmann::json::parse_error& e) {
        err = p.string() + ": malformed JSON: " + e.what();
        return false;
    }
    return true;
}

std::size_t Assets::LoadAtlases(std::vector<std::string>* errors) {
    Database& d = db();
    d.sprites.clear();
    d.atlases.clear();
    d.atlasesLoaded = true;
    std::vector<std::string> errs;
    const fs::path dir = fs::path(d.root) / "sprites";
    std::error_code ec;
    std::vector<fs::path> files;
    if (fs::is_directory(dir, ec))
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) LoadAtlas(f, errs);
    for (const auto& e : errs) Log::Error(e);
    if (errors) *errors = errs;
    return d.sprites.size();
}

const Sprite* Assets::FindSprite(std::string_view name) {
    if (!db().atlasesLoaded) LoadAtlases();
    const auto it = db().sprites.find(name);
    return it == db().sprites.end() ? nullptr : it->second.get();
}

const SpriteAtlas* Assets::FindAtlas(std::string_view name) {
    if (!db().atlasesLoaded) LoadAtlases();
    for (const auto& a : db().atlases)
        if (a->name == name) return a.get();
    return nullptr;
}

void Assets::Clear() {
    Database& d = db();
    d.sprites.clear();
    d.atlases.clear();
    d.fileCache.clear();
    d.atlasesLoaded = false;
}

}  // namespace ln
