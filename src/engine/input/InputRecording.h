// Input recording and replay files (JSON lines). The first line is a header object (seed, scene,
// view size, ...); each following line is one frame that had input or a change of frame time:
//
//   {"f":120,"dt":0.016666666666666666,"in":[["press","jump"],["down",0,640.0,80.0]],"cmd":["set ..."]}
//
// "f" is the engine frame number (Time::frameCount during that frame), "dt" the real time the
// frame took (written when it changes), "in" the input events in the order they were applied:
//   ["press",ACTION] ["release",ACTION]    action changes
//   ["down",ID,X,Y] ["move",ID,X,Y] ["up",ID,X,Y] ["mouse",X,Y]   pointers, screen points
//   ["uipress",PATH] ["uirelease",PATH]    UI elements pressed by the console
//   ["joy",X,Y] ["joyrelease"]             the on-screen joystick held by the console
// and "cmd" the console commands that changed the state before the frame (scene, set, call,
// pref), run again before the same frame on replay. The last line is {"end":N}, the number of
// frames the recorded run had, with the commands given after its last frame ("cmd", run again
// after frame N on replay).
//
// The header names the scene the run started in ("scene"), its seed ("seed") and the view size
// ("view": [W, H], 16 to 16384 pixels each, as --window takes): a replay starts there. Each line
// is written whole and flushed as it is made, so a run that crashes leaves every line before the
// crash complete (and a replay of it plays up to there).
#pragma once

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"

namespace ln {

class InputRecording {
public:
    ~InputRecording();
    bool Open(const std::string& path, const nlohmann::json& header, std::string& err);
    bool isOpen() const { return file_ != nullptr; }
    // Called by the application loop right before each engine frame.
    void BeginFrame(long long frame, double dt);
    // Called by the input system for each recorded event of the current frame.
    void AddEvent(const InputEvent& e);
    // A console command that changed the state; it belongs to the next frame.
    void AddCommand(std::string line) { pendingCommands_.push_back(std::move(line)); }
    // Writes the frame's line (when it has anything to say).
    void EndFrame();
    // Writes the closing line {"end": N} (the number of frames the run had) and closes the file.
    void Close(long long endFrame = -1);

private:
    void WriteLine(const nlohmann::json& line);

    std::FILE* file_ = nullptr;
    long long frame_ = -1;
    double dt_ = 0.0;
    double lastDt_ = -1.0;
    nlohmann::json events_ = nlohmann::json::array();
    std::vector<std::string> commands_;
    std::vector<std::string> pendingCommands_;
};

class InputReplay {
public:
    struct Frame {
        long long frame = 0;
        bool hasDt = false;
        double dt = 0.0;
        std::vector<InputEvent> events;
        std::vector<std::string> commands;
    };

    // False with err naming the file and the line at fault.
    bool Load(const std::string& path, std::string& err);
    const nlohmann::json& header() const { return header_; }
    // The recorded frame f (null when nothing was recorded for it).
    const Frame* Find(long long f) const;
    // The frame time of frame f: the last one recorded at or before f (1/60 s before any).
    double DeltaFor(long long f) const;
    long long lastFrame() const { return frames_.empty() ? 0 : frames_.rbegin()->first; }
    // The recorded run's number of frames (its closing line), or -1 when it has none.
    long long endFrame() const { return endFrame_; }

    // The commands given after the last frame (run once frame endFrame() has run).
    const std::vector<std::string>& trailingCommands() const { return trailingCommands_; }

    static bool DecodeEvent(const nlohmann::json& j, InputEvent& out);
    static nlohmann::json EncodeEvent(const InputEvent& e);

private:
    bool ReadHeader(const nlohmann::json& j, const std::string& where, std::string& err);
    static bool ReadCommands(const nlohmann::json& j, const std::string& where, std::vector<std::string>& out, std::string& err);

    nlohmann::json header_;
    std::vector<std::string> trailingCommands_;
    std::map<long long, Frame> frames_;
    std::map<long long, double> deltas_;  // frame -> dt, where it changed
    long long endFrame_ = -1;
};

}  // namespace ln
