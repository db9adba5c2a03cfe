// The input of one frame: keyboard, gamepad and pointer (mouse, multi-touch) events arrive from
// the platform layer at any time and are queued; at the start of the frame (the Input phase) they
// are applied in order, the named actions are updated (held / pressed this frame / released this
// frame), action listeners fire, and the pointer events are left for the UI's event system.
// Actions are held while any of their sources holds them: a bound key, a bound gamepad control,
// or a virtual press (on-screen buttons, the automation console); sources never block each other.
//
// Recording and replay: with a recording attached, the action changes, pointer events and console
// UI presses of each frame are written; with a replay attached, live input is ignored and the
// recorded events are fed back at the same frames, so a run with the same seed repeats exactly.
//
// Listeners run inside the Input phase, before the fixed steps and Update of that frame; they
// may do anything a behaviour may do.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBindings.h"

namespace ln {

class InputRecording;
class InputReplay;

enum class PointerPhase { Began, Moved, Stationary, Ended };

// A pointer pressed on the view: the mouse (id -1, left button) or a finger (ids 0, 1, 2 ...,
// the lowest free one when the finger touches, whatever the touch device's own ids are).
struct Pointer {
    int id = 0;
    Vec2 position;       // screen point (view pixels, bottom-left origin)
    Vec2 delta;          // movement this frame
    Vec2 pressPosition;  // where it went down
    PointerPhase phase = PointerPhase::Began;
};

enum class InputEventKind {
    Key, GamepadButton, GamepadAxis,      // platform sources
    ActionPress, ActionRelease,           // virtual presses; also every action change as recorded
    PointerDown, PointerMove, PointerUp,  // pointers (id, x, y)
    MouseMove,                            // the mouse moved with no button held (x, y)
    ObjectPress, ObjectRelease,           // a UI element pressed by object path (console)
    JoystickHold, JoystickRelease         // the on-screen joystick held at (x, y) (console)
};

struct InputEvent {
    InputEventKind kind = InputEventKind::Key;
    int id = 0;
    float x = 0, y = 0;
    bool down = false;
    std::string name;  // key / control name, action name or object path
};

enum class InputDevice { None, Keyboard, Mouse, Touch, Gamepad };

class InputSystem : public EngineSystem {
public:
    static constexpr int kMouseId = -1;
    static constexpr int kMaxTouches = 20;

    InputSystem();
    static InputSystem& Get() { return Engine::Get().System<InputSystem>(); }

    // ---- feeding (platform layer, console, tests) ----
    void KeyDown(std::string_view key) { Queue({InputEventKind::Key, 0, 0, 0, true, std::string(key)}); }
    void KeyUp(std::string_view key) { Queue({InputEventKind::Key, 0, 0, 0, false, std::string(key)}); }
    void GamepadButton(std::string_view button, bool down) { Queue({InputEventKind::GamepadButton, 0, 0, 0, down, std::string(button)}); }
    // value -1..1 (sticks) or 0..1 (triggers)
    void GamepadAxis(std::string_view axis, float value) { Queue({InputEventKind::GamepadAxis, 0, value, 0, false, std::string(axis)}); }
    void PressAction(InputAction a) { Queue({InputEventKind::ActionPress, 0, 0, 0, true, ActionName(a)}); }
    void ReleaseAction(InputAction a) { Queue({InputEventKind::ActionRelease, 0, 0, 0, false, ActionName(a)}); }
    void PointerDown(int id, Vec2 screen) { Queue({InputEventKind::PointerDown, id, screen.x, screen.y, true, {}}); }
    void PointerMove(int id, Vec2 screen) { Queue({InputEventKind::PointerMove, id, screen.x, screen.y, true, {}}); }
    void PointerUp(int id, Vec2 screen) { Queue({InputEventKind::PointerUp, id, screen.x, screen.y, false, {}}); }
    void MouseMove(Vec2 screen) { Queue({InputEventKind::MouseMove, kMouseId, screen.x, screen.y, false, {}}); }
    void PressObject(std::string path) { Queue({InputEventKind::ObjectPress, 0, 0, 0, true, std::move(path)}); }
    void ReleaseObject(std::string path) { Queue({InputEventKind::ObjectRelease, 0, 0, 0, false, std::move(path)}); }
    void HoldJoystick(Vec2 value) { Queue({InputEventKind::JoystickHold, 0, value.x, value.y, true, {}}); }
    void ReleaseJoystick() { Queue({InputEventKind::JoystickRelease, 0, 0, 0, false, {}}); }
    void Queue(InputEvent e);

    // A pointer id for a touch-screen finger: the lowest free id, kept until ReleaseTouchId.
    // -2 when all kMaxTouches ids are taken.
    int AcquireTouchId(long long device, long long finger);
    int FindTouchId(long long device, long long finger) const;
    void ReleaseTouchId(long long device, long long finger);

    // ---- reading ----
    bool GetAction(InputAction a) const { return held_[Index(a)]; }
    bool GetActionDown(InputAction a) const { return pressed_[Index(a)]; }
    bool GetActionUp(InputAction a) const { return released_[Index(a)]; }
    // Pointers currently pressed (and those released this frame, in phase Ended).
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* FindPointer(int id) const;
    Vec2 mousePosition() const { return mousePosition_; }
    // The pointer, object and joystick events applied this frame, in order (for the UI).
    const std::vector<InputEvent>& uiEvents() const { return uiEvents_; }
    // True from the first gamepad input until a pointer is used again: the touch overlay hides.
    bool gamepadInUse() const { return lastDevice_ == InputDevice::Gamepad; }
    InputDevice lastDevice() const { return lastDevice_; }

    // Called with (action, pressed) when an action goes down or up. Returns an id for removal.
    using ActionListener = std::function<void(InputAction action, bool pressed)>;
    int AddActionListener(ActionListener listener);
    void RemoveActionListener(int id);
    // Called when gamepadInUse changes.
    int AddDeviceListener(std::function<void(bool gamepadInUse)> listener);
    void RemoveDeviceListener(int id);

    // ---- bindings ----
    const InputBindings& bindings() const { return bindings_; }
    // Replaces the bindings (held actions are re-evaluated at the next frame).
    void SetBindings(InputBindings b);

    // Rebinding: the next key, gamepad button or stick / trigger pushed past half way goes to the
    // listener instead of the actions (a controls screen waiting for "press a key"), then the
    // capture ends. Only one capture at a time: a new one replaces the old. The listener gets the
    // binding name ("Left Shift", "a", "leftx-").
    enum class CaptureKind { Key, Gamepad };
    using CaptureListener = std::function<void(CaptureKind kind, const std::string& name)>;
    void CaptureNext(CaptureListener listener);
    void CancelCapture() { capture_ = nullptr; }
    bool capturing() const { return capture_ != nullptr; }

    // ---- recording ----
    void SetRecording(InputRecording* recording) { recording_ = recording; }
    void SetReplay(InputReplay* replay) { replay_ = replay; }
    bool replaying() const { return replay_ != nullptr; }

    // EngineSystem
    void Input() override;

private:
    static std::size_t Index(InputAction a) { return static_cast<std::size_t>(a); }
    void Apply(const InputEvent& e);
    void Reevaluate();
    void SetDevice(InputDevice d);
    bool Capture(CaptureKind kind, const std::string& name);

    InputBindings bindings_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> applying_;
    std::vector<InputEvent> uiEvents_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> padDown_;
    std::array<bool, kInputActionCount> virtual_{};
    std::array<bool, kInputActionCount> held_{};
    std::array<bool, kInputActionCount> pressed_{};
    std::array<bool, kInputActionCount> released_{};
    std::vector<Pointer> pointers_;
    Vec2 mousePosition_;
    InputDevice lastDevice_ = InputDevice::None;
    struct TouchSlot {
        bool used = false;
        long long device = 0, finger = 0;
    };
    std::array<TouchSlot, kMaxTouches> touches_{};
    std::vector<std::pair<int, ActionListener>> listeners_;
    std::vector<std::pair<int, std::function<void(bool)>>> deviceListeners_;
    int nextListener_ = 1;
    std::vector<InputAction> scratch_;
    CaptureListener capture_;
    std::vector<std::string> captured_;  // controls taken by a capture, ignored until let go
    InputRecording* recording_ = nullptr;
    InputReplay* replay_ = nullptr;
};

}  // namespace ln
