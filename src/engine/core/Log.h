// The engine log: plain text lines for diagnostics, written to stderr (unless muted) and to the
// log file once one is set, and handed to observers (tests, the console's event stream).
// No game behaviour depends on what is logged.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ln::Log {

void Line(std::string_view text);
// An engine-side fault that a developer should see (a missing receiver, a bad field value...).
void Error(std::string_view text);
void Warning(std::string_view text);

// Appends to this file from now on (empty path: stop writing a file). False if it cannot be opened.
bool SetFile(const std::string& path);
void SetEcho(bool toStderr);

using Observer = std::function<void(std::string_view line)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);

// Collects the lines logged while it lives (for tests).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace ln::Log
