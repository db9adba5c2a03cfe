/*
 * Turns controller JSON into the indexed state-machine data that animators read, and keeps the
 * results in one process-wide cache keyed by name. Find locates and reads a file, Parse builds the
 * controller, and the helpers before it each handle one level of the document. Parse resolves
 * names to list indices as it goes, so parameters and clips must be read before states, and states
 * before transitions. A helper reports a fault by throwing ParseError; the levels above catch it
 * to add their own context, and Parse finally turns it into a null result with err filled.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/StateBehaviours.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace ln {
namespace {

using Json = nlohmann::json;

// Parse errors carry their context: each level adds "clip 'run': " and so on.
struct ParseError {
    std::string text;
};

// Being noreturn lets callers use a checked value straight afterwards, and lets ParseMode end in a
// call to it without returning a value.
[[noreturn]] void Fail(std::string text) { throw ParseError{std::move(text)}; }

// Stable sort by time (keys and events at the same time keep the order they were written in).
// Lists are short; an insertion sort needs no temporary buffer.
template <class T>
void SortByTime(std::vector<T>& v) {
    // The strict < stops a key from passing one with an equal time, which is what keeps the
    // written order among ties.
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && v[j].time < v[j - 1].time; --j) std::swap(v[j], v[j - 1]);
}

// The fallback is returned unchecked when the key is absent. A key that is present but null counts
// as a wrong type and fails.
float Number(const Json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (!v.is_number()) Fail(std::string("\"") + key + "\" must be a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) Fail(std::string("\"") + key + "\" must be finite");
    return static_cast<float>(d);
}

bool Bool(const Json& j, const char* key, bool fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
    return j[key].get<bool>();
}

// A missing optional key reads as an empty string, so callers treat "not given" and "" alike.
// Required means only that the key is there: its text may still be empty.
std::string String(const Json& j, const char* key, bool required) {
    if (!j.contains(key)) {
        if (required) Fail(std::string("missing \"") + key + "\"");
        return {};
    }
    if (!j[key].is_string()) Fail(std::string("\"") + key + "\" must be a string");
    return j[key].get<std::string>();
}

// The sprite stays owned by the asset database. The clip keeps a bare pointer, which is why
// cache() drops controllers when the database's generation changes.
const Sprite* SpriteNamed(const std::string& n) {
    const Sprite* s = Assets::FindSprite(n);
    if (!s) Fail("unknown sprite '" + n + "'");
    return s;
}

// Accepts a bare list of frame names, or an object with "frames", "keys" or both. When both are
// given they end up merged into one time-ordered key list.
SpriteTrack ParseSpriteTrack(const Json& j, float frameRate) {
    SpriteTrack t;
    const Json* frames = nullptr;
    if (j.is_array()) {
        frames = &j;
    } else if (j.is_object()) {
        t.path = String(j, "path", false);
        if (j.contains("frames")) frames = &j["frames"];
        if (j.contains("keys")) {
            if (!j["keys"].is_array()) Fail("\"keys\" must be a list");
            for (const Json& k : j["keys"]) {
                if (!k.is_object()) Fail("a sprite key must be {\"time\": t, \"sprite\": name}");
                t.keys.push_back({Number(k, "time", 0.0f), SpriteNamed(String(k, "sprite", true))});
            }
        }
    } else {
        Fail("a sprite track is a list of frame names or {\"path\", \"frames\" or \"keys\"}");
    }
    if (frames) {
        if (!frames->is_array()) Fail("\"frames\" must be a list of sprite names");
        // The frame rate is the divisor below, so zero or a negative value has to be refused
        // first.
        if (frameRate <= 0.0f) Fail("frames need the clip's \"frameRate\"");
        // Frame i starts at i / frameRate: at 10 frames a second, frame 3 gets the time 0.3 s.
        for (std::size_t i = 0; i < frames->size(); ++i) {
            if (!(*frames)[i].is_string()) Fail("frame " + std::to_string(i) + " must be a sprite name");
            t.keys.push_back({static_cast<float>(i) / frameRate, SpriteNamed((*frames)[i].get<std::string>())});
        }
    }
    // ParseClip calls keys.back() on each track without a check, so an empty track must not get
    // past here.
    if (t.keys.empty()) Fail("a sprite track needs at least one frame");
    // Written keys may come in any order and may be mixed with frames; after sorting, the last key
    // is also the latest one, which the clip length relies on.
    SortByTime(t.keys);
    return t;
}

// Handles every track type except "sprite", which ParseClip sends elsewhere, so that word never
// reaches the error text below as unknown.
PoseTrack ParsePoseTrack(const Json& j, const std::string& type) {
    PoseTrack t;
    if (type == "position") t.property = PoseProperty::Position;
    else if (type == "rotation") t.property = PoseProperty::Rotation;
    else if (type == "scale") t.property = PoseProperty::Scale;
    else if (type == "color") t.property = PoseProperty::Color;
    else if (type == "alpha") t.property = PoseProperty::Alpha;
    else Fail("unknown track type '" + type + "' (sprite, position, rotation, scale, color, alpha)");
    t.path = String(j, "path", false);
    const std::string interp = String(j, "interpolation", false);
    // An absent "interpolation" comes back empty and is accepted; it leaves the track unstepped,
    // the same as "linear".
    if (!interp.empty() && interp != "linear" && interp != "constant") Fail("\"interpolation\" is \"linear\" or \"constant\"");
    t.stepped = interp == "constant";
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) Fail("a " + type + " track needs \"keys\"");
    // Asked for only after the property is set above. The count decides whether a key's value is a
    // plain number or a list.
    const int n = t.Components();
    for (const Json& k : j["keys"]) {
        if (!k.is_object() || !k.contains("value")) Fail("a key is {\"time\": t, \"value\": v}");
        PoseKey key;
        key.time = Number(k, "time", 0.0f);
        const Json& v = k["value"];
        if (n == 1) {
            if (!v.is_number()) Fail("a " + type + " value is a number");
            key.value[0] = v.get<float>();
        } else {
            // Only a four-part value may be one short: with n = 4 a list of 3 or 4 passes, with n
            // = 3 just 3. The upper bound also keeps the copy below from writing past the
            // components.
            if (!v.is_array() || static_cast<int>(v.size()) < n - (n == 4 ? 1 : 0) || static_cast<int>(v.size()) > n)
                Fail("a " + type + " value is a list of " + std::to_string(n) + " numbers");
            key.value[3] = 1.0f;  // an omitted alpha is opaque
            // Runs over the values given rather than up to n, so with three of four values the 1
            // set above survives, and a fourth overwrites it.
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) Fail("a " + type + " value is a list of numbers");
                key.value[i] = v[i].get<float>();
            }
        }
        t.keys.push_back(key);
    }
    SortByTime(t.keys);
    return t;
}

// The time may be given in seconds or as a frame; when both keys are present "frame" wins and
// "time" is ignored. Whether the time lies inside the clip is checked by ParseClip, which knows
// the length.
AnimationEvent ParseEvent(const Json& j, float frameRate) {
    if (!j.is_object()) Fail("an event is {\"time\" or \"frame\", \"function\", ...}");
    AnimationEvent e;
    e.function = String(j, "function", true);
    if (e.function.empty()) Fail("an event needs a function name");
    e.functionId = InternName(e.function);
    if (j.contains("frame")) {
        if (frameRate <= 0.0f) Fail("an event at a frame needs the clip's \"frameRate\"");
        // At 12 frames a second, frame 6 becomes 0.5 s. The frame is read as a float, so fractions
        // such as 2.5 are accepted.
        e.time = Number(j, "frame", 0.0f) / frameRate;
    } else {
        e.time = Number(j, "time", 0.0f);
    }
    // The three argument kinds share the one field e.argument, so a second would overwrite the
    // first; counting them lets the event be refused instead.
    int args = 0;
    if (j.contains("int")) {
        if (!j["int"].is_number_integer()) Fail("\"int\" must be a whole number");
        e.argument = j["int"].get<int>();
        ++args;
    }
    if (j.contains("float")) {
        e.argument = Number(j, "float", 0.0f);
        ++args;
    }
    if (j.contains("string")) {
        e.argument = String(j, "string", true);
        ++args;
    }
    if (args > 1) Fail("an event takes at most one argument (int, float or string)");
    return e;
}

AnimationClip ParseClip(const Json& j) {
    if (!j.is_object()) Fail("a clip is an object");
    AnimationClip c;
    // Read outside the try block because the handler below needs the name for its prefix. A
    // missing name is therefore reported without one.
    c.name = String(j, "name", true);
    try {
        // The frame rate must be known before tracks and events are read, since both use it to
        // turn frames into seconds.
        c.frameRate = Number(j, "frameRate", 0.0f);
        c.loop = Bool(j, "loop", false);
        if (j.contains("sprite")) c.spriteTracks.push_back(ParseSpriteTrack(j["sprite"], c.frameRate));
        if (j.contains("tracks")) {
            if (!j["tracks"].is_array()) Fail("\"tracks\" must be a list");
            for (const Json& t : j["tracks"]) {
                // contains() is false on anything but an object, so a track entry that is, say, a
                // number fails here as missing "type".
                const std::string type = String(t, "type", true);
                if (type == "sprite") c.spriteTracks.push_back(ParseSpriteTrack(t, c.frameRate));
                else c.poseTracks.push_back(ParsePoseTrack(t, type));
            }
        }
        // Length: as given; else the frames' span; else the last key; a still clip lasts a frame.
        float span = 0.0f;
        // With a frame rate the last sprite is held for one more frame: four frames at 10 a second
        // have their last key at 0.3 s and span 0.4 s. Pose tracks end exactly at their last key.
        for (const SpriteTrack& t : c.spriteTracks) {
            const float last = t.keys.back().time;
            span = std::max(span, c.frameRate > 0.0f ? last + 1.0f / c.frameRate : last);
        }
        for (const PoseTrack& t : c.poseTracks) span = std::max(span, t.keys.back().time);
        c.length = Number(j, "length", span);
        // Also replaces a zero or negative "length" from the file. At 12 frames a second such a
        // clip lasts 1/12 s, and without a frame rate 1 s.
        if (!(c.length > 0.0f)) c.length = c.frameRate > 0.0f ? 1.0f / c.frameRate : 1.0f;
        if (j.contains("events")) {
            if (!j["events"].is_array()) Fail("\"events\" must be a list");
            for (const Json& e : j["events"]) c.events.push_back(ParseEvent(e, c.frameRate));
            // Can only run once the length is settled. An event exactly at the end is allowed, and
            // the small margin absorbs rounding from the frame division.
            for (const AnimationEvent& e : c.events)
                if (e.time < 0.0f || e.time > c.length + 1e-5f)
                    Fail("event " + e.function + " at " + std::to_string(e.time) + " s is outside the clip (" +
                         std::to_string(c.length) + " s)");
            SortByTime(c.events);
        }
    } catch (const ParseError& e) {
        // Throws a new ParseError from inside the handler, so the text grows outwards: the clip's
        // name here, then the controller's name in Parse.
        Fail("clip '" + c.name + "': " + e.text);
    }
    return c;
}

// The match is exact and case-sensitive, so "greater" is refused.
AnimatorConditionMode ParseMode(const std::string& m) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    for (const auto& [n, v] : modes)
        if (m == n) return v;
    Fail("unknown condition mode '" + m + "' (If, IfNot, Greater, Less, Equals, NotEqual)");
}

// Needs the controller's states and parameters to be complete, because names are resolved to
// indices here. Parse then files the result by its from index.
AnimatorTransition ParseTransition(const Json& j, const AnimatorController& c) {
    if (!j.is_object()) Fail("a transition is an object");
    AnimatorTransition t;
    const std::string from = String(j, "from", true);
    const std::string to = String(j, "to", true);
    const std::string where = "transition " + from + " -> " + to + ": ";
    try {
        // The value -1 means AnyState, but FindState also returns it for an unknown name. The next
        // line tells them apart by looking at the word itself.
        t.from = from == "AnyState" ? -1 : c.FindState(from);
        if (from != "AnyState" && t.from < 0) Fail("unknown state '" + from + "'");
        t.to = c.FindState(to);
        if (t.to < 0) Fail("unknown state '" + to + "'");
        // Giving "exitTime" switches the exit time on by itself; an explicit "hasExitTime": false
        // still turns it off.
        t.hasExitTime = Bool(j, "hasExitTime", j.contains("exitTime"));
        t.exitTime = Number(j, "exitTime", 1.0f);
        t.canTransitionToSelf = Bool(j, "canTransitionToSelf", false);
        if (j.contains("conditions")) {
            if (!j["conditions"].is_array()) Fail("\"conditions\" must be a list");
            for (const Json& cj : j["conditions"]) {
                if (!cj.is_object()) Fail("a condition is {\"parameter\", \"mode\", \"threshold\"}");
                AnimatorCondition cond;
                // Both "parameter" and "param" are accepted, the longer one first. With neither
                // present, the error names "param".
                const std::string pname = cj.contains("parameter") ? String(cj, "parameter", true) : String(cj, "param", true);
                cond.parameter = c.FindParameter(pname);
                if (cond.parameter < 0) Fail("unknown parameter '" + pname + "'");
                const AnimatorParameterType type = c.parameters[static_cast<std::size_t>(cond.parameter)].type;
                const std::string mode = String(cj, "mode", false);
                const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                // Bool and trigger parameters may leave the mode out and get If. Numbers have no
                // such default, as a threshold means nothing without a comparison.
                if (mode.empty() && !flag) Fail("parameter '" + pname + "' needs a \"mode\" (Greater, Less, Equals, NotEqual)");
                cond.mode = mode.empty() ? AnimatorConditionMode::If : ParseMode(mode);
                cond.threshold = Number(cj, "threshold", 0.0f);
                const bool flagMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
                const bool intOnly = cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEqual;
                // What passes: If for bools and triggers, IfNot for bools only, Greater and Less
                // for ints and floats, Equals and NotEqual for ints only. A float with Equals, for
                // example, fails on the second test.
                if (flag != flagMode || (intOnly && type != AnimatorParameterType::Int) ||
                    (type == AnimatorParameterType::Trigger && cond.mode == AnimatorConditionMode::IfNot))
                    Fail("mode '" + (mode.empty() ? std::string("If") : mode) + "' does not fit parameter '" + pname + "'");
                t.conditions.push_back(cond);
            }
        }
        // An "exitTime" does not help when "hasExitTime" is explicitly false; such a transition
        // still needs a condition.
        if (!t.hasExitTime && t.conditions.empty())
            Fail("a transition needs an exit time or at least one condition (it would fire every frame)");
    } catch (const ParseError& e) {
        Fail(where + e.text);
    }
    return t;
}

void ParseParameters(const Json& j, AnimatorController& c) {
    if (!j.is_array()) Fail("\"parameters\" must be a list");
    for (const Json& p : j) {
        if (!p.is_object()) Fail("a parameter is {\"name\", \"type\", \"default\"}");
        AnimatorParameter a;
        a.name = String(p, "name", true);
        a.id = InternName(a.name);
        // Checked before the push, so the new parameter cannot find itself. Unique names let
        // conditions and speed parameters refer to a single index.
        if (c.FindParameter(a.name) >= 0) Fail("parameter '" + a.name + "' is declared twice");
        const std::string type = String(p, "type", true);
        const std::string where = "parameter '" + a.name + "': ";
        if (type == "float") {
            a.type = AnimatorParameterType::Float;
            a.defaultFloat = Number(p, "default", 0.0f);
        } else if (type == "int") {
            a.type = AnimatorParameterType::Int;
            if (p.contains("default") && !p["default"].is_number_integer()) Fail(where + "\"default\" must be a whole number");
            // The line before has ruled out anything but a whole number, so value() either
            // converts one or returns 0 for an absent key.
            a.defaultInt = p.value("default", 0);
        } else if (type == "bool") {
            a.type = AnimatorParameterType::Bool;
            a.defaultBool = Bool(p, "default", false);
        } else if (type == "trigger") {
            // A trigger takes no default; a "default" key on one is ignored without an error.
            a.type = AnimatorParameterType::Trigger;
        } else {
            Fail(where + "unknown type '" + type + "' (float, int, bool, trigger)");
        }
        c.parameters.push_back(std::move(a));
    }
}

struct Cache {
    // std::less<> lets Find search with a string_view without building a string. Holding
    // controllers by unique_ptr keeps their addresses fixed while the map grows.
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;  // null: failed
    std::uint64_t assets = 0;  // the asset database's generation the clips' sprites belong to
};

// The controllers' clips point at the asset database's sprites: once it frees them (a new asset
// folder, a second engine in the process) the controllers are loaded again rather than drawn with
// sprites that are gone.
Cache& cache() {
    // All access to the map goes through here, so the generation check comes before each use. A
    // clear frees the controllers, ending the life of pointers handed out earlier, and also drops
    // remembered failures and controllers registered with Add.
    static Cache c;
    if (c.assets != Assets::generation()) {
        c.controllers.clear();
        c.assets = Assets::generation();
    }
    return c;
}

}  // namespace

int AnimatorController::FindState(std::string_view n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Compares interned ids instead of text. The result is the same index the name look-up gives, or
// -1 when nothing matches.
int AnimatorController::FindParameter(NameId id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

// A state without a clip counts as 1 s, so its normalised time can still advance.
float AnimatorController::StateLength(const AnimatorState& s) const {
    const AnimationClip* c = ClipOf(s);
    return c ? c->length : 1.0f;
}

// Nothing is published on failure: the half-built controller is freed with its unique_ptr when
// null is returned. A caller that wants the result found by name passes it to Add, or goes through
// Find.
std::unique_ptr<AnimatorController> AnimatorController::Parse(const Json& j, std::string name, std::string& err) {
    auto c = std::make_unique<AnimatorController>();
    c->name = std::move(name);
    try {
        if (!j.is_object()) Fail("a controller is a JSON object");
        if (j.contains("parameters")) ParseParameters(j["parameters"], *c);
        if (j.contains("clips")) {
            if (!j["clips"].is_array()) Fail("\"clips\" must be a list");
            for (const Json& cj : j["clips"]) {
                c->clips.push_back(ParseClip(cj));
                // The new clip is already last in the list; stopping at i + 1 < size() keeps it
                // from being compared with itself.
                for (std::size_t i = 0; i + 1 < c->clips.size(); ++i)
                    if (c->clips[i].name == c->clips.back().name) Fail("clip '" + c->clips.back().name + "' is declared twice");
            }
        }
        // At least one state is required, which makes index 0 a valid default further down.
        if (!j.contains("states") || !j["states"].is_array() || j["states"].empty()) Fail("a controller needs \"states\"");
        for (const Json& sj : j["states"]) {
            if (!sj.is_object()) Fail("a state is an object");
            AnimatorState s;
            s.name = String(sj, "name", true);
            const std::string where = "state '" + s.name + "': ";
            // ParseTransition tests for this word before looking up states, so a state with that
            // name could never be the source of a transition.
            if (s.name == "AnyState") Fail("\"AnyState\" is reserved for transitions");
            // This check sits outside the inner try, so it adds the state prefix by hand; inside,
            // the handler would add it a second time.
            if (c->FindState(s.name) >= 0) Fail(where + "declared twice");
            try {
                const std::string clip = String(sj, "clip", false);
                if (!clip.empty()) {
                    for (std::size_t i = 0; i < c->clips.size(); ++i)
                        if (c->clips[i].name == clip) s.clip = static_cast<int>(i);
                    if (s.clip < 0) Fail("unknown clip '" + clip + "'");
                }
                s.speed = Number(sj, "speed", 1.0f);
                const std::string multiplier = String(sj, "speedParameter", false);
                if (!multiplier.empty()) {
                    s.speedParameter = c->FindParameter(multiplier);
                    if (s.speedParameter < 0) Fail("unknown speed parameter '" + multiplier + "'");
                    if (c->parameters[static_cast<std::size_t>(s.speedParameter)].type != AnimatorParameterType::Float)
                        Fail("speed parameter '" + multiplier + "' is not a float");
                }
                if (sj.contains("behaviours")) {
                    const char* const kList = "\"behaviours\" must be a list of class names or {\"class\", \"fields\"} objects";
                    if (!sj["behaviours"].is_array()) Fail(kList);
                    for (const Json& b : sj["behaviours"]) {
                        std::string cls;
                        std::shared_ptr<const Json> fields;
                        if (b.is_string()) {
                            cls = b.get<std::string>();
                        } else if (b.is_object() && b.contains("class") && b["class"].is_string()) {
                            cls = b["class"].get<std::string>();
                            // Other keys are refused so that a misspelt "fields" is reported
                            // rather than its values being silently lost.
                            for (auto it = b.begin(); it != b.end(); ++it)
                                if (it.key() != "class" && it.key() != "fields") Fail("behaviour '" + cls + "': unknown key '" + it.key() + "'");
                            if (b.contains("fields")) fields = std::make_shared<const Json>(b["fields"]);
                        } else {
                            Fail(kList);
                        }
                        if (!StateBehaviours::Exists(cls)) Fail("unknown state behaviour class '" + cls + "'");
                        if (fields) {
                            // A probe instance takes the values now, so a bad one fails with the file.
                            std::string e;
                            if (!StateBehaviours::Create(cls)->SetFields(*fields, e)) Fail("behaviour '" + cls + "': " + e);
                        }
                        // Both lists grow together, with a null pushed when no fields were given,
                        // so one index fits both.
                        s.behaviours.push_back(cls);
                        s.behaviourFields.push_back(std::move(fields));
                    }
                }
            } catch (const ParseError& e) {
                Fail(where + e.text);
            }
            c->states.push_back(std::move(s));
        }
        const std::string def = String(j, "defaultState", false);
        // Without "defaultState" the first state listed is the default. A given name must exist,
        // otherwise FindState's -1 is caught on the next line.
        c->defaultState = def.empty() ? 0 : c->FindState(def);
        if (c->defaultState < 0) Fail("unknown default state '" + def + "'");
        if (j.contains("transitions")) {
            if (!j["transitions"].is_array()) Fail("\"transitions\" must be a list");
            // Transitions are read in a pass of their own, after all states, so one may lead to a
            // state written later in the file. File order is kept within each list.
            for (const Json& tj : j["transitions"]) {
                AnimatorTransition t = ParseTransition(tj, *c);
                if (t.from < 0) c->anyStateTransitions.push_back(std::move(t));
                else c->states[static_cast<std::size_t>(t.from)].transitions.push_back(std::move(t));
            }
        }
    } catch (const ParseError& e) {
        // Uses c->name because the name argument was moved from at the top.
        err = c->name + ": " + e.text;
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // Catches errors thrown by the JSON library itself, such as a failed conversion, so they
        // too come back through err instead of reaching the caller.
        err = c->name + ": " + e.what();
        return nullptr;
    }
    int bindings = 0;
    for (AnimationClip& clip : c->clips) {
        // Each clip gets a run of consecutive slots in one numbering shared by all clips: clips
        // with 2, 3 and 1 tracks start at 0, 2 and 5, and bindingCount is 6. Changing a clip's
        // tracks afterwards would make these numbers wrong.
        clip.bindingBase = bindings;
        bindings += clip.trackCount();
    }
    c->bindingCount = bindings;
    int behaviours = 0;
    for (AnimatorState& s : c->states) {
        // The same running count for behaviours: states with 1, 0 and 2 of them start at 0, 1 and
        // 1, for a total of 3.
        s.behaviourBase = behaviours;
        behaviours += static_cast<int>(s.behaviours.size());
    }
    c->behaviourCount = behaviours;
    return c;
}

const AnimatorController* AnimatorController::Find(std::string_view n) {
    Cache& k = cache();
    // A hit may hold null from an earlier failure; returning it avoids reading the file and
    // logging the error again.
    if (auto it = k.controllers.find(n); it != k.controllers.end()) return it->second.get();
    std::unique_ptr<AnimatorController> loaded;
    const auto path = Assets::FindFile("anim", n, {".json"});
    if (!path) {
        Log::Error("animator controller '" + std::string(n) + "' not found under " + Assets::Path("anim"));
    } else {
        Json j;
        std::string err;
        if (!Assets::LoadJson(*path, j, err)) Log::Error(err);
        else if (!(loaded = Parse(j, std::string(n), err))) Log::Error(*path + ": " + err);
    }
    // The raw pointer has to be taken before the move below empties loaded. A null is stored too,
    // and marks the name as failed.
    const AnimatorController* result = loaded.get();
    k.controllers.emplace(std::string(n), std::move(loaded));
    return result;
}

// Takes ownership and returns a pointer that lasts as long as the cache entry. A null argument
// leaves the cache untouched.
const AnimatorController* AnimatorController::Add(std::unique_ptr<AnimatorController> controller) {
    if (!controller) return nullptr;
    const AnimatorController* raw = controller.get();
    // Assigning over an existing entry also replaces a null left by a failed Find, so a controller
    // can be added after its name was looked up in vain.
    cache().controllers.insert_or_assign(controller->name, std::move(controller));
    return raw;
}

// Frees the controllers, so pointers from Find or Add must no longer be used. Failed names are
// forgotten as well, and the next Find reads the file again.
void AnimatorController::Clear() { cache().controllers.clear(); }

}  // namespace ln
