// Routes pointers to the UI, each frame in the Input phase (after the input system): lays out the
// canvases, then applies the frame's pointer events in order. A pointer that goes down is given to
// the topmost raycast target under it (highest canvas sort order first, then the last drawn); the
// handlers of the first object at or above that target that has any receive its down, drag, up
// and click (see PointerHandler.h). A pointer that lands on any raycast target is over the UI and
// never reaches what lies under it: IsPointerOverUI tells the game's world touch handling so.
//
// Menu navigation on navigable canvases: "up" / "down" move the selection between the
// interactable selectables (in layout order), "confirm" submits the selected one; "back" fires
// the onBack listeners (the game closes its panel).
//
// The application creates it at start-up, right after the InputSystem; a test that drives UI
// creates it with Engine::Get().System<EventSystem>() before its first frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerHandler.h"

namespace ln {

class Canvas;
class Graphic;
class Selectable;

class EventSystem : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;
    static EventSystem& Get() { return Engine::Get().System<EventSystem>(); }

    // The topmost raycast target at a screen point over every canvas (null when none).
    Graphic* Raycast(Vec2 screen) const;
    // The object whose pointer handlers take a pointer that hits `target` (null when none).
    static GameObject* HandlerObject(GameObject* target);
    // The object that follows drags of a pointer that hits `target` (null when none).
    static GameObject* DragHandlerObject(GameObject* target);
    // How far (dp) a pointer moves before a drag goes to an ancestor scroll view.
    static float dragThresholdDp;
    bool IsPointerOverUI(int pointerId) const;

    // Presses / releases a UI element directly, as a pointer would (the console's press,
    // release and tap of a button by name). False when the object has no pointer handler or is
    // not active.
    bool PressObject(GameObject& go);
    bool ReleaseObject(GameObject& go);

    Selectable* selected() const;
    void SetSelected(Selectable* s);

    int AddBackListener(std::function<void()> l);
    void RemoveBackListener(int id);

    // Lays out every root canvas (done each Input phase; tests call it after changing sizes).
    void LayoutAll();

    void Input() override;

private:
    struct PointerState {
        int id = 0;
        Ref<GameObject> press;
        Ref<GameObject> drag;  // the object that follows this pointer's drags
        Ref<GameObject> hover;
        Vec2 pressPosition;
        Vec2 position;
        bool overUI = false;
        bool active = false;
        bool dragging = false;  // a drag handed to an ancestor has begun: no click
    };
    PointerState& StateFor(int id);
    GameObject* HandlerAt(Vec2 screen, Canvas** canvasOut, bool& overUI, GameObject** hitOut = nullptr) const;
    void Send(GameObject* go, int pointerId, Vec2 position, Vec2 pressPos, Vec2 delta,
              void (PointerHandler::*fn)(const PointerEventData&));
    void SetHover(PointerState& s, GameObject* target, Vec2 position);
    void Apply(const InputEvent& e);
    void Navigate(int step);

    std::vector<PointerState> pointers_;
    Ref<Selectable> selected_;
    int actionListener_ = 0;
    int pendingNavigate_ = 0;
    bool pendingSubmit_ = false;
    bool pendingBack_ = false;
    std::vector<std::pair<int, std::function<void()>>> backListeners_;
    int nextId_ = 1;
};

}  // namespace ln
