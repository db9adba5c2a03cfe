#include "engine/app/Console.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIEvent.h"

namespace ln {
namespace {

using Reply = nlohmann::ordered_json;

// Splits off the next whitespace-separated word; the rest keeps its inner spaces.
std::string_view NextWord(std::string_view& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    const std::string_view w = s.substr(i, j - i);
    s = s.substr(j);
    return w;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool ParseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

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

struct Failure {
    std::string message;
};

// The first component of a type (or of a type derived from it, by name) on an object.
Component* FindComponent(GameObject& go, std::string_view typeName) {
    for (const auto& c : go.components())
        for (const TypeInfo* t = &c->GetType(); t; t = t->base())
            if (t->name() == typeName) return c.get();
    return nullptr;
}

// Whether a message parameter takes the argument (the same rules as the message table's).
bool Accepts(ParamKind p, const MessageArg& a) {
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

Console::~Console() { SetEvents(false); }

void Console::Emit(const std::string& line) {
    if (!quiet_) print_(line);
}

void Console::SetEvents(bool on) {
    if (on && !eventListener_) {
        eventListener_ = EngineEvents::AddListener([this](const nlohmann::json& e) { Emit(e.dump()); });
        logObserver_ = Log::AddObserver([this](std::string_view text) {
            Reply r;
            r["event"] = "log";
            r["text"] = std::string(text);
            Emit(r.dump());
        });
    } else if (!on && eventListener_) {
        EngineEvents::RemoveListener(eventListener_);
        Log::RemoveObserver(logObserver_);
        eventListener_ = logObserver_ = 0;
    }
}

Console::Status Console::Run(std::istream& in) {
    std::string line;
    while (!host_.stopRequested() && std::getline(in, line)) {
        const Status s = Execute(line);
        if (s != Status::Continue) return s;
    }
    return Status::Continue;
}

void Console::Replay(std::string_view line) {
    quiet_ = true;
    Execute(line);
    quiet_ = false;
}

Console::Status Console::Execute(std::string_view raw) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') return Status::Continue;
    std::string_view rest = line;
    const std::string cmd(NextWord(rest));
    Reply reply;
    reply["cmd"] = cmd;
    reply["ok"] = true;
    Status status = Status::Continue;
    const std::string lineCopy(line);
    try {
        auto fail = [](std::string m) { throw Failure{std::move(m)}; };
        auto noMore = [&](std::string_view r) {
            if (!Trim(r).empty()) fail("unexpected '" + std::string(Trim(r)) + "' after " + cmd);
        };
        auto objectAt = [&](std::string_view path) -> GameObject& {
            if (path.empty()) fail(cmd + " needs a PATH (tag:T, name:N or /A/B/C)");
            GameObject* go = Resolve(path);
            if (!go) fail("no object at '" + std::string(path) + "'");
            return *go;
        };
        auto timeReply = [&]() {
            reply["frame"] = Time::frameCount();
            reply["time"] = Time::timeAsDouble();
        };

        if (cmd == "scene") {
            const std::string name(Trim(rest));
            if (name.empty()) fail("scene needs a NAME");
            std::string err;
            host_.RecordCommand(lineCopy);
            if (!SceneManager::LoadSceneNow(name, &err)) fail(err);
            // A replayed load happens before its recorded frame, which the replay then runs.
            if (!quiet_) host_.RunFrames(1);
            reply["scene"] = SceneManager::GetActiveScene().name();
        } else if (cmd == "wait") {
            const std::string_view w = NextWord(rest);
            noMore(rest);
            double s = 0;
            if (!ParseNumber(w, s) || s < 0) fail("wait expects seconds >= 0, got '" + std::string(w) + "'");
            host_.RunSeconds(s);
            timeReply();
        } else if (cmd == "frames") {
            const std::string_view w = NextWord(rest);
            noMore(rest);
            long long n = 0;
            if (!ParseCount(w, n)) fail("frames expects a whole number >= 0, got '" + std::string(w) + "'");
            host_.RunFrames(n);
            timeReply();
        } else if (cmd == "press" || cmd == "release" || cmd == "tap") {
            const std::string name(NextWord(rest));
            noMore(rest);
            if (name.empty()) fail(cmd + " needs an action or a UI element's name");
            InputSystem& input = InputSystem::Get();
            reply["name"] = name;
            InputAction a;
            if (ParseAction(name, a)) {
                reply["target"] = "action";
                if (cmd != "release") input.PressAction(a);
                if (cmd == "tap") host_.RunFrames(1);
                if (cmd != "press") input.ReleaseAction(a);
                if (cmd == "tap") host_.RunFrames(1);
            } else {
                GameObject* go = Resolve(name);
                if (!go) fail("unknown action or UI element '" + name + "'");
                if (!EventSystem::HandlerObject(go)) fail("'" + name + "' is not a UI element that takes presses");
                if (cmd != "release" && !go->activeInHierarchy()) fail("'" + name + "' is not active");
                reply["target"] = "ui";
                const std::string path = go->path();
                Engine::Get().System<EventSystem>();
                if (cmd != "release") input.PressObject(path);
                if (cmd == "tap") host_.RunFrames(1);
                if (cmd != "press") input.ReleaseObject(path);
                if (cmd == "tap") host_.RunFrames(1);
            }
        } else if (cmd == "joystick") {
            const std::string_view xs = NextWord(rest), ys = NextWord(rest);
            noMore(rest);
            double x = 0, y = 0;
            if (!ParseNumber(xs, x) || (!ys.empty() && !ParseNumber(ys, y)))
                fail("joystick expects X [Y] between -1 and 1");
            if (std::fabs(x) > 1 || std::fabs(y) > 1) fail("joystick values are between -1 and 1");
            if (!GameObject::FindObjectOfType<Joystick>()) fail("no active joystick in the scene");
            Engine::Get().System<EventSystem>();
            if (x == 0 && y == 0) InputSystem::Get().ReleaseJoystick();
            else InputSystem::Get().HoldJoystick({static_cast<float>(x), static_cast<float>(y)});
            reply["x"] = x;
            reply["y"] = y;
        } else if (cmd == "get" || cmd == "set") {
            const std::string path(NextWord(rest));
            const std::string fieldName(NextWord(rest));
            GameObject& go = objectAt(path);
            const auto dot = fieldName.find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == fieldName.size()) fail(cmd + " needs COMPONENT.FIELD, got '" + fieldName + "'");
            const std::string comp = fieldName.substr(0, dot), field = fieldName.substr(dot + 1);
            reply["path"] = path;
            reply["field"] = fieldName;
            Json value;
            if (cmd == "set") {
                const std::string_view text = Trim(rest);
                if (text.empty()) fail("set needs a JSON value");
                value = Json::parse(text, nullptr, false);
                if (value.is_discarded()) fail("bad JSON value '" + std::string(text) + "'");
            } else {
                noMore(rest);
            }
            if (comp == "GameObject") {
                if (field == "active") {
                    if (cmd == "set") {
                        if (!value.is_boolean()) fail("GameObject.active expects bool");
                        host_.RecordCommand(lineCopy);
                        go.SetActive(value.get<bool>());
                    }
                    reply["value"] = go.activeSelf();
                } else if (field == "name" && cmd == "get") {
                    reply["value"] = go.name;
                } else if (field == "tag" && cmd == "get") {
                    reply["value"] = go.tag();
                } else if (field == "layer" && cmd == "get") {
                    reply["value"] = go.layer();
                } else {
                    fail("GameObject has no " + std::string(cmd == "set" ? "settable " : "") + "field '" + field + "'");
                }
            } else {
                Component* c = FindComponent(go, comp);
                if (!c) fail("object '" + go.name + "' has no component '" + comp + "'");
                const FieldInfo* f = c->GetType().FindField(field);
                if (!f) fail(c->GetType().name() + " has no field '" + field + "'");
                if (cmd == "set") {
                    FieldContext ctx;
                    std::string err;
                    host_.RecordCommand(lineCopy);
                    if (!f->set(*c, value, ctx, err)) fail(fieldName + ": " + err);
                }
                reply["value"] = f->get(*c);
            }
        } else if (cmd == "call") {
            const std::string path(NextWord(rest));
            const std::string op(NextWord(rest));
            GameObject& go = objectAt(path);
            if (op.empty()) fail("call needs an operation name");
            MessageArg arg;
            const std::string_view text = Trim(rest);
            if (!text.empty()) {
                const Json j = Json::parse(text, nullptr, false);
                if (j.is_discarded()) fail("bad JSON argument '" + std::string(text) + "'");
                std::string err;
                if (!JsonToMessageArg(j, arg, err)) fail(err);
            }
            if (!go.activeInHierarchy()) fail("'" + path + "' is not active");
            const NameId id = InternName(op);
            bool declared = false;
            for (const auto& c : go.components())
                if (const MessageInfo* m = c->GetType().FindMessage(id)) {
                    declared = true;
                    if (!Accepts(m->param, arg))
                        fail(op + " on '" + path + "' does not take a " + MessageArgKindName(arg) + " argument");
                }
            if (!declared) fail("no component of '" + path + "' answers '" + op + "'");
            host_.RecordCommand(lineCopy);
            const int n = SendMessage(&go, id, arg, SendMessageOptions::DontRequireReceiver);
            reply["path"] = path;
            reply["op"] = op;
            reply["received"] = n;
        } else if (cmd == "find") {
            const std::string path(NextWord(rest));
            noMore(rest);
            if (path.empty()) fail("find needs a PATH");
            GameObject* go = Resolve(path);
            reply["path"] = path;
            reply["found"] = go != nullptr;
            if (go) {
                reply["active"] = go->activeInHierarchy();
                reply["activeSelf"] = go->activeSelf();
                reply["position"] = Vec3Json(go->transform().position());
                reply["name"] = go->name;
            }
        } else if (cmd == "pref") {
            const std::string op(NextWord(rest));
            reply["op"] = op;
            if (op == "get") {
                const std::string key(NextWord(rest));
                noMore(rest);
                if (key.empty()) fail("pref get needs a KEY");
                const std::string type = Prefs::store().TypeOf(key);
                reply["key"] = key;
                reply["type"] = type;
                if (type == "int") reply["value"] = Prefs::GetInt(key);
                else if (type == "float") reply["value"] = Prefs::GetFloat(key);
                else if (type == "string") reply["value"] = Prefs::GetString(key);
                else reply["value"] = nullptr;
            } else if (op == "set") {
                const std::string key(NextWord(rest));
                const std::string type(NextWord(rest));
                const std::string_view text = Trim(rest);
                if (key.empty() || type.empty()) fail("pref set needs KEY int|float|string VALUE");
                reply["key"] = key;
                reply["type"] = type;
                if (type == "int") {
                    long long v = 0;
                    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
                    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v < INT32_MIN || v > INT32_MAX)
                        fail("pref set " + key + " int expects a whole number, got '" + std::string(text) + "'");
                    host_.RecordCommand(lineCopy);
                    Prefs::SetInt(key, static_cast<int>(v));
                    reply["value"] = v;
                } else if (type == "float") {
                    double v = 0;
                    if (!ParseNumber(text, v)) fail("pref set " + key + " float expects a number, got '" + std::string(text) + "'");
                    host_.RecordCommand(lineCopy);
                    Prefs::SetFloat(key, static_cast<float>(v));
                    reply["value"] = static_cast<float>(v);
                } else if (type == "string") {
                    host_.RecordCommand(lineCopy);
                    Prefs::SetString(key, std::string(text));
                    reply["value"] = std::string(text);
                } else {
                    fail("pref set: the type is int, float or string, not '" + type + "'");
                }
            } else if (op == "delete") {
                const std::string key(NextWord(rest));
                noMore(rest);
                if (key.empty()) fail("pref delete needs a KEY");
                host_.RecordCommand(lineCopy);
                Prefs::DeleteKey(key);
                reply["key"] = key;
            } else if (op == "clear") {
                noMore(rest);
                host_.RecordCommand(lineCopy);
                Prefs::DeleteAll();
            } else if (op == "save") {
                noMore(rest);
                std::string err;
                if (!Prefs::store().Save(&err)) fail("the profile was not saved: " + err);
            } else {
                fail("pref takes get, set, delete, clear or save, not '" + op + "'");
            }
        } else if (cmd == "events") {
            const std::string_view w = NextWord(rest);
            noMore(rest);
            if (w != "on" && w != "off") fail("events takes on or off");
            SetEvents(w == "on");
            reply["events"] = w == "on";
        } else if (cmd == "screenshot") {
            const std::string file(Trim(rest));
            if (file.empty()) fail("screenshot needs a FILE");
            std::string err;
            if (!host_.Screenshot(file, err)) fail(err);
            reply["file"] = file;
        } else if (cmd == "quit") {
            noMore(rest);
            status = Status::Quit;
        } else {
            fail("unknown command '" + cmd + "'");
        }
    } catch (const Failure& f) {
        reply["ok"] = false;
        reply.erase("value");
        reply["error"] = f.message;
        status = Status::Failed;
    }
    Emit(reply.dump());
    return status;
}

}  // namespace ln
