// The automation console (--exec): one command a line, "#" starts a comment; each command prints
// exactly one JSON object on its own line with "cmd" and "ok" (see docs/console.md for every
// command with an example). An error prints "ok":false and "error" and stops the run (exit 1).
// While events are on, engine events and log lines print as {"event":...} lines between replies.
//
// The console drives time through its host: headless runs advance simulated real time (1/60 s a
// frame), a window advances real time. Input it gives (press, release, tap, joystick) goes through
// the input system like any other input, so it is recorded and replayed with the run; commands
// that change the state directly (scene, set, call, pref set/delete/clear) are recorded too.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace ln {

class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    // Runs n engine frames (default: headless frames of 1/60 s).
    virtual void RunFrames(long long n);
    // Runs frames until s seconds of real time have passed (default: round(s x 60) frames).
    virtual void RunSeconds(double s);
    // Draws the current frame into a PNG (default: the renderer's target, opened headless at
    // 1280 x 720 when nothing is open).
    virtual bool Screenshot(const std::string& path, std::string& err);
    // A state-changing command, for the input recording (default: nothing).
    virtual void RecordCommand(const std::string& /*line*/) {}
    // True when the run must end (the window closed, the game quit, a signal): Run stops reading.
    virtual bool stopRequested() const { return false; }
};

class Console {
public:
    enum class Status { Continue, Quit, Failed };

    // print receives each output line (without the newline).
    Console(ConsoleHost& host, std::function<void(const std::string&)> print);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Status Execute(std::string_view line);
    // Executes lines until the end, "quit" or an error.
    Status Run(std::istream& in);
    // Runs a recorded command again without printing its reply (replays).
    void Replay(std::string_view line);

    bool eventsOn() const { return eventListener_ != 0; }

private:
    // The commands, one function each, and the table that names them (Console.cpp).
    friend struct ConsoleCommands;

    void SetEvents(bool on);
    void Emit(const std::string& line);

    ConsoleHost& host_;
    std::function<void(const std::string&)> print_;
    int eventListener_ = 0;
    int logObserver_ = 0;
    bool quiet_ = false;
};

}  // namespace ln
