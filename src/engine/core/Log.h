// The engine log: plain text lines for diagnostics, written to the log file once one is set (the
// program keeps it in the profile folder), shown on the terminal (stderr) by the echo setting, and
// handed to observers (tests, the console's event stream). No game behaviour depends on what is
// logged.
//
// Lines are information (Line: what the game and engine report as they run), warnings or errors
// (a missing receiver, a bad field value: something a developer should look at). The file and the
// observers get every line; the terminal gets what the echo setting lets through: by default
// everything (tests and tools see it all), in the program warnings and errors only unless it runs
// with --verbose.
//
// A line may hold any bytes: what is not UTF-8 is written as U+FFFD, so the file and every observer
// get text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ln::Log {

void Line(std::string_view text);
// An engine-side fault that a developer should see (a missing receiver, a bad field value...).
// The line reads "error: " or "warning: " and the text.
void Error(std::string_view text);
void Warning(std::string_view text);

// Appends to this file from now on (empty path: stop writing a file). False if it cannot be opened.
bool SetFile(const std::string& path);

// What reaches the terminal.
enum class Echo { Nothing, Problems, Everything };
void SetEcho(Echo echo);
void SetEcho(bool toStderr);  // Everything or Nothing
// Put before each line on the terminal (the program's name), not in the file.
void SetEchoPrefix(std::string prefix);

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
