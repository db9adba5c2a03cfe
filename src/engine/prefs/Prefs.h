// The player's profile: a flat, typed key-value store (int, float, string) kept in SQLite.
//
// Reads and writes work on memory and are visible at once; Save() makes every change since the
// last save durable in one transaction (WAL journal, synchronous=FULL: a saved write survives a
// killed process or a power cut, an unsaved one is simply not there). Reading a missing key, or a
// key through the other type's accessor, gives the default (0, 0.0 or "" unless one is passed).
// Keys are case-sensitive. Keys and values are always bound as parameters, never spliced into SQL.
//
// A file at the profile path that is damaged or not a profile is moved aside (the log names both
// paths) and a fresh profile is started, so nothing is overwritten silently. A healthy profile is
// never moved aside: one that another process holds locked is waited for and then refused as
// locked, one that cannot be written (a read-only file or folder) is refused as read-only, and one
// written by a newer version of the game is refused as newer; each of these leaves the file as it
// is and is an error the application reports before the game starts.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace ln {

class PrefsStore {
public:
    // Opens or creates the profile file. Null with err set (naming the file and the reason) when
    // the folder or the file cannot be written, the file stays locked by another process past the
    // lock wait, it comes from a newer version of the game, or the database cannot be created at
    // all. `vfs` names a registered SQLite VFS to open it through (tests; null: the default).
    static std::unique_ptr<PrefsStore> Open(const std::string& path, std::string& err, const char* vfs = nullptr);
    // How long opening and saving wait for another process's lock on the profile (default 3 s).
    static void SetLockWait(int milliseconds);
    // A store that lives in memory only (tests, and runs without a profile folder).
    static std::unique_ptr<PrefsStore> InMemory();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits every change since the last save in one transaction. False (changes kept in memory
    // for the next try) with err set when the write fails.
    bool Save(std::string* err = nullptr);
    bool dirty() const { return clearAll_ || !dirtyKeys_.empty(); }

    // "int", "float", "string" or "missing".
    const char* TypeOf(std::string_view key) const;
    std::size_t size() const { return values_.size(); }
    const std::string& path() const { return path_; }
    // Where a damaged or foreign file was moved when this store was opened ("" if none).
    const std::string& movedAside() const { return movedAside_; }

private:
    PrefsStore() = default;
    using Value = std::variant<int, float, std::string>;
    void Set(std::string_view key, Value v);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::string movedAside_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirtyKeys_;
    bool clearAll_ = false;
};

// The profile the game uses: the store the application opened, or an in-memory one until then.
class Prefs {
public:
    static void Use(std::unique_ptr<PrefsStore> store);
    static PrefsStore& store();

    static int GetInt(std::string_view key, int defaultValue = 0) { return store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, const std::string& defaultValue = "") {
        return store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string value) { store().SetString(key, std::move(value)); }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    // Saves and logs a failure (the game has no error path for a failed save); the failure handler,
    // when one is set, is told too (a window run shows the player a message).
    static bool Save();
    using SaveFailureHandler = void (*)(const std::string& error);
    static void SetSaveFailureHandler(SaveFailureHandler handler);
};

}  // namespace ln
