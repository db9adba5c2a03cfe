/*
 * Finds asset files below one root folder, loads them on first request and keeps the results in a
 * single static Database. Scene, prefab and sprite lookups go through indexes built by walking
 * folders, and JSON and tilesets are cached by path together with the message of a failed load.
 * Sprites, atlases and tilesets are handed out as raw pointers owned by the Database, while shared
 * JSON documents are counted and outlive it. Clear drops every cache, so pointers taken earlier
 * end there; LoadAtlases does the same to atlas sprites. The generation number tells holders that
 * this has happened.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Tileset.h"

namespace ln {
namespace {

namespace fs = std::filesystem;

// The owning containers hold unique_ptr, so an object keeps its address while a container grows
// and pointers given out stay valid until the entry is cleared. The std::less<> maps can be
// searched with a string_view without building a string.
struct Database {
    std::string root = LN_SOURCE_ASSETS;
    bool atlasesLoaded = false;
    std::vector<std::unique_ptr<SpriteAtlas>> atlases;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    // The files under a folder of the asset tree by stem, each list in sorted order of path: made
    // by one walk of the folder the first time a file is looked for in it.
    std::map<std::string, std::map<std::string, std::vector<std::string>, std::less<>>, std::less<>> fileIndex;
    // Parsed JSON by absolute path; a failed parse keeps its message.
    std::map<std::string, std::pair<std::shared_ptr<const nlohmann::json>, std::string>, std::less<>> json;
    // Tilesets by absolute path (or the embedding map's key); failures keep their message.
    std::map<std::string, std::pair<std::unique_ptr<Tileset>, std::string>, std::less<>> tilesets;
    // These point into the sprite lists of the Tileset objects that `tilesets` owns, so they must
    // not outlive them.
    std::map<std::string, const Sprite*, std::less<>> tileSprites;  // named tiles of external tilesets
    // Raised by Clear, and by LoadAtlases when it had sprites or atlases to discard; a stored
    // pointer is stale once this differs from the value noted with it.
    std::uint64_t generation = 1;
    bool scenesIndexed = false;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> scenes;  // lower-case name -> (path, stem)
};

// Declared ahead because Absolute needs the root before the definition below.
Database& db();

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes above 0x7F can be in a plain char.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Gives one spelling per file, as cache keys need: "scenes/../sprites/a.json" and "sprites/a.json"
// come out the same when scenes is an ordinary folder. weakly_canonical also accepts a path whose
// last parts do not exist; if it fails, the path is only tidied as text.
fs::path Absolute(std::string_view path) {
    fs::path p{std::string(path)};
    if (p.is_relative()) p = fs::path(db().root) / p;
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

// True when `p` lies inside `dir` (both normalised).
bool Inside(const fs::path& p, const fs::path& dir) {
    // Compares whole path components, not characters: "/assets2/x" is not inside "/assets",
    // although the text begins alike. A path equal to `dir` counts as inside.
    auto pi = p.begin();
    for (auto di = dir.begin(); di != dir.end(); ++di, ++pi) {
        if (di->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *di) return false;
    }
    return true;
}

Database& db() {
    static Database d;
    return d;
}

// Takes whole and fractional numbers alike. On anything else `out` keeps its value, so a preset
// default survives.
bool ReadNumber(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Loads one atlas descriptor; appends readable errors that name the file and the sprite.
void LoadAtlas(const fs::path& jsonPath, std::vector<std::string>& errors) {
    // Read through LoadJson rather than SharedJson, so the descriptor is not kept in the JSON
    // cache once its sprites are built.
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
    // The image is named relative to the descriptor's own folder, not to the root.
    atlas->imagePath = (jsonPath.parent_path() / j["image"].get<std::string>()).string();
    if (j.contains("pixelsPerUnit") && !ReadNumber(j["pixelsPerUnit"], atlas->pixelsPerUnit)) {
        errors.push_back(file + ": \"pixelsPerUnit\" must be a number");
        return;
    }
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(atlas->pixelsPerUnit > 0.0f)) {
        errors.push_back(file + ": \"pixelsPerUnit\" must be above 0");
        return;
    }
    for (const auto& s : j["sprites"]) {
        // contains() is false for anything but an object, so a list entry that is, say, a bare
        // number ends up here as a sprite without a name.
        const std::string name = s.contains("name") && s["name"].is_string() ? s["name"].get<std::string>() : "";
        if (name.empty()) {
            errors.push_back(file + ": a sprite has no \"name\"");
            continue;
        }
        // A missing rect becomes a null value, which fails the array test below. The conditional
        // yields a temporary whose life the reference extends.
        const auto& r = s.contains("rect") ? s["rect"] : nlohmann::json();
        if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const auto& v) { return v.is_number_integer(); })) {
            errors.push_back(file + ": sprite '" + name + "': \"rect\" must be [x, y, w, h] in whole pixels");
            continue;
        }
        auto sp = std::make_unique<Sprite>();
        sp->name = name;
        // The pointer stays good when the atlas is moved into the list at the end, since only its
        // unique_ptr moves. The returns that abandon an atlas all come before this loop, so no
        // registered sprite refers to a dropped one.
        sp->atlas = atlas.get();
        sp->rect = {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
        sp->pixelsPerUnit = atlas->pixelsPerUnit;
        // Optional: without it the sprite keeps the pivot that Sprite starts with.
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
        // Names are shared by all atlases and the first one stays. LoadAtlases sorts the files, so
        // the same sprite wins on each run.
        if (db().sprites.count(name)) {
            errors.push_back(file + ": sprite '" + name + "' is also in another atlas");
            continue;
        }
        db().sprites.emplace(name, std::move(sp));
    }
    // The atlas is kept even when some of its sprites were refused.
    db().atlases.push_back(std::move(atlas));
}

}  // namespace

// The caches must go before the root changes: their relative keys would otherwise keep answering
// with files of the old folder.
void Assets::SetRoot(std::string folder) {
    Clear();
    db().root = std::move(folder);
}

const std::string& Assets::root() { return db().root; }

std::string Assets::Path(std::string_view relative) { return (fs::path(db().root) / std::string(relative)).string(); }

namespace {
// Walks a folder of the asset tree once into its index (see Database::fileIndex).
void IndexFolder(std::string_view folder) {
    // Creates the entry even when the folder does not exist; FindIndexed relies on finding one. A
    // repeated walk starts from an empty list.
    auto& index = db().fileIndex[std::string(folder)];
    index.clear();
    const fs::path base = fs::path(db().root) / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return;
    // With the error_code forms a failing walk ends quietly and what was found so far remains
    // indexed.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) index[it->path().stem().string()].push_back(it->path().string());
    // Sorted as paths (folder by folder), as the first match has always been chosen.
    for (auto& [stem, paths] : index)
        std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) { return fs::path(a) < fs::path(b); });
}

std::optional<std::string> FindIndexed(std::string_view folder, std::string_view stem, const std::vector<std::string>& extensions) {
    // Dereferenced without a check, so IndexFolder must have run for this folder first.
    const auto& index = db().fileIndex.find(folder)->second;
    const auto it = index.find(stem);
    if (it == index.end()) return std::nullopt;
    // The order of paths decides, not the order of extensions: for {".wav", ".ogg"}, a/X.ogg is
    // returned before b/X.wav. Extensions are compared exactly, with the dot and in the given
    // case.
    for (const std::string& path : it->second)
        if (std::find(extensions.begin(), extensions.end(), fs::path(path).extension().string()) != extensions.end()) return path;
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Assets::FindFile(std::string_view folder, std::string_view stem,
                                            const std::vector<std::string>& extensions) {
    auto& indexes = db().fileIndex;
    if (indexes.find(folder) == indexes.end()) IndexFolder(folder);
    // A hit is answered from the index without looking at the disk; only a miss walks the folder
    // again, so repeated searches for an absent file each cost a walk.
    if (auto found = FindIndexed(folder, stem, extensions)) return found;
    // Not there: the folder may have changed since it was walked (a file written since); once more.
    IndexFolder(folder);
    return FindIndexed(folder, stem, extensions);
}

std::shared_ptr<const nlohmann::json> Assets::SharedJson(std::string_view relative, std::string& err) {
    auto& cache = db().json;
    // The path as given first: resolving it costs file-system calls, and loaders ask often.
    if (auto it = cache.find(relative); it != cache.end()) {
        // Set on hits too: empty for a good document, the original message for a failed one, which
        // is not read again until Clear.
        err = it->second.second;
        return it->second.first;
    }
    const std::string key = Absolute(relative).string();
    if (auto it = cache.find(key); it != cache.end()) {
        // Adds this spelling as a second key to the same document, so the next request skips
        // Absolute. Inserting into a std::map leaves `it` valid.
        cache.emplace(std::string(relative), it->second);
        err = it->second.second;
        return it->second.first;
    }
    auto j = std::make_shared<nlohmann::json>();
    std::string e;
    std::shared_ptr<const nlohmann::json> result;
    if (LoadJson(key, *j, e)) result = std::move(j);
    cache.emplace(key, std::make_pair(result, e));
    // When the caller already passed the resolved path, one entry serves both purposes.
    if (key != relative) cache.emplace(std::string(relative), std::make_pair(result, e));
    err = e;
    return result;
}

std::optional<std::string> Assets::FindScene(std::string_view name, std::string* canonicalName) {
    Database& d = db();
    if (!d.scenesIndexed) {
        // Set before the walk, so a missing scenes folder is also remembered. Unlike FindFile, a
        // miss here does not walk again: a scene file added later appears only after Clear.
        d.scenesIndexed = true;
        const fs::path dir = fs::path(d.root) / "scenes";
        std::error_code ec;
        std::vector<fs::path> files;
        if (fs::is_directory(dir, ec))
            for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file() && it->path().extension() == ".tmj") files.push_back(it->path());
        // emplace below keeps the first of two equal names, so sorting fixes which file that is.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            const std::string stem = f.stem().string();
            if (!d.scenes.emplace(Lower(stem), std::make_pair(f.string(), stem)).second)
                Log::Warning("scene file " + f.string() + " has the name of another scene and is not used");
        }
    }
    // Case does not matter: "LEVEL1" finds Level1.tmj, and canonicalName then receives "Level1".
    const auto it = d.scenes.find(Lower(name));
    if (it == d.scenes.end()) return std::nullopt;
    if (canonicalName) *canonicalName = it->second.second;
    return it->second.first;
}

std::shared_ptr<const nlohmann::json> Assets::FindPrefab(std::string_view name, std::string& err, std::string* path) {
    // A prefab is named by its file stem alone, wherever it lies below prefabs, so a name with a
    // separator cannot match.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) {
        err = "unknown prefab '" + std::string(name) + "'";
        return nullptr;
    }
    const auto file = FindFile("prefabs", name, {".json"});
    if (!file) {
        err = "unknown prefab '" + std::string(name) + "' (no prefabs/**/" + std::string(name) + ".json)";
        return nullptr;
    }
    // Filled in before parsing, so the caller learns the file even when its JSON is malformed.
    if (path) *path = *file;
    return SharedJson(*file, err);
}

bool Assets::ResolveReference(std::string_view fromFile, std::string_view reference, std::string& out, std::string& err) {
    const fs::path ref{std::string(reference)};
    if (reference.empty()) {
        err = "an empty path";
        return false;
    }
    // The tests overlap because platforms differ: on Windows "C:x" has a root name and "/x" a root
    // directory, yet neither is absolute, and elsewhere a leading backslash is an ordinary
    // character.
    if (ref.is_absolute() || ref.has_root_name() || reference.front() == '/' || reference.front() == '\\') {
        err = "'" + std::string(reference) + "' is an absolute path; write it relative to the file";
        return false;
    }
    const fs::path base = Absolute(fromFile).parent_path();
    std::error_code ec;
    // Links and ".." are resolved before the Inside test. From "scenes/a.tmj", "../sprites/x.png"
    // stays under the root and passes, while "../../x.png" climbs above it and is refused.
    fs::path p = fs::weakly_canonical(base / ref, ec);
    if (ec) p = (base / ref).lexically_normal();
    if (!Inside(p, Absolute(db().root))) {
        err = "'" + std::string(reference) + "' leads outside the asset folder";
        return false;
    }
    out = p.string();
    return true;
}

// For messages: a path under the root is shortened to its relative form with forward slashes, any
// other is returned as given.
std::string Assets::DisplayPath(std::string_view path) {
    const fs::path p = Absolute(path);
    const fs::path r = Absolute(db().root);
    if (Inside(p, r)) return p.lexically_relative(r).generic_string();
    return std::string(path);
}

const Tileset* Assets::LoadTileset(std::string_view path, std::string& err) {
    const std::string key = Absolute(path).string();
    Database& d = db();
    if (auto it = d.tilesets.find(key); it != d.tilesets.end()) {
        err = it->second.second;
        return it->second.first.get();
    }
    std::unique_ptr<Tileset> ts;
    std::string e;
    // Refused by extension alone, without opening the file; the message is cached like any other
    // failure.
    if (fs::path(key).extension() == ".tsx") {
        e = DisplayPath(key) + ": an XML tileset; export it from Tiled as JSON (.tsj)";
    } else if (auto j = SharedJson(key, e)) {
        ts = std::make_unique<Tileset>();
        if (!ts->Parse(*j, key, e)) ts.reset();
    }
    // Taken before the unique_ptr is moved into the cache. The Tileset itself does not move, so
    // this pointer and the sprite addresses stored below remain valid.
    const Tileset* result = ts.get();
    if (ts)
        for (const Sprite& s : ts->sprites)
            if (!d.sprites.count(s.name)) d.tileSprites.emplace(s.name, &s);
    d.tilesets.emplace(key, std::make_pair(std::move(ts), e));
    err = e;
    return result;
}

const Tileset* Assets::LoadEmbeddedTileset(const nlohmann::json& j, const std::string& key, const std::string& mapFile,
                                           std::string& err) {
    // The caller's key alone identifies the tileset: a second call with the same key returns the
    // first result and ignores `j`. The tiles are not added to tileSprites, so FindSprite does not
    // see them.
    Database& d = db();
    if (auto it = d.tilesets.find(key); it != d.tilesets.end()) {
        err = it->second.second;
        return it->second.first.get();
    }
    auto ts = std::make_unique<Tileset>();
    std::string e;
    if (!ts->Parse(j, mapFile, e)) ts.reset();
    const Tileset* result = ts.get();
    d.tilesets.emplace(key, std::make_pair(std::move(ts), e));
    err = e;
    return result;
}

// Reads the disk on every call. On failure `out` is untouched; on success `err` is untouched, so
// callers must go by the return value.
bool Assets::LoadJson(std::string_view relative, nlohmann::json& out, std::string& err) {
    const fs::path p = fs::path(relative).is_absolute() ? fs::path(relative) : fs::path(db().root) / std::string(relative);
    std::ifstream f(p, std::ios::binary);
    if (!f) {
        err = DisplayPath(p.string()) + ": cannot be read";
        return false;
    }
    try {
        out = nlohmann::json::parse(f);
    } catch (const nlohmann::json::exception& e) {
        err = DisplayPath(p.string()) + ": malformed JSON: " + e.what();
        return false;
    }
    return true;
}

std::size_t Assets::LoadAtlases(std::vector<std::string>* errors) {
    Database& d = db();
    // The first load has nothing to discard and leaves the number alone.
    if (!d.sprites.empty() || !d.atlases.empty()) ++d.generation;  // the sprites handed out go
    d.sprites.clear();
    d.atlases.clear();
    // Set even if nothing is found, so FindSprite and FindAtlas do not repeat the walk on each
    // call.
    d.atlasesLoaded = true;
    std::vector<std::string> errs;
    const fs::path dir = fs::path(d.root) / "sprites";
    std::error_code ec;
    std::vector<fs::path> files;
    if (fs::is_directory(dir, ec))
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    // Atlases come before tilesets because LoadTileset skips a named tile whose name an atlas
    // sprite already has.
    for (const auto& f : files) LoadAtlas(f, errs);
    // The shipped tilesets, so their named tiles are sprites like any other.
    std::vector<fs::path> tilesets;
    const fs::path scenes = fs::path(d.root) / "scenes";
    if (fs::is_directory(scenes, ec))
        for (auto it = fs::recursive_directory_iterator(scenes, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".tsj") tilesets.push_back(it->path());
    std::sort(tilesets.begin(), tilesets.end());
    for (const auto& t : tilesets) {
        std::string e;
        // On a reload this is answered from the tileset cache, which only Clear empties, and an
        // earlier failure is reported again.
        if (!LoadTileset(t.string(), e)) errs.push_back(e);
    }
    for (const auto& e : errs) Log::Error(e);
    if (errors) *errors = errs;
    // Counts atlas sprites only, not the named tiles.
    return d.sprites.size();
}

const Sprite* Assets::FindSprite(std::string_view name) {
    if (!db().atlasesLoaded) LoadAtlases();
    // Atlas sprites take precedence over tiles, also when an atlas gained the name after the
    // tileset was loaded.
    if (const auto it = db().sprites.find(name); it != db().sprites.end()) return it->second.get();
    const auto t = db().tileSprites.find(name);
    return t == db().tileSprites.end() ? nullptr : t->second;
}

const SpriteAtlas* Assets::FindAtlas(std::string_view name) {
    if (!db().atlasesLoaded) LoadAtlases();
    // An atlas is named by its descriptor's stem; of two with the same stem the first in path
    // order is returned.
    for (const auto& a : db().atlases)
        if (a->name == name) return a.get();
    return nullptr;
}

std::uint64_t Assets::generation() { return db().generation; }

void Assets::Clear() {
    Database& d = db();
    ++d.generation;
    d.sprites.clear();
    d.atlases.clear();
    d.fileIndex.clear();
    d.atlasesLoaded = false;
    d.json.clear();
    // Cleared ahead of the tilesets it points into. The root is kept, and with both flags reset
    // the next lookup loads from it again.
    d.tileSprites.clear();
    d.tilesets.clear();
    d.scenes.clear();
    d.scenesIndexed = false;
}

}  // namespace ln
