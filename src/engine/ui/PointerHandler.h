// Receivers of pointer events: components of UI objects (Button, Toggle, Slider, Joystick,
// EventTrigger, ...). The event system finds the topmost raycast target under a pointer, walks
// up from its object to the first object that has a pointer handler, and sends every enabled
// handler on that object the events of that pointer:
//   OnPointerDown   the pointer went down on it
//   OnDrag          the pointer that went down on it moved (wherever it is now)
//   OnPointerUp     the pointer that went down on it was released (wherever it is now)
//   OnPointerClick  ... released over the same object it went down on (after OnPointerUp)
//   OnPointerEnter / OnPointerExit   the pointer came over / left it
// Drags go to the first object at or above the target whose handler HandlesDrag (a slider, the
// joystick, a scroll view). When that is an ancestor of the pressed element (a level button in a
// scrolling strip), it gets OnBeginDrag once the pointer has moved 10 dp, then OnDrag, then
// OnEndDrag at release; the pressed element then gets its OnPointerUp but no click.
// Each pointer (mouse, every finger) is handled on its own: holding one element never blocks
// another. Handlers run inside the frame's Input phase and may do anything a behaviour may.
#pragma once

#include "engine/core/Math.h"

namespace ln {

class Canvas;
class Component;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // screen point
    Vec2 pressPosition;   // screen point where it went down
    Vec2 delta;           // screen movement since the last event of this pointer
    Canvas* canvas = nullptr;  // the canvas of the element receiving the event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // True for handlers that follow drags (see above).
    virtual bool HandlesDrag() const { return false; }
    // Called by the canvas before the children of its object are laid out (sliders place their
    // fill and handle here, toggles show their check mark, selectables tint their graphic).
    virtual void UpdateVisuals() {}
};

// The pointer handler a component is, or null. Handlers are an interface beside Component, which
// the engine's type table does not know: the engine's own handlers, and the parts of UI objects
// that never are one, are told by the table; anything else (a game's own handler) by a cast.
PointerHandler* AsPointerHandler(Component& c);

}  // namespace ln
