/*
 * Sends each log line to the terminal, the open file and the observers, in that order. Line, Error
 * and Warning all go through Write, which replaces invalid UTF-8 once so that the three outputs
 * get the same text. Settings, file and observers live in one function-local static, created on
 * first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/core/Utf8.h"

namespace ln::Log {
namespace {

struct LogState {
    Echo echo = Echo::Everything;
    std::string prefix;
    std::ofstream file;
    std::vector<std::pair<int, Observer>> observers;
    int nextId = 1;
    // True while observers run. A line logged by one of them still reaches the terminal and the
    // file.
    bool inObserver = false;
};

LogState& state() {
    static LogState s;
    return s;
}

enum class Kind { Info, Problem };

void Write(std::string_view raw, Kind kind) {
    LogState& s = state();
    // A line may quote bytes from outside (a file name, a console word, a parser's "last read"):
    // the file, the terminal and the observers (the console's JSON event stream) get text.
    std::string clean;
    // Views the caller's bytes when they are valid, so only a bad line costs a copy; clean must
    // outlive this view.
    std::string_view text = raw;
    if (!Utf8::Valid(raw)) {
        clean = Utf8::Sanitize(raw);
        text = clean;
    }
    if (s.echo == Echo::Everything || (s.echo == Echo::Problems && kind == Kind::Problem)) {
        std::string line = s.prefix;
        line.append(text).push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (s.file.is_open()) {
        s.file.write(text.data(), static_cast<std::streamsize>(text.size()));
        s.file.put('\n');
        // Flushing after each line keeps earlier lines from being lost in the stream's buffer if
        // the program crashes.
        s.file.flush();
    }
    if (s.inObserver) return;  // an observer that logs does not recurse
    s.inObserver = true;
    // Observers may add or remove observers: iterate over a copy.
    const auto observers = s.observers;
    for (const auto& [id, fn] : observers) fn(text);
    s.inObserver = false;
}

}  // namespace

void Line(std::string_view text) { Write(text, Kind::Info); }
void Error(std::string_view text) { Write(std::string("error: ").append(text), Kind::Problem); }
void Warning(std::string_view text) { Write(std::string("warning: ").append(text), Kind::Problem); }

bool SetFile(const std::string& path) {
    LogState& s = state();
    // Opening a stream that is already open fails, so the old file has to be closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void SetEcho(Echo echo) { state().echo = echo; }
void SetEcho(bool toStderr) { state().echo = toStderr ? Echo::Everything : Echo::Nothing; }
void SetEchoPrefix(std::string prefix) { state().prefix = std::move(prefix); }

int AddObserver(Observer observer) {
    LogState& s = state();
    const int id = s.nextId++;
    s.observers.emplace_back(id, std::move(observer));
    return id;
}

void RemoveObserver(int id) {
    auto& obs = state().observers;
    std::erase_if(obs, [id](const auto& p) { return p.first == id; });
}

Capture::Capture() : id_(AddObserver([this](std::string_view l) { lines_.emplace_back(l); })) {}
// The observer holds a pointer to this object, so it must be gone before lines_ is destroyed.
Capture::~Capture() { RemoveObserver(id_); }

bool Capture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace ln::Log
