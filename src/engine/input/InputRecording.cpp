/*
 * Writes a run's input to a text file, one JSON object to a line, and reads such a file back for a
 * replay. A recording goes through Open, then BeginFrame, AddEvent and EndFrame for a frame, and
 * at last Close. Load checks the lines and sorts them into maps by frame number, which Find and
 * DeltaFor then search. EncodeEvent and DecodeEvent are the two halves of one format and have to
 * change together.
 */
#include "engine/input/InputRecording.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/data/JsonText.h"

namespace ln {

// Closes without a frame count, so a recording ended this way has no closing line and its replay
// reports endFrame() as -1.
InputRecording::~InputRecording() { Close(); }

bool InputRecording::Open(const std::string& path, const nlohmann::json& header, std::string& err) {
    // An earlier recording is closed first, even when the new file then cannot be opened.
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        err = path + ": cannot be written";
        return false;
    }
    WriteLine(header);
    return true;
}

// Needs an open file; the callers check that. The dump has no indentation and JSON escapes line
// breaks inside strings, so the added newline is the only one and Load can read the file line by
// line.
void InputRecording::WriteLine(const nlohmann::json& line) {
    // A whole line at a time, flushed at once: after a crash the file ends on a complete line.
    // Names and commands are text; what is not UTF-8 is written as U+FFFD.
    const std::string s = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(s.data(), 1, s.size(), file_);
    std::fflush(file_);
}

// Commands gathered since the last BeginFrame become this frame's. Those that arrive from now on
// wait in pendingCommands_ for the next frame.
void InputRecording::BeginFrame(long long frame, double dt) {
    frame_ = frame;
    dt_ = dt;
    events_ = nlohmann::json::array();
    commands_.swap(pendingCommands_);
    pendingCommands_.clear();
}

// Events count only between BeginFrame and EndFrame. Key, button and axis events must not be
// passed in: they encode to null, which DecodeEvent refuses, and Load would then reject the whole
// file.
void InputRecording::AddEvent(const InputEvent& e) {
    if (file_ && frame_ >= 0) events_.push_back(InputReplay::EncodeEvent(e));
}

void InputRecording::EndFrame() {
    if (!file_ || frame_ < 0) return;
    // lastDt_ starts at -1, so the first frame writes its time. With no input and times of 0.016,
    // 0.016 and 0.033, the first and third frames get a line, and DeltaFor fills in the second.
    const bool dtChanged = dt_ != lastDt_;
    if (dtChanged || !events_.empty() || !commands_.empty()) {
        nlohmann::json line = {{"f", frame_}};
        if (dtChanged) line["dt"] = dt_;
        if (!events_.empty()) line["in"] = events_;
        if (!commands_.empty()) line["cmd"] = commands_;
        WriteLine(line);
        lastDt_ = dt_;
    }
    commands_.clear();
    // Marks that no frame is running, which makes AddEvent ignore events until the next
    // BeginFrame.
    frame_ = -1;
}

// Does nothing when no file is open, so it may be called again. A negative endFrame leaves out the
// closing line, and pending commands are then dropped.
void InputRecording::Close(long long endFrame) {
    if (!file_) return;
    if (endFrame >= 0) {
        nlohmann::json end = {{"end", endFrame}};
        // Commands given after the last frame belong to no frame: the closing line keeps them.
        if (!pendingCommands_.empty()) end["cmd"] = pendingCommands_;
        WriteLine(end);
    }
    pendingCommands_.clear();
    std::fclose(file_);
    file_ = nullptr;
}

// The first element names the kind and the rest are read by position. The mouse and joystick forms
// carry no id.
nlohmann::json InputReplay::EncodeEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::ActionPress: return {"press", e.name};
        case InputEventKind::ActionRelease: return {"release", e.name};
        case InputEventKind::PointerDown: return {"down", e.id, e.x, e.y};
        case InputEventKind::PointerMove: return {"move", e.id, e.x, e.y};
        case InputEventKind::PointerUp: return {"up", e.id, e.x, e.y};
        case InputEventKind::MouseMove: return {"mouse", e.x, e.y};
        case InputEventKind::ObjectPress: return {"uipress", e.name};
        case InputEventKind::ObjectRelease: return {"uirelease", e.name};
        case InputEventKind::JoystickHold: return {"joy", e.x, e.y};
        case InputEventKind::JoystickRelease: return nlohmann::json::array({"joyrelease"});
        default: return nullptr;  // platform sources are recorded as the action changes they make
    }
}

// On false, e may be partly filled, so the caller has to discard it.
bool InputReplay::DecodeEvent(const nlohmann::json& j, InputEvent& e) {
    if (!j.is_array() || j.empty() || !j[0].is_string()) return false;
    const std::string k = j[0].get<std::string>();
    auto num = [&](std::size_t i, float& out) {
        if (i >= j.size() || !j[i].is_number()) return false;
        const double d = j[i].get<double>();
        // Converting a double outside the float range is undefined, so the check comes before the
        // cast. Written as a negation, it refuses NaN too.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;  // a float holds it
        out = static_cast<float>(d);
        return true;
    };
    auto str = [&](std::size_t i) {
        if (i >= j.size() || !j[i].is_string()) return false;
        e.name = j[i].get<std::string>();
        return true;
    };
    if (k == "press" || k == "release") {
        e.kind = k == "press" ? InputEventKind::ActionPress : InputEventKind::ActionRelease;
        e.down = k == "press";
        InputAction a;
        // The parsed action is thrown away: the event keeps its name, and parsing here only makes
        // a wrong name fail at load time.
        return str(1) && ParseAction(e.name, a);
    }
    if (k == "down" || k == "move" || k == "up") {
        e.kind = k == "down" ? InputEventKind::PointerDown : (k == "move" ? InputEventKind::PointerMove : InputEventKind::PointerUp);
        e.down = k != "up";
        // The range is checked before the value is read as an int, because that conversion would
        // just cut off high bits: 4294967296 would become 0.
        if (j.size() != 4 || !j[1].is_number_integer() || j[1].get<long long>() < INT32_MIN || j[1].get<long long>() > INT32_MAX)
            return false;
        e.id = j[1].get<int>();
        return num(2, e.x) && num(3, e.y);
    }
    if (k == "mouse") {
        e.kind = InputEventKind::MouseMove;
        // The line holds no id for the mouse, so it is filled in here.
        e.id = InputSystem::kMouseId;
        return num(1, e.x) && num(2, e.y);
    }
    if (k == "uipress" || k == "uirelease") {
        e.kind = k == "uipress" ? InputEventKind::ObjectPress : InputEventKind::ObjectRelease;
        e.down = k == "uipress";
        return str(1);
    }
    if (k == "joy") {
        e.kind = InputEventKind::JoystickHold;
        e.down = true;
        return num(1, e.x) && num(2, e.y);
    }
    if (k == "joyrelease") {
        e.kind = InputEventKind::JoystickRelease;
        return true;
    }
    return false;
}

// Only the presence of "recording" is required; its value is not looked at. The other fields may
// be missing, and header_ is set once those present have passed.
bool InputReplay::ReadHeader(const nlohmann::json& j, const std::string& where, std::string& err) {
    if (!j.contains("recording")) {
        err = where + "not an input recording (no \"recording\" header)";
        return false;
    }
    if (j.contains("scene") && (!j["scene"].is_string() || j["scene"].get_ref<const std::string&>().empty())) {
        err = where + "\"scene\" must be a scene name";
        return false;
    }
    // The JSON library stores whole numbers from 0 up as unsigned, so -1 and 1.0 are both refused.
    if (j.contains("seed") && !j["seed"].is_number_unsigned()) {
        err = where + "\"seed\" must be a whole number >= 0";
        return false;
    }
    if (j.contains("view")) {
        // The window's own bounds (--window).
        const auto& v = j["view"];
        const auto side = [](const nlohmann::json& n) {
            return n.is_number_integer() && n.get<long long>() >= 16 && n.get<long long>() <= 16384;
        };
        if (!v.is_array() || v.size() != 2 || !side(v[0]) || !side(v[1])) {
            err = where + "\"view\" must be [WIDTH, HEIGHT] in pixels, 16 to 16384 each";
            return false;
        }
    }
    header_ = j;
    return true;
}

// A line without "cmd" is fine. Commands are appended to out in file order, which is the order
// they were given in.
bool InputReplay::ReadCommands(const nlohmann::json& j, const std::string& where, std::vector<std::string>& out, std::string& err) {
    if (!j.contains("cmd")) return true;
    if (!j["cmd"].is_array()) {
        err = where + "\"cmd\" must be a list of console lines";
        return false;
    }
    for (const auto& c : j["cmd"]) {
        if (!c.is_string()) {
            err = where + "\"cmd\" must hold strings";
            return false;
        }
        out.push_back(c.get<std::string>());
    }
    return true;
}

bool InputReplay::Load(const std::string& path, std::string& err) {
    // Everything from an earlier load is dropped first, so two files never mix. After a failure
    // the lines read so far remain, so the result should be used only when Load returns true.
    header_ = nlohmann::json();
    frames_.clear();
    deltas_.clear();
    trailingCommands_.clear();
    endFrame_ = -1;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = path + ": cannot be read";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Blank lines are skipped but still counted, so that the number in an error matches the
        // file.
        ++lineNo;
        if (line.empty()) continue;
        nlohmann::json j;
        std::string parseErr;
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        if (!JsonText::Parse(line, j, parseErr) || !j.is_object()) {
            err = where + "not a JSON object";
            return false;
        }
        if (lineNo == 1) {
            if (!ReadHeader(j, where, err)) return false;
            continue;
        }
        // Tested before "f", so a line with "end" is taken as the closing line and needs no frame
        // number.
        if (j.contains("end")) {
            if (!j["end"].is_number_integer() || j["end"].get<long long>() < 0) {
                err = where + "\"end\" must be a frame count";
                return false;
            }
            endFrame_ = j["end"].get<long long>();
            if (!ReadCommands(j, where, trailingCommands_, err)) return false;
            continue;
        }
        if (!j.contains("f") || !j["f"].is_number_integer() || j["f"].get<long long>() < 0) {
            err = where + "a frame line needs \"f\" (the frame number)";
            return false;
        }
        Frame f;
        f.frame = j["f"].get<long long>();
        if (j.contains("dt")) {
            if (!j["dt"].is_number() || !(j["dt"].get<double>() >= 0.0) || !(j["dt"].get<double>() <= 1e6)) {
                err = where + "\"dt\" must be a number of seconds from 0 to 1000000";
                return false;
            }
            f.hasDt = true;
            f.dt = j["dt"].get<double>();
        }
        if (j.contains("in")) {
            if (!j["in"].is_array()) {
                err = where + "\"in\" must be a list of events";
                return false;
            }
            for (const auto& ev : j["in"]) {
                InputEvent e;
                if (!DecodeEvent(ev, e)) {
                    err = where + "bad event " + ev.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                    return false;
                }
                f.events.push_back(std::move(e));
            }
        }
        if (!ReadCommands(j, where, f.commands, err)) return false;
        // Frame times also go into a map of their own, so DeltaFor can find the last change
        // without walking over frames that have none.
        if (f.hasDt) deltas_[f.frame] = f.dt;
        // A second line for the same frame replaces the first one's events and commands.
        frames_[f.frame] = std::move(f);
    }
    if (lineNo == 0) {
        err = path + ": empty file";
        return false;
    }
    return true;
}

// The pointer leads into frames_ and is valid until the next Load.
const InputReplay::Frame* InputReplay::Find(long long f) const {
    const auto it = frames_.find(f);
    return it == frames_.end() ? nullptr : &it->second;
}

double InputReplay::DeltaFor(long long f) const {
    // upper_bound gives the first change after f, so the one before it applies. With changes at 0
    // and 120, frame 119 uses the one at 0 and frame 120 its own. When there is nothing before,
    // stepping back would leave the map, hence the default.
    auto it = deltas_.upper_bound(f);
    if (it == deltas_.begin()) return 1.0 / 60.0;
    return std::prev(it)->second;
}

}  // namespace ln
