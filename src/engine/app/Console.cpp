/*
 * Runs automation commands given as lines of text and answers a command with one JSON object.
 * Execute trims the line, takes its first word, looks it up in kCommands and runs the matching
 * ConsoleCommands function on a Call, which carries the remaining words, the reply and the status.
 * A command reports trouble by throwing Failure, which Execute turns into an error reply; Run
 * stops at the first line that fails or quits. Frames are run through the ConsoleHost, which is
 * also handed the commands to be recorded. SetEvents sends engine events and log lines to the same
 * output.
 */
#include "engine/app/Console.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/data/JsonText.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIEvent.h"

namespace ln {
namespace {

using Reply = nlohmann::ordered_json;

// The most a single wait or frames command runs: the command line's own limits (--seconds,
// --frames). Beyond them a script is wrong rather than long (1e12 seconds would run for ever, and
// 1e300 overflows the frame count).
constexpr double kMaxWaitSeconds = 1e6;
constexpr long long kMaxFrames = 100000000;

// Replies and events are written as JSON text whatever bytes they quote (an object name, a stored
// string, a parser's message): a malformed sequence is written as U+FFFD instead of stopping the
// game in the JSON library's exception.
template <class J>
std::string Text(const J& j) {
    return j.dump(-1, ' ', false, J::error_handler_t::replace);
}

// Splits off the next whitespace-separated word; the rest keeps its inner spaces.
std::string_view NextWord(std::string_view& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    const std::string_view w = s.substr(i, j - i);
    // The rest starts at the white space after the word: "  wait 2" gives "wait" and leaves " 2".
    // With nothing but spaces both the word and the rest are empty, which the commands read as a
    // missing argument.
    s = s.substr(j);
    return w;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// from_chars ignores the locale and takes no leading plus sign, so a script's numbers read the
// same whatever the machine's settings. The whole text must be used, and isfinite refuses "inf"
// and "nan", which from_chars itself accepts.
bool ParseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// A JSON value written on a command line.
bool ParseValue(std::string_view text, Json& out, std::string& err) { return JsonText::Parse(text, out, err); }

bool ParseCount(std::string_view s, long long& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

GameObject* Resolve(std::string_view path) {
    if (path.empty()) return nullptr;
    if (GameObject* go = GameObject::FindByPath(path)) return go;
    return GameObject::FindByName(path);  // a plain object name, as buttons are named
}

Json Vec3Json(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// Thrown by Call::Fail and caught in Execute, which copies the message into the reply. It is not a
// std::exception, so a handler for that type does not see it.
struct Failure {
    std::string message;
};

// The first component of a type (or of a type derived from it, by name) on an object.
Component* FindComponent(GameObject& go, std::string_view typeName) {
    // Walks from the component's own type up through its bases, so asking for a base type finds a
    // derived component. When several match, the first in the object's component order wins.
    for (const auto& c : go.components())
        for (const TypeInfo* t = &c->GetType(); t; t = t->base())
            if (t->name() == typeName) return c.get();
    return nullptr;
}

// Whether a message parameter takes the argument (the same rules as the message table's).
bool Accepts(ParamKind p, const MessageArg& a) {
    // An int also passes for a Float parameter, and the two vector kinds stand in for each other;
    // a parameter of kind None takes whatever is sent. CallOp uses this to refuse a mismatch
    // before the message goes out.
    switch (p) {
        case ParamKind::None: return true;
        case ParamKind::Bool: return std::holds_alternative<bool>(a);
        case ParamKind::Int: return std::holds_alternative<int>(a);
        case ParamKind::Float: return std::holds_alternative<float>(a) || std::holds_alternative<int>(a);
        case ParamKind::String: return std::holds_alternative<std::string>(a);
        case ParamKind::Vec2:
        case ParamKind::Vec3: return std::holds_alternative<Vec2>(a) || std::holds_alternative<Vec3>(a);
        case ParamKind::Object: return std::holds_alternative<Ref<GameObject>>(a);
    }
    return false;
}

}  // namespace

// Each frame gets the same 1/60 s step however long it takes to compute, so a script covers the
// same simulated time on a slow machine as on a fast one.
void ConsoleHost::RunFrames(long long n) {
    for (long long i = 0; i < n; ++i) Engine::Get().Frame(1.0 / 60.0);
}

void ConsoleHost::RunSeconds(double s) { RunFrames(std::llround(s * 60.0)); }

bool ConsoleHost::Screenshot(const std::string& path, std::string& err) {
    Renderer& r = Renderer::Get();
    if (!r.isOpen() && !r.OpenHeadless(1280, 720, &err)) return false;
    return r.SaveScreenshot(path, &err);
}

Console::Console(ConsoleHost& host, std::function<void(const std::string&)> print) : host_(host), print_(std::move(print)) {}

// Both callbacks capture this, so they must be removed before the console is gone.
Console::~Console() { SetEvents(false); }

void Console::Emit(const std::string& line) {
    if (!quiet_) print_(line);
}

// eventListener_ doubles as the on/off state, with 0 for off, so a repeated "events on" adds no
// second listener and a repeated "events off" does nothing. Both callbacks print through Emit and
// therefore fall silent during Replay.
void Console::SetEvents(bool on) {
    if (on && !eventListener_) {
        eventListener_ = EngineEvents::AddListener([this](const nlohmann::json& e) { Emit(Text(e)); });
        logObserver_ = Log::AddObserver([this](std::string_view text) {
            Reply r;
            r["event"] = "log";
            r["text"] = std::string(text);
            Emit(Text(r));
        });
    } else if (!on && eventListener_) {
        EngineEvents::RemoveListener(eventListener_);
        Log::RemoveObserver(logObserver_);
        eventListener_ = logObserver_ = 0;
    }
}

// Reads until the input ends, the host asks to stop, or a command returns something other than
// Continue. One failed command thus ends the script, and its status goes to the caller. The stop
// test comes before getline, so no further line is consumed once a stop is requested.
Console::Status Console::Run(std::istream& in) {
    std::string line;
    while (!host_.stopRequested() && std::getline(in, line)) {
        const Status s = Execute(line);
        if (s != Status::Continue) return s;
    }
    return Status::Continue;
}

// quiet_ does two jobs: it holds back the output, and it tells the scene command not to run a
// frame of its own. The status is dropped, so the caller is not told of a command that fails.
void Console::Replay(std::string_view line) {
    quiet_ = true;
    Execute(line);
    quiet_ = false;
}

namespace {

// One command being run: the words after the command's name, the reply it fills in, and the
// status it leaves (a command that fails throws Failure, which the reply reports).
struct Call {
    Console& console;
    ConsoleHost& host;
    std::string cmd;
    // A view into the text given to Execute, so a Call must not outlive that text. Word takes from
    // the front of it, while Rest only looks.
    std::string_view rest;
    std::string line;  // the whole command, as the recording keeps it
    Reply& reply;
    Console::Status status = Console::Status::Continue;

    [[noreturn]] static void Fail(std::string m) { throw Failure{std::move(m)}; }
    std::string Word() { return std::string(NextWord(rest)); }
    std::string_view Rest() const { return Trim(rest); }
    // The commands that use this call it before they act, so a line with surplus words changes
    // nothing.
    void NoMore() const {
        if (!Trim(rest).empty()) Fail("unexpected '" + std::string(Trim(rest)) + "' after " + cmd);
    }
    // Commands that change the scene or the preference values directly call this once their
    // arguments have passed, just before the change. A set or a scene load that then fails has
    // therefore been handed over too. Press, release, tap and joystick do not call it; they go
    // through the input system.
    void Record() const { host.RecordCommand(line); }
    GameObject& ObjectAt(std::string_view path) const {
        if (path.empty()) Fail(cmd + " needs a PATH (tag:T, name:N, type:C or /A/B/C)");
        GameObject* go = Resolve(path);
        // Without this an unregistered type would get the same message as a registered one that no
        // object in the scene carries. substr(5) skips "type:".
        if (!go && path.starts_with("type:") && !Types::Find(path.substr(5)))
            Fail("no component type '" + std::string(path.substr(5)) + "'");
        if (!go) Fail("no object at '" + std::string(path) + "'");
        return *go;
    }
    void TimeReply() const {
        reply["frame"] = Time::frameCount();
        reply["time"] = Time::timeAsDouble();
    }
};

}  // namespace

// The console's commands. Each reads its words from the call, fills in the reply and fails by
// throwing; the table below maps command names to them.
struct ConsoleCommands {
    static void Scene(Call& c) {
        // The whole rest of the line is the name, so a scene name may contain spaces.
        const std::string name(c.Rest());
        if (name.empty()) c.Fail("scene needs a NAME");
        std::string err;
        c.Record();
        if (!SceneManager::LoadSceneNow(name, &err)) c.Fail(err);
        // A replayed load happens before its recorded frame, which the replay then runs.
        if (!c.console.quiet_) c.host.RunFrames(1);
        c.reply["scene"] = SceneManager::GetActiveScene().name();
    }

    static void Wait(Call& c) {
        const std::string w = c.Word();
        c.NoMore();
        double s = 0;
        if (!ParseNumber(w, s) || s < 0 || s > kMaxWaitSeconds)
            c.Fail("wait expects seconds from 0 to " + std::to_string(static_cast<long long>(kMaxWaitSeconds)) + ", got '" + w + "'");
        c.host.RunSeconds(s);
        c.TimeReply();
    }

    static void Frames(Call& c) {
        const std::string w = c.Word();
        c.NoMore();
        long long n = 0;
        if (!ParseCount(w, n) || n > kMaxFrames)
            c.Fail("frames expects a whole number from 0 to " + std::to_string(kMaxFrames) + ", got '" + w + "'");
        c.host.RunFrames(n);
        c.TimeReply();
    }

    // press, release and tap: an input action, or a UI element pressed by name or PATH.
    static void Input(Call& c, bool press, bool release) {
        const std::string name = c.Word();
        c.NoMore();
        if (name.empty()) c.Fail(c.cmd + " needs an action or a UI element's name");
        InputSystem& input = InputSystem::Get();
        c.reply["name"] = name;
        const bool tap = press && release;
        InputAction a;
        // Actions are tried first, so a UI element that shares its name with an action is not
        // reached by that bare name.
        if (ParseAction(name, a)) {
            c.reply["target"] = "action";
            if (press) input.PressAction(a);
            // A tap needs a frame between press and release, or both would fall before the same
            // frame and the press could go unseen. The second frame lets the release be handled
            // before the next command runs.
            if (tap) c.host.RunFrames(1);
            if (release) input.ReleaseAction(a);
            if (tap) c.host.RunFrames(1);
            return;
        }
        GameObject* go = Resolve(name);
        if (!go) c.Fail("unknown action or UI element '" + name + "'");
        if (!EventSystem::HandlerObject(go)) c.Fail("'" + name + "' is not a UI element that takes presses");
        // Only a press needs an active element: one that was hidden while held must still be
        // releasable.
        if (press && !go->activeInHierarchy()) c.Fail("'" + name + "' is not active");
        c.reply["target"] = "ui";
        // The path is copied out before any frame runs, because handling the press may destroy the
        // object; go is not used after this.
        const std::string path = go->path();
        Engine::Get().System<EventSystem>();
        if (press) input.PressObject(path);
        if (tap) c.host.RunFrames(1);
        if (release) input.ReleaseObject(path);
        if (tap) c.host.RunFrames(1);
    }
    static void Press(Call& c) { Input(c, true, false); }
    static void Release(Call& c) { Input(c, false, true); }
    static void Tap(Call& c) { Input(c, true, true); }

    static void Joystick(Call& c) {
        const std::string xs = c.Word(), ys = c.Word();
        c.NoMore();
        double x = 0, y = 0;
        // Y may be left out: "joystick 0.5" means (0.5, 0). Each axis is limited on its own, so
        // "joystick 1 1" is accepted.
        if (!ParseNumber(xs, x) || (!ys.empty() && !ParseNumber(ys, y))) c.Fail("joystick expects X [Y] between -1 and 1");
        if (std::fabs(x) > 1 || std::fabs(y) > 1) c.Fail("joystick values are between -1 and 1");
        // The ln:: is needed because this function is itself named Joystick and hides the type.
        if (!GameObject::FindObjectOfType<ln::Joystick>()) c.Fail("no active joystick in the scene");
        Engine::Get().System<EventSystem>();
        // Zero on both axes lets go of the stick instead of holding it at its centre.
        if (x == 0 && y == 0) InputSystem::Get().ReleaseJoystick();
        else InputSystem::Get().HoldJoystick({static_cast<float>(x), static_cast<float>(y)});
        c.reply["x"] = x;
        c.reply["y"] = y;
    }

    // get and set: a registered field by COMPONENT.FIELD, or the object's own settings.
    static void Field(Call& c, bool set) {
        const std::string path = c.Word();
        const std::string fieldName = c.Word();
        GameObject& go = c.ObjectAt(path);
        // Splits at the first dot: "Health.max.x" asks for field "max.x" of component "Health".
        // ".x" and "Health." are refused because one half is empty.
        const auto dot = fieldName.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == fieldName.size())
            c.Fail(c.cmd + " needs COMPONENT.FIELD, got '" + fieldName + "'");
        const std::string comp = fieldName.substr(0, dot), field = fieldName.substr(dot + 1);
        c.reply["path"] = path;
        c.reply["field"] = fieldName;
        Json value;
        if (set) {
            const std::string_view text = c.Rest();
            if (text.empty()) c.Fail("set needs a JSON value");
            std::string err;
            if (!ParseValue(text, value, err)) c.Fail("bad JSON value '" + std::string(text) + "': " + err);
        } else {
            c.NoMore();
        }
        // The object's own settings do not belong to a component, so they are handled here. Only
        // active can be set; a set on name, tag or layer falls through to the last branch and
        // fails.
        if (comp == "GameObject") {
            if (field == "active") {
                if (set) {
                    if (!value.is_boolean()) c.Fail("GameObject.active expects bool");
                    c.Record();
                    go.SetActive(value.get<bool>());
                }
                c.reply["value"] = go.activeSelf();
            } else if (field == "name" && !set) {
                c.reply["value"] = go.name;
            } else if (field == "tag" && !set) {
                c.reply["value"] = go.tag();
            } else if (field == "layer" && !set) {
                c.reply["value"] = go.layer();
            } else {
                c.Fail("GameObject has no " + std::string(set ? "settable " : "") + "field '" + field + "'");
            }
            return;
        }
        Component* component = FindComponent(go, comp);
        if (!component) c.Fail("object '" + go.name + "' has no component '" + comp + "'");
        const FieldInfo* f = component->GetType().FindField(field);
        if (!f) c.Fail(component->GetType().name() + " has no field '" + field + "'");
        if (set) {
            FieldContext ctx;
            std::string err;
            c.Record();
            if (!f->set(*component, value, ctx, err)) c.Fail(fieldName + ": " + err);
        }
        // Read back from the component even after a set, so the reply shows what the field now
        // gives and not what was asked for.
        c.reply["value"] = f->get(*component);
    }
    static void Get(Call& c) { Field(c, false); }
    static void Set(Call& c) { Field(c, true); }

    static void CallOp(Call& c) {
        const std::string path = c.Word();
        const std::string op = c.Word();
        GameObject& go = c.ObjectAt(path);
        if (op.empty()) c.Fail("call needs an operation name");
        MessageArg arg;
        const std::string_view text = c.Rest();
        if (!text.empty()) {
            Json j;
            std::string err;
            if (!ParseValue(text, j, err)) c.Fail("bad JSON argument '" + std::string(text) + "': " + err);
            if (!JsonToMessageArg(j, arg, err)) c.Fail(err);
        }
        if (!go.activeInHierarchy()) c.Fail("'" + path + "' is not active");
        const NameId id = InternName(op);
        // Checks each component that declares the message before anything is sent. If one of them
        // cannot take the argument, the command fails and none has received it.
        bool declared = false;
        for (const auto& comp : go.components())
            if (const MessageInfo* m = comp->GetType().FindMessage(id)) {
                declared = true;
                if (!Accepts(m->param, arg))
                    c.Fail(op + " on '" + path + "' does not take a " + MessageArgKindName(arg) + " argument");
            }
        if (!declared) c.Fail("no component of '" + path + "' answers '" + op + "'");
        c.Record();
        const int n = SendMessage(&go, id, arg, SendMessageOptions::DontRequireReceiver);
        c.reply["path"] = path;
        c.reply["op"] = op;
        c.reply["received"] = n;
    }

    static void Find(Call& c) {
        const std::string path = c.Word();
        c.NoMore();
        if (path.empty()) c.Fail("find needs a PATH");
        GameObject* go = Resolve(path);
        c.reply["path"] = path;
        // A missing object is an answer, not a failure: ok stays true, so a script can look for
        // something without Run ending it.
        c.reply["found"] = go != nullptr;
        if (go) {
            c.reply["active"] = go->activeInHierarchy();
            c.reply["activeSelf"] = go->activeSelf();
            c.reply["position"] = Vec3Json(go->transform().position());
            c.reply["name"] = go->name;
        }
    }

    static void Pref(Call& c) {
        const std::string op = c.Word();
        c.reply["op"] = op;
        if (op == "get") {
            const std::string key = c.Word();
            c.NoMore();
            if (key.empty()) c.Fail("pref get needs a KEY");
            // The stored type picks the getter; a key whose type is none of the three gives a null
            // value.
            const std::string type = Prefs::store().TypeOf(key);
            c.reply["key"] = key;
            c.reply["type"] = type;
            if (type == "int") c.reply["value"] = Prefs::GetInt(key);
            else if (type == "float") c.reply["value"] = Prefs::GetFloat(key);
            else if (type == "string") c.reply["value"] = Prefs::GetString(key);
            else c.reply["value"] = nullptr;
        } else if (op == "set") {
            const std::string key = c.Word();
            const std::string type = c.Word();
            // Outer white space is trimmed and inner spaces are kept. For a string the text may be
            // empty and is stored so; the two number types refuse it.
            const std::string_view text = c.Rest();
            if (key.empty() || type.empty()) c.Fail("pref set needs KEY int|float|string VALUE");
            c.reply["key"] = key;
            c.reply["type"] = type;
            if (type == "int") {
                // Read as 64 bits first: 3000000000 parses and is then refused by the 32-bit
                // range, so the cast below cannot change the value.
                long long v = 0;
                const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v < INT32_MIN || v > INT32_MAX)
                    c.Fail("pref set " + key + " int expects a whole number, got '" + std::string(text) + "'");
                c.Record();
                Prefs::SetInt(key, static_cast<int>(v));
                c.reply["value"] = v;
            } else if (type == "float") {
                // A float holds what is stored: 1e39 would be kept as infinity (and read back as
                // null), as "inf" itself is refused.
                double v = 0;
                constexpr double kFloatMax = std::numeric_limits<float>::max();
                if (!ParseNumber(text, v) || v > kFloatMax || v < -kFloatMax)
                    c.Fail("pref set " + key + " float expects a number from -3.4e38 to 3.4e38, got '" + std::string(text) + "'");
                c.Record();
                Prefs::SetFloat(key, static_cast<float>(v));
                // Replies with the value narrowed to float, the same one handed to Prefs: 0.1 is
                // reported as 0.10000000149011612.
                c.reply["value"] = static_cast<float>(v);
            } else if (type == "string") {
                c.Record();
                Prefs::SetString(key, std::string(text));
                c.reply["value"] = std::string(text);
            } else {
                c.Fail("pref set: the type is int, float or string, not '" + type + "'");
            }
        } else if (op == "delete") {
            const std::string key = c.Word();
            c.NoMore();
            if (key.empty()) c.Fail("pref delete needs a KEY");
            c.Record();
            Prefs::DeleteKey(key);
            c.reply["key"] = key;
        } else if (op == "clear") {
            c.NoMore();
            c.Record();
            Prefs::DeleteAll();
        } else if (op == "save") {
            c.NoMore();
            std::string err;
            if (!Prefs::store().Save(&err)) c.Fail("the profile was not saved: " + err);
        } else {
            c.Fail("pref takes get, set, delete, clear or save, not '" + op + "'");
        }
    }

    static void Events(Call& c) {
        const std::string w = c.Word();
        c.NoMore();
        if (w != "on" && w != "off") c.Fail("events takes on or off");
        c.console.SetEvents(w == "on");
        c.reply["events"] = w == "on";
    }

    static void Screenshot(Call& c) {
        const std::string file(c.Rest());
        if (file.empty()) c.Fail("screenshot needs a FILE");
        std::string err;
        if (!c.host.Screenshot(file, err)) c.Fail(err);
        c.reply["file"] = file;
    }

    static void Quit(Call& c) {
        c.NoMore();
        // Only the status is set here; Execute still prints the reply, and Run then returns Quit
        // to its caller.
        c.status = Console::Status::Quit;
    }
};

namespace {

struct CommandEntry {
    std::string_view name;
    void (*run)(Call&);
};

// A new command needs a function in ConsoleCommands and a row here. Names must differ: the search
// in Execute runs to the end of the table, so of two equal names the later would win.
constexpr CommandEntry kCommands[] = {
    {"scene", &ConsoleCommands::Scene},     {"wait", &ConsoleCommands::Wait},
    {"frames", &ConsoleCommands::Frames},   {"press", &ConsoleCommands::Press},
    {"release", &ConsoleCommands::Release}, {"tap", &ConsoleCommands::Tap},
    {"joystick", &ConsoleCommands::Joystick}, {"get", &ConsoleCommands::Get},
    {"set", &ConsoleCommands::Set},         {"call", &ConsoleCommands::CallOp},
    {"find", &ConsoleCommands::Find},       {"pref", &ConsoleCommands::Pref},
    {"events", &ConsoleCommands::Events},   {"screenshot", &ConsoleCommands::Screenshot},
    {"quit", &ConsoleCommands::Quit},
};

}  // namespace

Console::Status Console::Execute(std::string_view raw) {
    std::string_view line = Trim(raw);
    // Blank lines and lines that start with # get no reply and do not end a script.
    if (line.empty() || line.front() == '#') return Status::Continue;
    std::string_view rest = line;
    const std::string cmd(NextWord(rest));
    Reply reply;
    // ordered_json keeps the order of insertion, so cmd and ok lead the reply. ok starts as true,
    // and the catch below turns it false.
    reply["cmd"] = cmd;
    reply["ok"] = true;
    Call call{*this, host_, cmd, rest, std::string(line), reply};
    try {
        // Names, paths, keys and stored strings are text: a line that is not UTF-8 is refused
        // whole, before any command sees (or records) it.
        if (std::size_t bad = 0; !Utf8::Valid(line, &bad)) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(line[bad])));
            Call::Fail("the command is not UTF-8 text (byte " + std::string(byte) + " at column " + std::to_string(bad + 1) + ")");
        }
        const CommandEntry* entry = nullptr;
        for (const CommandEntry& e : kCommands)
            if (e.name == cmd) entry = &e;
        if (!entry) Call::Fail("unknown command '" + cmd + "'");
        entry->run(call);
    } catch (const Failure& f) {
        reply["ok"] = false;
        // Fields filled in before the failure, such as path, stay to show what was being worked
        // on; value is dropped so that an error never comes with a result.
        reply.erase("value");
        reply["error"] = f.message;
        call.status = Status::Failed;
    }
    Emit(Text(reply));
    return call.status;
}

}  // namespace ln
