/*
 * Keeps typed key-value settings in memory and stores them in a SQLite file. PrefsStore::Open
 * examines an existing file, sets a damaged one aside, and loads the rows into a map; getters and
 * setters then work on that map alone. Changed keys are remembered by name until Save writes them
 * in one transaction. Prefs gives the program one shared store and reports failed saves through
 * the log and an optional handler.
 */
#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace ln {
namespace {

namespace fs = std::filesystem;

// 'LNPF' in the database header marks a file as a Lantern Ninja profile.
constexpr int kApplicationId = 0x4C4E5046;
// The layout of the prefs table this build reads and writes. Files of an older layout are brought
// up to this one when opened; a file of a newer layout is left alone and refused.
constexpr int kSchemaVersion = 1;
// Read at each open and copied into the connection's busy timeout, so a change does not affect a
// store that is already open.
int lockWaitMs = 3000;
// These numbers are stored in the type column, so changing one would make existing rows load as
// another type.
enum : int { kTypeInt = 0, kTypeFloat = 1, kTypeString = 2 };

// Owns one prepared statement. A failed prepare leaves s null, which the bool test reports and
// sqlite3_finalize accepts. It must go out of scope before its connection closes, because
// sqlite3_close refuses while a statement is still open.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s != nullptr; }
};

bool Exec(sqlite3* db, const char* sql, std::string& err) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        // SQLite allocates msg and the caller must release it with sqlite3_free, so the text is
        // copied into err first.
        err = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool PragmaInt(sqlite3* db, const char* sql, int& out, std::string& err) {
    Statement st(db, sql);
    if (!st) {
        err = sqlite3_errmsg(db);
        return false;
    }
    const int rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW) {
        err = sqlite3_errmsg(db);
        return false;
    }
    out = sqlite3_column_int(st.s, 0);
    return true;
}

bool IsLock(int code) {
    // Extended codes keep the primary code in their low byte: 517, a variant of busy, becomes 5,
    // which is SQLITE_BUSY.
    code &= 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// What an existing file at the profile path is.
struct Existing {
    // Open acts on these: Usable goes on, Damaged is moved aside and replaced, and the other three
    // make the open fail with the file left in place.
    enum Kind { Usable, Damaged, Locked, Newer, Unreadable } kind = Usable;
    std::string why;
};

// Runs on a connection of its own, closed before returning, so that Open can rename the file
// afterwards. The checks go from header to contents, and the first one to fail decides the result.
Existing CheckExisting(const std::string& path, const char* vfs) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, vfs) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. It carries the message and still
        // has to be closed.
        Existing out{Existing::Unreadable, db ? sqlite3_errmsg(db) : "cannot be opened"};
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, lockWaitMs);
    Existing out;
    // A step that fails because another process holds the file is a lock, never damage.
    auto failed = [&](const char* what) {
        // Reads the connection's latest error, so it has to run before another call on db replaces
        // it.
        const int code = sqlite3_extended_errcode(db);
        out.kind = IsLock(code) ? Existing::Locked : Existing::Damaged;
        out.why = what ? what : sqlite3_errmsg(db);
    };
    std::string err;
    int appId = 0;
    int tables = 0;
    int version = 0;
    // SQLite reads the file lazily, so one that is not a database usually passes the open and
    // fails at these first queries.
    if (!PragmaInt(db, "PRAGMA application_id", appId, err) ||
        !PragmaInt(db, "SELECT count(*) FROM sqlite_master", tables, err) ||
        !PragmaInt(db, "PRAGMA user_version", version, err)) {
        failed(err.c_str());
    } else if (appId != kApplicationId && !(appId == 0 && tables == 0)) {
        // An id of 0 with no tables is a blank database, such as an empty file, and is accepted as
        // a new profile. An id of 0 with tables belongs to something else.
        out = {Existing::Damaged, "it is not a Lantern Ninja profile"};
    } else if (version > kSchemaVersion) {
        out = {Existing::Newer, "it was written by a newer version of the game (profile layout " + std::to_string(version) +
                                    "; this version reads up to " + std::to_string(kSchemaVersion) + ")"};
    } else {
        Statement st(db, "PRAGMA quick_check");
        if (!st) {
            failed(nullptr);
        } else {
            const int rc = sqlite3_step(st.s);
            // A sound file yields the single row "ok"; otherwise the first row describes a
            // problem. The text belongs to the statement and is copied into a string before st is
            // finalized.
            const auto* text = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)) : nullptr;
            if (!text) failed(nullptr);
            else if (std::string(text) != "ok") out = {Existing::Damaged, text};
        }
        if (out.kind == Existing::Usable) {
            // Read every row once: a truncated file can pass the header checks and fail here.
            Statement rows(db, "SELECT key, type, value FROM prefs");
            // Preparing fails when there is no prefs table. That is expected of a blank database,
            // so it counts as a failure only if the file has other tables.
            if (rows) {
                int rc = SQLITE_ROW;
                while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
                }
                if (rc != SQLITE_DONE) failed(nullptr);
            } else if (tables > 0) {
                failed(nullptr);
            }
        }
    }
    sqlite3_close(db);
    return out;
}

// Whether the profile file exists, asked of the VFS it is opened through.
bool FileExists(const std::string& path, const char* vfs) {
    // A null name means SQLite's default VFS, which works on ordinary files, so the file system
    // can answer.
    if (!vfs) {
        std::error_code ec;
        return fs::exists(path, ec);
    }
    sqlite3_vfs* v = sqlite3_vfs_find(vfs);
    int out = 0;
    // An unregistered VFS name or a failed query counts as no file.
    return v && v->xAccess(v, path.c_str(), SQLITE_ACCESS_EXISTS, &out) == SQLITE_OK && out != 0;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    char buf[32];
    // UTC, in digits and one hyphen, because colons are not allowed in file names on every
    // platform. The 15 characters fit well within the buffer.
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::gmtime(&now));
    return buf;
}

// Moves the profile (and its journal files) aside; returns the new path of the main file.
std::string MoveAside(const std::string& path, std::string& err) {
    std::string target = path + ".damaged-" + Timestamp();
    // Two files moved within the same second would get the same name, and a rename can replace an
    // existing file, so -1, -2 and so on are tried until a name is free.
    for (int n = 1; fs::exists(target); ++n) target = path + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        err = "cannot move '" + path + "' aside: " + ec.message();
        return {};
    }
    // SQLite finds these files by the main file's name. They take the new name too, so that
    // changes still held in the log stay with the old database and the fresh one does not start
    // beside a foreign log.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path + suffix;
        if (fs::exists(side)) fs::rename(side, target + suffix, ec);
    }
    return target;
}

// Creates the folder if it is missing, parents included, so a successful check may leave a new
// folder behind.
bool FolderWritable(const fs::path& folder, std::string& err) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            err = "cannot create the profile folder '" + folder.string() + "': " + ec.message();
            return false;
        }
    }
    if (!fs::is_directory(folder, ec)) {
        err = "the profile folder '" + folder.string() + "' is not a folder";
        return false;
    }
    // Creating a real file tests what permission bits alone may not show, such as a read-only
    // mount.
    const fs::path probe = folder / ".write-test";
    {
        // The enclosing block closes the stream before the removal below, since Windows does not
        // normally delete a file that is still open.
        std::ofstream f(probe);
        if (!f) {
            err = "the profile folder '" + folder.string() + "' is not writable";
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace

// The store has no database handle, which is how Save recognises it. The path is only a label here
// and is not passed to SQLite.
std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    auto store = std::unique_ptr<PrefsStore>(new PrefsStore());
    store->path_ = ":memory:";
    return store;
}

// A negative wait becomes 0, which makes a locked file fail at once.
void PrefsStore::SetLockWait(int milliseconds) { lockWaitMs = milliseconds < 0 ? 0 : milliseconds; }

// Returns a fully loaded store, or null with the reason in err. Early returns need no cleanup of
// their own, because destroying the store closes its connection.
std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path, std::string& err, const char* vfs) {
    const fs::path p(path);
    // A bare file name has no parent path, so the current folder is tested instead.
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!FolderWritable(folder, err)) return nullptr;

    auto store = std::unique_ptr<PrefsStore>(new PrefsStore());
    store->path_ = path;
    const std::string named = "the profile '" + path + "'";
    if (FileExists(path, vfs)) {
        const Existing found = CheckExisting(path, vfs);
        switch (found.kind) {
            case Existing::Usable: break;
            case Existing::Locked:
                err = named + " is in use by another process (still locked after " + std::to_string(lockWaitMs) +
                      " ms): close the other copy of the game and start again";
                return nullptr;
            case Existing::Newer: err = named + " cannot be used: " + found.why; return nullptr;
            case Existing::Unreadable: err = named + " cannot be read: " + found.why; return nullptr;
            case Existing::Damaged: {
                // If the file cannot be moved, the open stops here; going on would open the same
                // damaged file again.
                const std::string aside = MoveAside(path, err);
                if (aside.empty()) return nullptr;
                store->movedAside_ = aside;
                Log::Warning("profile: '" + path + "' could not be used (" + found.why + "); moved it to '" + aside +
                             "' and started a fresh profile");
                break;
            }
        }
    }

    if (sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs) != SQLITE_OK) {
        err = "cannot open " + named + ": " + (store->db_ ? sqlite3_errmsg(store->db_) : "out of memory");
        return nullptr;
    }
    // A write-protected file opens for reading only: refused here, before a save could pretend.
    if (sqlite3_db_readonly(store->db_, "main") == 1) {
        err = named + " is read-only: the game could not save your progress";
        return nullptr;
    }
    // The timeout belongs to a connection, so the one set in CheckExisting does not carry over. It
    // has to be in place before the setup below, which may need a lock.
    sqlite3_busy_timeout(store->db_, lockWaitMs);
    std::string e;
    // Runs at every open; the table is created only if absent, so existing rows stay.
    // CheckExisting must come first, because stamping user_version here would otherwise hide that
    // a file has a newer layout. The journal mode is set outside a transaction, as SQLite cannot
    // switch to WAL inside one.
    const std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA application_id=" +
                              std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                              "; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                              "value NOT NULL) WITHOUT ROWID;";
    if (!Exec(store->db_, setup.c_str(), e)) {
        if (IsLock(sqlite3_extended_errcode(store->db_)))
            err = named + " is in use by another process (still locked after " + std::to_string(lockWaitMs) + " ms)";
        else
            err = "cannot set up " + named + ": " + e;
        return nullptr;
    }

    Statement rows(store->db_, "SELECT key, type, value FROM prefs");
    if (!rows) {
        err = "cannot read " + named + ": " + sqlite3_errmsg(store->db_);
        return nullptr;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(rows.s, 0));
        if (!k) continue;
        // Taking the length from the byte count keeps a key with zero bytes inside it whole.
        const std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(rows.s, 0)));
        switch (sqlite3_column_int(rows.s, 1)) {
            case kTypeInt: {
                // The game keeps 32-bit counters; a wider number (another tool wrote it) is held
                // at the nearest end of the range rather than cut to its low bits.
                const sqlite3_int64 wide = sqlite3_column_int64(rows.s, 2);
                int value = static_cast<int>(wide);
                // 3000000000 is read as 2147483647, where the plain cast would typically give
                // -1294967296.
                if (wide > INT_MAX || wide < INT_MIN) {
                    value = wide > INT_MAX ? INT_MAX : INT_MIN;
                    Log::Warning("profile: key '" + key + "' holds " + std::to_string(wide) +
                                 ", beyond a 32-bit number; read as " + std::to_string(value));
                }
                // Loading writes to the map directly instead of through Set, so no key is marked
                // as changed. A clamped number therefore stays as it was in the file until the key
                // is set or deleted.
                store->values_[key] = value;
                break;
            }
            case kTypeFloat: store->values_[key] = static_cast<float>(sqlite3_column_double(rows.s, 2)); break;
            case kTypeString: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(rows.s, 2));
                store->values_[key] = std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.s, 2)));
                break;
            }
            // The row is left in the file; only setting this key or deleting everything replaces
            // or removes it.
            default: Log::Warning("profile: key '" + key + "' has an unknown type and is ignored"); break;
        }
    }
    // Any other ending means only part of the table was read. The partial store is dropped, since
    // its missing keys would quietly answer with defaults.
    if (rc != SQLITE_DONE) {
        err = "cannot read " + named + ": " + sqlite3_errmsg(store->db_);
        return nullptr;
    }
    return store;
}

// Closes without saving, so changes made since the last successful Save are lost.
PrefsStore::~PrefsStore() {
    if (db_) sqlite3_close(db_);
}

// The type must match exactly, with no conversion: a key holding the float 2.0 gives defaultValue
// here. The float and string getters follow the same rule.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

// Records the key's name, not its value, so ten changes to one key before a Save lead to one write
// of the last value. Setting an equal value still marks the key.
void PrefsStore::Set(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(v));
    else it->second = std::move(v);
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The erased key stays in dirtyKeys_, and Save takes a dirty key without a value as a row to
// delete. An absent key returns early and marks nothing.
void PrefsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

// Earlier pending changes are dropped because the whole table will be emptied. Keys set after this
// call are marked again and written after the emptying.
void PrefsStore::DeleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    clearAll_ = true;
}

const char* PrefsStore::TypeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return "missing";
    // The cases follow the order of the alternatives in Value, so reordering that variant means
    // changing them too.
    switch (it->second.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

// Writes all pending changes or none. The pending marks are cleared only after the commit, so a
// failed save can be tried again by calling this once more.
bool PrefsStore::Save(std::string* errOut) {
    if (!db_) {  // in-memory store: nothing to write
        dirtyKeys_.clear();
        clearAll_ = false;
        return true;
    }
    if (!dirty()) return true;
    std::string err;
    // The rollback's own error goes into a separate string, so that the message names the original
    // cause.
    auto fail = [&](const std::string& what) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        if (errOut) *errOut = "cannot save the profile '" + path_ + "': " + what;
        return false;
    };
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so a file held
    // by another process fails here before any row changes. No transaction has begun at that
    // point, so there is nothing to roll back.
    if (!Exec(db_, "BEGIN IMMEDIATE", err)) {
        if (errOut) *errOut = "cannot save the profile '" + path_ + "': " + err;
        return false;
    }
    // Must come before the loop, or it would delete the rows the loop has just written.
    if (clearAll_ && !Exec(db_, "DELETE FROM prefs", err)) return fail(err);

    Statement put(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!put || !del) return fail(sqlite3_errmsg(db_));
    for (const std::string& key : dirtyKeys_) {
        const auto it = values_.find(key);
        sqlite3_stmt* s = it == values_.end() ? del.s : put.s;
        // Both statements are reused from key to key, and SQLite refuses new bindings on a stepped
        // statement until it is reset.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& v = it->second;
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(s, 2, kTypeInt);
                sqlite3_bind_int(s, 3, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(s, 2, kTypeFloat);
                // A finite float widens to double exactly, so the narrowing cast at load gives
                // back the same value.
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const std::string& str = std::get<std::string>(v);
                sqlite3_bind_int(s, 2, kTypeString);
                sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) return fail(sqlite3_errmsg(db_));
    }
    if (!Exec(db_, "COMMIT", err)) return fail(err);
    dirtyKeys_.clear();
    clearAll_ = false;
    return true;
}

namespace {
// The static is built on first use, so code that runs during static initialization can already
// reach the store.
std::unique_ptr<PrefsStore>& current() {
    static std::unique_ptr<PrefsStore> s;
    return s;
}
}  // namespace

// The former store is destroyed here with its unsaved changes, and references obtained earlier
// from store() become invalid.
void Prefs::Use(std::unique_ptr<PrefsStore> store) { current() = std::move(store); }

PrefsStore& Prefs::store() {
    auto& s = current();
    // Without an installed store, settings still work for the session, and Save succeeds without
    // writing a file.
    if (!s) s = PrefsStore::InMemory();
    return *s;
}

namespace {
Prefs::SaveFailureHandler& failureHandler() {
    static Prefs::SaveFailureHandler h = nullptr;
    return h;
}
}  // namespace

// A null handler turns the callback off; failures are still logged.
void Prefs::SetSaveFailureHandler(SaveFailureHandler handler) { failureHandler() = handler; }

bool Prefs::Save() {
    std::string err;
    if (store().Save(&err)) return true;
    Log::Error(err);
    // Called after the log entry, on the thread that called Save and before it returns. The
    // changes are still pending at this point.
    if (failureHandler()) failureHandler()(err);
    return false;
}

}  // namespace ln
