// The browser build's platform layer (see WebPlatform.h); on every other platform this file is
// empty. The page's side (argument list, storage, console queue, exit) is tools/web/page.js.
#ifdef __EMSCRIPTEN__

#include "engine/app/WebPlatform.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

// The page's hooks (tools/web/page.js), each optional.
EM_JS(void, ln_page_persist, (), { if (Module.lnPersist) Module.lnPersist(); });
EM_JS(void, ln_page_first_frame, (), { if (Module.lnFirstFrame) Module.lnFirstFrame(); });
EM_JS(void, ln_page_console_idle, (), { if (Module.lnConsoleIdle) Module.lnConsoleIdle(); });
EM_JS(void, ln_page_exit, (int status), { if (Module.lnExit) Module.lnExit(status); });
EM_JS(int, ln_page_console_time, (), { return Module.lnConsoleTime ? 1 : 0; });

namespace ln::web {
namespace {

// --- The profile's write-through ------------------------------------------------------------------
// A SQLite file layer over the default one that, after each sync SQLite asks of a file (a commit
// syncs its journal and the database) and after each deleted file (a commit ends by deleting its
// journal), asks the page to copy the in-memory folders to IndexedDB. The page runs the copy
// after the current frame, once however many commits the frame made, so it copies whole commits.

struct SyncFile {
    sqlite3_file base;
    sqlite3_file* real;  // the default layer's file, in the same allocation right after this
};

sqlite3_vfs g_vfs;
sqlite3_vfs* g_inner = nullptr;
sqlite3_io_methods g_methods[3];  // one table per version of the inner layer's methods

void RequestPersist() { ln_page_persist(); }

sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<SyncFile*>(f)->real; }

int Close(sqlite3_file* f) {
    sqlite3_file* r = Inner(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return Inner(f)->pMethods->xRead(Inner(f), p, n, off); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    return Inner(f)->pMethods->xWrite(Inner(f), p, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Inner(f)->pMethods->xTruncate(Inner(f), size); }
int Sync(sqlite3_file* f, int flags) {
    const int rc = Inner(f)->pMethods->xSync(Inner(f), flags);
    if (rc == SQLITE_OK) RequestPersist();
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); }
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) { return Inner(f)->pMethods->xFetch(Inner(f), off, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return Inner(f)->pMethods->xUnfetch(Inner(f), off, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<SyncFile*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->real->pMethods = nullptr;
    const int rc = g_inner->xOpen(g_inner, name, f->real, flags, outFlags);
    // SQLite closes a file whose open failed only when it has methods: ours whenever the inner one has.
    const sqlite3_io_methods* in = f->real->pMethods;
    file->pMethods = in ? &g_methods[std::clamp(in->iVersion, 1, 3) - 1] : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    const int rc = g_inner->xDelete(g_inner, name, syncDir);
    if (rc == SQLITE_OK) RequestPersist();
    return rc;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_inner->xAccess(g_inner, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_inner->xFullPathname(g_inner, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_inner->xRandomness(g_inner, n, out); }
int Sleep(sqlite3_vfs*, int micro) { return g_inner->xSleep(g_inner, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_inner->xCurrentTime(g_inner, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_inner->xGetLastError ? g_inner->xGetLastError(g_inner, n, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_inner->xCurrentTimeInt64(g_inner, out); }

void InstallSyncLayer() {
    g_inner = sqlite3_vfs_find(nullptr);
    if (!g_inner) return;
    for (int v = 1; v <= 3; ++v) {
        sqlite3_io_methods& m = g_methods[v - 1];
        m = {};
        m.iVersion = v;
        m.xClose = Close;
        m.xRead = Read;
        m.xWrite = Write;
        m.xTruncate = Truncate;
        m.xSync = Sync;
        m.xFileSize = FileSize;
        m.xLock = Lock;
        m.xUnlock = Unlock;
        m.xCheckReservedLock = CheckReservedLock;
        m.xFileControl = FileControl;
        m.xSectorSize = SectorSize;
        m.xDeviceCharacteristics = DeviceCharacteristics;
        if (v >= 2) {
            m.xShmMap = ShmMap;
            m.xShmLock = ShmLock;
            m.xShmBarrier = ShmBarrier;
            m.xShmUnmap = ShmUnmap;
        }
        if (v >= 3) {
            m.xFetch = Fetch;
            m.xUnfetch = Unfetch;
        }
    }
    g_vfs = {};
    g_vfs.iVersion = 2;
    g_vfs.szOsFile = static_cast<int>(sizeof(SyncFile)) + g_inner->szOsFile;
    g_vfs.mxPathname = g_inner->mxPathname;
    g_vfs.zName = "ln-web-persist";
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = GetLastError;
    g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&g_vfs, 1);
}

// Registered when the program starts (this file is linked in with RunPageLoop), before the
// application opens the profile.
const bool g_syncLayerInstalled = (InstallSyncLayer(), true);

// --- The page's console queue and the frame loop --------------------------------------------------

std::deque<std::string> g_lines;
PageLoop g_loop;
bool g_running = false;
std::vector<double> g_frameMs;      // real-time frames: the time spent in the frame callback
std::vector<double> g_commandMs;    // console commands, each
constexpr std::size_t kMaxSamples = 100000;
constexpr double kConsoleSliceMs = 10.0;

bool IsCommand(const std::string& line) {
    const auto p = line.find_first_not_of(" \t\r");
    return p != std::string::npos && line[p] != '#';
}

void Sample(std::vector<double>& v, double ms) {
    if (v.size() < kMaxSamples) v.push_back(ms);
}

nlohmann::json Summary(std::vector<double> v) {
    nlohmann::json j = {{"count", v.size()}};
    if (v.empty()) return j;
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))]; };
    j["meanMs"] = sum / static_cast<double>(v.size());
    j["p50Ms"] = at(0.5);
    j["p95Ms"] = at(0.95);
    j["maxMs"] = v.back();
    return j;
}

void End() {
    g_running = false;
    emscripten_cancel_main_loop();
    const int status = g_loop.finish();
    g_loop = {};
    g_lines.clear();
    ln_page_exit(status);
}

void Frame() {
    if (!g_running) return;
    if (g_loop.stopped()) {
        End();
        return;
    }
    // Console commands for a few milliseconds of each browser frame (one at least), then the
    // picture where they left the game; their own frames are not drawn, as in a headless run. A
    // browser draws far fewer frames a second than a script takes commands, so one a frame would
    // have the page wait on the drawing.
    if (!g_lines.empty()) {
        Renderer& renderer = Renderer::Get();
        const bool drawEach = renderer.drawEveryFrame;
        renderer.drawEveryFrame = false;
        const double start = emscripten_get_now();
        while (!g_lines.empty() && !g_loop.stopped()) {
            const std::string line = std::move(g_lines.front());
            g_lines.pop_front();
            const double t0 = emscripten_get_now();
            g_loop.console(line);
            if (!IsCommand(line)) continue;
            const double t1 = emscripten_get_now();
            Sample(g_commandMs, t1 - t0);
            if (t1 - start >= kConsoleSliceMs) break;
        }
        renderer.drawEveryFrame = drawEach;
        if (g_loop.stopped()) {
            End();
            return;
        }
        renderer.DrawFrame(true);
        if (g_lines.empty()) ln_page_console_idle();
        return;
    }
    if (ConsoleTime()) return;
    const double t0 = emscripten_get_now();
    g_loop.frame();
    Sample(g_frameMs, emscripten_get_now() - t0);
    if (g_loop.stopped()) End();
}

}  // namespace

bool ConsoleTime() {
    static const bool consoleTime = ln_page_console_time() != 0;
    return consoleTime;
}

void RunPageLoop(PageLoop loop) {
    g_loop = std::move(loop);
    g_running = true;
    // The first frame has been drawn (the application runs it before handing over).
    ln_page_first_frame();
    // 0: the browser's animation-frame rate. Throws to unwind to the browser: never returns.
    emscripten_set_main_loop(Frame, 0, 1);
    std::abort();
}

}  // namespace ln::web

// Called by the page.
extern "C" {

// Queues script lines (one command a line) for the console.
EMSCRIPTEN_KEEPALIVE void ln_web_console(const char* text) {
    std::string s(text ? text : "");
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        std::string line = s.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ln::web::g_lines.push_back(std::move(line));
        start = end + 1;
    }
}

// The cost of the frames and console commands so far, as JSON.
EMSCRIPTEN_KEEPALIVE const char* ln_web_stats() {
    static std::string out;
    out = nlohmann::json{{"frames", ln::web::Summary(ln::web::g_frameMs)},
                         {"commands", ln::web::Summary(ln::web::g_commandMs)}}.dump();
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE void ln_web_stats_reset() {
    ln::web::g_frameMs.clear();
    ln::web::g_commandMs.clear();
}
}

#endif
