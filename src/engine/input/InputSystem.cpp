/*
 * Turns queued events into the action and pointer state of a frame. Input clears what lasted one
 * frame, then takes the events of the queue or of the replay and hands them to Apply in order.
 * Apply keeps three sources, keys down, gamepad controls down and virtual actions, and Reevaluate
 * combines them through the bindings and reports the changes. Keys and gamepad controls are
 * recorded as the action changes they cause, so a replay does not depend on the bindings for them.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"

namespace ln {

InputSystem::InputSystem() : bindings_(InputBindings::Load()) {}

// Nothing takes effect until the next Input, which applies the events in the order they were
// queued.
void InputSystem::Queue(InputEvent e) { queue_.push_back(std::move(e)); }

// Action listeners can run inside this call: if W is held for Jump and the new bindings drop it,
// Jump is reported as released here.
void InputSystem::SetBindings(InputBindings b) {
    bindings_ = std::move(b);
    // Keys already down keep their new meaning from the next event on; re-check now.
    Reevaluate();
}

// The id is the slot's index and stays with the finger until ReleaseTouchId. The lowest free slot
// is used, so ids come back: with 0 and 1 taken and 0 released, the next finger gets 0. When all
// slots are taken the result is -2.
int InputSystem::AcquireTouchId(long long device, long long finger) {
    if (const int id = FindTouchId(device, finger); id >= 0) return id;
    for (int i = 0; i < kMaxTouches; ++i)
        if (!touches_[static_cast<std::size_t>(i)].used) {
            touches_[static_cast<std::size_t>(i)] = {true, device, finger};
            return i;
        }
    return -2;
}

// Device and finger are compared together, as two devices may use the same finger number.
int InputSystem::FindTouchId(long long device, long long finger) const {
    for (int i = 0; i < kMaxTouches; ++i) {
        const auto& t = touches_[static_cast<std::size_t>(i)];
        if (t.used && t.device == device && t.finger == finger) return i;
    }
    return -2;
}

// An unknown finger is ignored. The id is forgotten here, so a caller that needs it for the up
// event has to look it up first.
void InputSystem::ReleaseTouchId(long long device, long long finger) {
    const int id = FindTouchId(device, finger);
    if (id >= 0) touches_[static_cast<std::size_t>(id)].used = false;
}

// The result points into pointers_, which Input and new presses change, so it should not be kept.
// A lifted pointer is still found until the next Input.
const Pointer* InputSystem::FindPointer(int id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

int InputSystem::AddActionListener(ActionListener l) {
    // Both kinds of listener draw from this one counter, so an action listener and a device
    // listener never share an id.
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(l));
    return id;
}

void InputSystem::RemoveActionListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

int InputSystem::AddDeviceListener(std::function<void(bool)> l) {
    const int id = nextListener_++;
    deviceListeners_.emplace_back(id, std::move(l));
    return id;
}

void InputSystem::RemoveDeviceListener(int id) {
    std::erase_if(deviceListeners_, [id](const auto& p) { return p.first == id; });
}

// Listeners hear only of a change to or from the gamepad; going from keyboard to mouse is silent.
// They are called from a copy so that one may add or remove listeners meanwhile, though one
// removed during the round is still called.
void InputSystem::SetDevice(InputDevice d) {
    const bool wasPad = gamepadInUse();
    lastDevice_ = d;
    if (wasPad != gamepadInUse()) {
        const auto copy = deviceListeners_;
        for (const auto& [id, fn] : copy) fn(gamepadInUse());
    }
}

void InputSystem::Input() {
    uiEvents_.clear();
    pressed_.fill(false);
    released_.fill(false);
    // Pointers lifted in the last frame go now and not at the lift itself, so that code running in
    // that frame could still see them end.
    std::erase_if(pointers_, [](const Pointer& p) { return p.phase == PointerPhase::Ended; });
    for (auto& p : pointers_) {
        p.phase = PointerPhase::Stationary;
        p.delta = {};
    }
    applying_.clear();
    if (replay_) {
        queue_.clear();  // live input is ignored while a replay drives the run
        if (const InputReplay::Frame* f = replay_->Find(Time::frameCount())) applying_ = f->events;
    } else {
        // Swapping empties the queue before the events are applied, so an event queued by a
        // listener waits for the next frame and does not disturb the loop below.
        applying_.swap(queue_);
    }
    for (const InputEvent& e : applying_) Apply(e);
    applying_.clear();
}

// A new listener replaces one still waiting, and an empty one cancels the wait.
void InputSystem::CaptureNext(CaptureListener listener) { capture_ = std::move(listener); }

bool InputSystem::Capture(CaptureKind kind, const std::string& name) {
    if (!capture_) return false;
    // The control is the player's answer, not a press: it moves nothing, now or while it is held.
    captured_.push_back(name);
    CaptureListener listener = std::move(capture_);
    // Cleared before the call, so the listener may itself ask for the next capture without having
    // it wiped afterwards.
    capture_ = nullptr;
    listener(kind, name);
    return true;
}

// Cases that return change only action state, and Reevaluate records the result. Cases that break
// go on to uiEvents_ and are recorded as they came.
void InputSystem::Apply(const InputEvent& e) {
    auto setIn = [](std::vector<std::string>& set, const std::string& name, bool down) {
        const auto it = std::find(set.begin(), set.end(), name);
        if (down && it == set.end()) set.push_back(name);
        if (!down && it != set.end()) set.erase(it);
    };
    // A control taken by a capture counts again once it has been let go.
    auto released = [&](const std::string& name) {
        const auto it = std::find(captured_.begin(), captured_.end(), name);
        if (it == captured_.end()) return false;
        captured_.erase(it);
        return true;
    };
    auto taken = [&](const std::string& name) { return std::find(captured_.begin(), captured_.end(), name) != captured_.end(); };
    auto held = [](const std::vector<std::string>& set, const std::string& name) {
        return std::find(set.begin(), set.end(), name) != set.end();
    };
    switch (e.kind) {
        case InputEventKind::Key:
            if (e.down) SetDevice(InputDevice::Keyboard);
            // (a key already held when the capture began is no answer: its repeats pass)
            if (e.down && !held(keysDown_, e.name) && (taken(e.name) || Capture(CaptureKind::Key, e.name))) return;
            // A captured key never entered keysDown_, so its release only ends the capture and
            // changes no action.
            if (!e.down && released(e.name)) return;
            setIn(keysDown_, e.name, e.down);
            Reevaluate();
            return;
        case InputEventKind::GamepadButton:
            if (e.down) SetDevice(InputDevice::Gamepad);
            if (e.down && !held(padDown_, e.name) && (taken(e.name) || Capture(CaptureKind::Gamepad, e.name))) return;
            if (!e.down && released(e.name)) return;
            setIn(padDown_, e.name, e.down);
            Reevaluate();
            return;
        case InputEventKind::GamepadAxis: {
            // A trigger moves one way only, so it has no "-" control.
            const bool trigger = e.name.find("trigger") != std::string::npos;
            if (std::abs(e.x) > 0.5f) SetDevice(InputDevice::Gamepad);
            const std::string plus = e.name + "+", minus = e.name + "-";
            // Pushed past half way from rest: an answer to a capture.
            const bool pushPlus = e.x > 0.5f && !taken(plus) && !held(padDown_, plus);
            const bool pushMinus = !trigger && e.x < -0.5f && !taken(minus) && !held(padDown_, minus);
            if ((pushPlus && Capture(CaptureKind::Gamepad, plus)) || (pushMinus && Capture(CaptureKind::Gamepad, minus))) return;
            // Has to come before the two updates below: back at half way or less, the control is
            // no longer taken, and the next push counts. A stick thrown from 0.8 to -0.8 in one
            // event drops "leftx+" and adds "leftx-" together.
            if (e.x <= 0.5f) released(plus);
            if (e.x >= -0.5f) released(minus);
            setIn(padDown_, plus, e.x > 0.5f && !taken(plus));
            if (!trigger) setIn(padDown_, minus, e.x < -0.5f && !taken(minus));
            Reevaluate();
            return;
        }
        case InputEventKind::ActionPress:
        case InputEventKind::ActionRelease: {
            InputAction a;
            if (!ParseAction(e.name, a)) return;
            // Kept apart from keys and gamepad, so releasing an on-screen button does not end an
            // action that a key still holds.
            virtual_[Index(a)] = e.kind == InputEventKind::ActionPress;
            Reevaluate();
            return;
        }
        case InputEventKind::PointerDown: {
            Pointer* p = nullptr;
            // A pointer with this id is reused, even one lifted earlier in the same frame, so an
            // id occurs once in the list.
            for (auto& q : pointers_)
                if (q.id == e.id) p = &q;
            if (!p) {
                pointers_.push_back({});
                p = &pointers_.back();
            }
            p->id = e.id;
            p->position = p->pressPosition = {e.x, e.y};
            p->delta = {};
            p->phase = PointerPhase::Began;
            if (e.id == kMouseId) mousePosition_ = {e.x, e.y};
            SetDevice(e.id == kMouseId ? InputDevice::Mouse : InputDevice::Touch);
            break;
        }
        case InputEventKind::PointerMove:
        case InputEventKind::PointerUp: {
            for (auto& p : pointers_)
                if (p.id == e.id && p.phase != PointerPhase::Ended) {
                    // Moves within a frame add up: from x 10 to 14 and then 19 gives 9. The delta
                    // is taken before the position is overwritten. A pointer that began in this
                    // frame stays Began when it moves, so the press is not missed.
                    p.delta += Vec2(e.x, e.y) - p.position;
                    p.position = {e.x, e.y};
                    if (e.kind == InputEventKind::PointerUp) p.phase = PointerPhase::Ended;
                    else if (p.phase != PointerPhase::Began) p.phase = PointerPhase::Moved;
                }
            if (e.id == kMouseId) mousePosition_ = {e.x, e.y};
            break;
        }
        // Moving the mouse alone does not make it the device in use; a press does.
        case InputEventKind::MouseMove:
            mousePosition_ = {e.x, e.y};
            break;
        case InputEventKind::ObjectPress:
        case InputEventKind::ObjectRelease:
        case InputEventKind::JoystickHold:
        case InputEventKind::JoystickRelease:
            break;
    }
    uiEvents_.push_back(e);
    if (recording_) recording_->AddEvent(e);
}

// An action is held while at least one source holds it. With Space and W both down, letting go of
// Space changes nothing for Jump, and letting go of W releases it. A press and release within one
// frame sets both flags.
void InputSystem::Reevaluate() {
    for (int i = 0; i < kInputActionCount; ++i) {
        const auto a = static_cast<InputAction>(i);
        const ActionBinding& b = bindings_.Get(a);
        bool h = virtual_[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; !h && k < b.keys.size(); ++k)
            h = std::find(keysDown_.begin(), keysDown_.end(), b.keys[k]) != keysDown_.end();
        for (std::size_t k = 0; !h && k < b.gamepad.size(); ++k)
            h = std::find(padDown_.begin(), padDown_.end(), b.gamepad[k]) != padDown_.end();
        bool& held = held_[static_cast<std::size_t>(i)];
        if (h == held) continue;
        // Stored before the listeners run, so one that leads back here, for example through
        // SetBindings, does not see the same change again.
        held = h;
        (h ? pressed_ : released_)[static_cast<std::size_t>(i)] = true;
        if (recording_)
            recording_->AddEvent({h ? InputEventKind::ActionPress : InputEventKind::ActionRelease, 0, 0, 0, h, ActionName(a)});
        if (!listeners_.empty()) {
            const auto copy = listeners_;
            for (const auto& [id, fn] : copy) fn(a, h);
        }
    }
}

}  // namespace ln
