/*
 * Implements SQLite's file layer over a map of in-memory files held in one process-wide State.
 * Open finds or creates a path's Disk and hands SQLite a File that shares it; reads and writes
 * work on the written bytes, and Sync copies them to the synced ones. Write, Truncate, Sync and
 * Delete ask Powered, which counts the operation and fails it from the chosen number on. Reboot
 * then makes the synced bytes the visible ones again. Install has to run before a database can be
 * opened through this layer.
 */
#include "PowerCutVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace lntest::powercut {
namespace {

struct Disk {
    std::string written;  // what the program sees
    std::string synced;   // what survives a power cut
    // Tells a file synced while empty from one never synced: Reboot keeps the first and drops the
    // second.
    bool everSynced = false;
    std::vector<std::unique_ptr<char[]>> shm;  // shared-memory regions (never on the disk)
    int shmRegionSize = 0;
};

struct State {
    // Open handles share the Disk through the pointer, so it outlives its removal from this map by
    // Delete, Reboot or Reset.
    std::map<std::string, std::shared_ptr<Disk>> files;
    long ops = 0;
    long cutAt = -1;  // the operation number from which nothing lands; -1: never
    bool readOnly = false;
};

State& state() {
    static State s;
    return s;
}

// Counts an operation that would reach the disk; false once the power is out.
bool Powered() {
    State& s = state();
    // Counts before comparing, and goes on counting failures: with 5 operations done,
    // CutPowerAt(1) sets cutAt to 6, and the next call raises ops to 6 and fails.
    ++s.ops;
    return s.cutAt < 0 || s.ops < s.cutAt;
}

struct File {
    // Has to stay the first member, since SQLite's pointer to it is cast back to the whole File.
    sqlite3_file base;
    std::shared_ptr<Disk> disk;
    std::string path;
    bool readOnly;
};

Disk& DiskOf(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->disk; }

int Close(sqlite3_file* f) {
    auto* file = reinterpret_cast<File*>(f);
    using Ptr = std::shared_ptr<Disk>;
    // SQLite provides the File as raw memory, so the members that Open built in place are
    // destroyed by hand here.
    file->disk.~Ptr();
    file->path.~basic_string();
    return SQLITE_OK;
}

int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    const std::string& bytes = DiskOf(f).written;
    const auto off = static_cast<std::size_t>(offset);
    const auto n = static_cast<std::size_t>(amount);
    // Reading 20 bytes at offset 90 of a 100-byte file copies 10, zeroes the other 10 and reports
    // a short read; SQLite relies on that zero fill.
    const std::size_t have = off < bytes.size() ? std::min(n, bytes.size() - off) : 0;
    if (have) std::memcpy(out, bytes.data() + off, have);
    if (have < n) {
        std::memset(static_cast<char*>(out) + have, 0, n - have);
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int Write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
    if (reinterpret_cast<File*>(f)->readOnly) return SQLITE_READONLY;
    if (!Powered()) return SQLITE_IOERR_WRITE;
    std::string& bytes = DiskOf(f).written;
    const auto off = static_cast<std::size_t>(offset);
    // Writing past the end fills the gap with zeros: 10 bytes at offset 20 of an empty file make
    // it 30 long.
    if (bytes.size() < off + static_cast<std::size_t>(amount)) bytes.resize(off + static_cast<std::size_t>(amount));
    std::memcpy(bytes.data() + off, in, static_cast<std::size_t>(amount));
    return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (!Powered()) return SQLITE_IOERR_TRUNCATE;
    DiskOf(f).written.resize(static_cast<std::size_t>(size));
    return SQLITE_OK;
}

int Sync(sqlite3_file* f, int) {
    if (!Powered()) return SQLITE_IOERR_FSYNC;
    Disk& d = DiskOf(f);
    // Copies the whole file at once; a sync refused above leaves the previous synced copy
    // untouched.
    d.synced = d.written;
    d.everSynced = true;
    return SQLITE_OK;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(DiskOf(f).written.size());
    return SQLITE_OK;
}

// One process, one thread: every lock is granted.
int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int Unlock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* out) {
    *out = 0;
    return SQLITE_OK;
}
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 4096; }
int DeviceCharacteristics(sqlite3_file*) { return 0; }

int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    Disk& d = DiskOf(f);
    d.shmRegionSize = size;
    if (static_cast<int>(d.shm.size()) <= region) {
        if (!extend) {
            *out = nullptr;
            return SQLITE_OK;
        }
        // Each region has its own allocation, so pointers already handed out stay valid as the
        // vector grows. Asking for region 2 of an empty list creates regions 0 to 2.
        while (static_cast<int>(d.shm.size()) <= region) {
            d.shm.emplace_back(new char[static_cast<std::size_t>(size)]);
            std::memset(d.shm.back().get(), 0, static_cast<std::size_t>(size));
        }
    }
    *out = d.shm[static_cast<std::size_t>(region)].get();
    return SQLITE_OK;
}
int ShmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void ShmBarrier(sqlite3_file*) {}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    if (deleteFlag) DiskOf(f).shm.clear();
    return SQLITE_OK;
}

const sqlite3_io_methods kMethods = {
    2, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
    DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* out, int flags, int* outFlags) {
    State& s = state();
    static int temp = 0;
    const std::string path = name ? name : "temp-" + std::to_string(++temp);
    auto it = s.files.find(path);
    if (it == s.files.end()) {
        if (!(flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
        it = s.files.emplace(path, std::make_shared<Disk>()).first;
    }
    auto* f = reinterpret_cast<File*>(out);
    new (&f->path) std::string(path);
    new (&f->disk) std::shared_ptr<Disk>(it->second);
    // Fixed at opening: a later SetReadOnly does not change handles that are already open.
    f->readOnly = s.readOnly;
    f->base.pMethods = &kMethods;
    if (outFlags) *outFlags = s.readOnly ? (flags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY : flags;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int) {
    if (!Powered()) return SQLITE_IOERR_DELETE;
    // Takes effect without a sync: Reboot does not bring the file back.
    state().files.erase(name);
    return SQLITE_OK;
}

int Access(sqlite3_vfs*, const char* name, int, int* out) {
    // A file that was created but has neither bytes nor a sync counts as absent here, while Exists
    // reports it.
    const auto it = state().files.find(name);
    *out = it != state().files.end() && (!it->second->written.empty() || it->second->everSynced) ? 1 : 0;
    return SQLITE_OK;
}

int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    sqlite3_snprintf(n, out, "%s", name);
    return SQLITE_OK;
}

int Randomness(sqlite3_vfs*, int n, char* out) {
    // Constant bytes in place of random ones keep runs repeatable.
    std::memset(out, 7, static_cast<std::size_t>(n));
    return n;
}
int Sleep(sqlite3_vfs*, int micros) { return micros; }
int CurrentTime(sqlite3_vfs*, double* out) {
    *out = 2461000.5;
    return SQLITE_OK;
}
int LastError(sqlite3_vfs*, int, char*) { return 0; }

}  // namespace

const char* Install() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v{};
        v.iVersion = 1;
        v.szOsFile = sizeof(File);
        v.mxPathname = 512;
        v.zName = "ln-powercut";
        v.xOpen = Open;
        v.xDelete = Delete;
        v.xAccess = Access;
        v.xFullPathname = FullPathname;
        v.xRandomness = Randomness;
        v.xSleep = Sleep;
        v.xCurrentTime = CurrentTime;
        v.xGetLastError = LastError;
        sqlite3_vfs_register(&v, 0);
        return v;
    }();
    Reset();
    return vfs.zName;
}

void Reset() { state() = State{}; }

void CutPowerAt(long n) { state().cutAt = state().ops + n; }
long Operations() { return state().ops; }
// Turns true once the n-th operation has been tried, not when the cut is set.
bool PowerIsOut() { return state().cutAt >= 0 && state().ops >= state().cutAt; }

void Reboot() {
    State& s = state();
    for (auto it = s.files.begin(); it != s.files.end();) {
        Disk& d = *it->second;
        if (!d.everSynced) {
            it = s.files.erase(it);
            continue;
        }
        d.written = d.synced;
        d.shm.clear();
        ++it;
    }
    // Write protection is left as set, unlike in Reset.
    s.cutAt = -1;
    s.ops = 0;
}

void SetReadOnly(bool readOnly) { state().readOnly = readOnly; }

bool Exists(const std::string& path) { return state().files.count(path) != 0; }

}  // namespace lntest::powercut
