// An on-screen joystick: a pointer pressed on its background drags the handle; the axes are the
// handle's offset from the centre as a fraction of the background's radius (-1..1, the length
// clamped to 1). Below deadZone (a length, 0..1) the input reads 0; with axisOptions
// Horizontal or Vertical only that axis moves. Releasing the pointer returns the input to 0 and
// the handle to the centre. Only the pointer that pressed it moves it: other fingers are free.
// The automation console (and replays) hold it at a value through Hold / Release.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace ln {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick : public Component, public PointerHandler {
    LN_TYPE(Joystick, Component)

public:
    float handleRange = 1.0f;  // how far the handle travels, in background radii
    float deadZone = 0.1f;
    AxisOptions axisOptions = AxisOptions::Both;
    Ref<RectTransform> background;  // null: this object's RectTransform
    Ref<RectTransform> handle;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vec2 Direction() const { return input_; }
    bool isHeld() const { return pointer_ != kNone || held_; }

    // Holds the joystick at a value (as a drag to that point would), until Release.
    void Hold(Vec2 value);
    void Release();

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
    void OnPointerUp(const PointerEventData& e) override;
    void UpdateVisuals() override;
    void OnDisable() override { Release(); }

private:
    static constexpr int kNone = -1000;
    void SetInput(Vec2 raw);
    void FollowPointer(const PointerEventData& e);
    Vec2 input_;
    int pointer_ = kNone;
    bool held_ = false;
};

}  // namespace ln
