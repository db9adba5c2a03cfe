/*
 * Turns queued input into pointer, navigation, submit and back calls on UI objects. Input drives a
 * frame: it lays out the canvases, so that hit tests and selectables match the present tree, then
 * applies the queued events and last the menu actions that the listener has only counted or
 * flagged. Each pointer id has a state that carries the pressed, hovered and dragged objects
 * between events, and Send delivers the pointer calls. Elements pressed by name use the same
 * states under ids of their own.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Selectable.h"

namespace ln {
namespace {
// Pointer ids the console uses for elements it presses by name (one per element at a time).
constexpr int kConsolePointerBase = -100000;

// The root canvas above an object, looked up at each event: a pressed element may outlive the
// frame its canvas was laid out in.
Canvas* RootCanvasOf(GameObject& go) {
    // The walk goes on to the top of the hierarchy, so the highest canvas replaces a nested one
    // found earlier.
    Canvas* root = nullptr;
    for (Transform* t = &go.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}
}  // namespace

EventSystem::EventSystem() {
    // The input system must run first in the frame: create it before this system.
    InputSystem& input = Engine::Get().System<InputSystem>();
    // Only notes the action, since the layout may be out of date here; Input acts on it. Up and
    // Down cancel out: two Downs and one Up leave a single step.
    actionListener_ = input.AddActionListener([this](InputAction a, bool pressed) {
        if (!pressed) return;
        if (a == InputAction::Up) --pendingNavigate_;
        if (a == InputAction::Down) ++pendingNavigate_;
        if (a == InputAction::Confirm) pendingSubmit_ = true;
        if (a == InputAction::Back) pendingBack_ = true;
    });
}

EventSystem::~EventSystem() {
    // The listener captures this, so it must be removed; at shutdown the engine or the input
    // system may already be gone.
    if (Engine::Exists())
        if (InputSystem* in = Engine::Get().FindSystem<InputSystem>()) in->RemoveActionListener(actionListener_);
}

void EventSystem::LayoutAll() {
    for (Canvas* c : Canvas::rootCanvases()) c->Layout();
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    const auto& canvases = Canvas::rootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = (*it)->Raycast(screen)) return g;
    return nullptr;
}

GameObject* EventSystem::HandlerObject(GameObject* target) {
    // Climbs from the object that was hit, so a press on a label inside a button reaches the
    // button.
    for (GameObject* go = target; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : go->components())
            if (c->enabled() && AsPointerHandler(*c)) return go;
        if (go->GetComponent<Canvas>() && !go->transform().parent()) break;
    }
    return nullptr;
}

float EventSystem::dragThresholdDp = 10.0f;

GameObject* EventSystem::DragHandlerObject(GameObject* target) {
    // Unlike HandlerObject, this passes over handlers that do not handle drags: from a button
    // inside a scroll view it climbs to the scroll view.
    for (GameObject* go = target; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        for (const auto& c : go->components())
            if (PointerHandler* h = c->enabled() ? AsPointerHandler(*c) : nullptr; h && h->HandlesDrag()) return go;
    return nullptr;
}

GameObject* EventSystem::HandlerAt(Vec2 screen, Canvas** canvasOut, bool& overUI, GameObject** hitOut) const {
    Graphic* g = Raycast(screen);
    // Set for any raycast target, so a plain panel without a handler counts as UI although the
    // function returns null.
    overUI = g != nullptr;
    if (canvasOut) *canvasOut = g ? g->canvas() : nullptr;
    if (hitOut) *hitOut = g ? &g->gameObject() : nullptr;
    return g ? HandlerObject(&g->gameObject()) : nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.id == pointerId && p.active) return p.overUI;
    return false;
}

EventSystem::PointerState& EventSystem::StateFor(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

void EventSystem::Send(GameObject* go, int pointerId, Vec2 position, Vec2 pressPos, Vec2 delta,
                       void (PointerHandler::*fn)(const PointerEventData&)) {
    if (!go || go->destroyed()) return;
    PointerEventData e;
    e.pointerId = pointerId;
    e.position = position;
    e.pressPosition = pressPos;
    e.delta = delta;
    e.canvas = RootCanvasOf(*go);
    // Handlers may add or remove components: collect them first.
    PointerHandler* handlers[8];
    // At most eight handlers of an object get the event; further ones are left out.
    int n = 0;
    for (const auto& c : go->components())
        if (c->enabled())
            if (PointerHandler* h = AsPointerHandler(*c); h && n < 8) handlers[n++] = h;
    // Tested before each call, so the remaining handlers are skipped once the reference no longer
    // holds the object.
    const Ref<GameObject> keep(go);
    for (int i = 0; i < n && keep; ++i) (handlers[i]->*fn)(e);
}

void EventSystem::SetHover(PointerState& s, GameObject* target, Vec2 position) {
    GameObject* old = s.hover.get();
    if (old == target) return;
    s.hover = target;
    if (old) Send(old, s.id, position, s.pressPosition, {}, &PointerHandler::OnPointerExit);
    if (target) Send(target, s.id, position, s.pressPosition, {}, &PointerHandler::OnPointerEnter);
}

bool EventSystem::PressObject(GameObject& go) {
    if (!go.activeInHierarchy() || !HandlerObject(&go)) return false;
    GameObject* h = HandlerObject(&go);
    // Derived from the instance id so that ReleaseObject finds the same state: instance 25 gives
    // -100025.
    PointerState& s = StateFor(kConsolePointerBase - static_cast<int>(h->instanceId()));
    s.active = true;
    s.press = h;
    s.overUI = true;
    SetHover(s, h, {});
    Send(h, s.id, {}, {}, {}, &PointerHandler::OnPointerDown);
    return true;
}

bool EventSystem::ReleaseObject(GameObject& go) {
    GameObject* h = HandlerObject(&go);
    if (!h) return false;
    PointerState& s = StateFor(kConsolePointerBase - static_cast<int>(h->instanceId()));
    const bool wasPressed = s.press.get() == h;
    Send(h, s.id, {}, {}, {}, &PointerHandler::OnPointerUp);
    // OnPointerUp may have hidden the object, so its active state is checked only now; without a
    // matching press there is no click.
    if (wasPressed && h->activeInHierarchy()) Send(h, s.id, {}, {}, {}, &PointerHandler::OnPointerClick);
    SetHover(s, nullptr, {});
    s.press.reset();
    s.active = false;
    return true;
}

void EventSystem::Apply(const InputEvent& e) {
    const Vec2 pos{e.x, e.y};
    switch (e.kind) {
        case InputEventKind::PointerDown: {
            PointerState& s = StateFor(e.id);
            Canvas* canvas = nullptr;
            GameObject* hit = nullptr;
            GameObject* target = HandlerAt(pos, &canvas, s.overUI, &hit);
            s.active = true;
            s.dragging = false;
            s.press = target;
            s.drag = hit ? DragHandlerObject(hit) : nullptr;
            s.pressPosition = s.position = pos;
            SetHover(s, target, pos);
            Send(target, e.id, pos, pos, {}, &PointerHandler::OnPointerDown);
            return;
        }
        case InputEventKind::PointerMove:
        case InputEventKind::MouseMove: {
            PointerState& s = StateFor(e.id);
            const Vec2 delta = pos - s.position;
            s.position = pos;
            bool over = false;
            GameObject* under = HandlerAt(pos, nullptr, over);
            if (e.kind == InputEventKind::MouseMove) {
                s.overUI = over;
                SetHover(s, under, pos);
                return;
            }
            // A held pointer keeps the overUI of its press here, even when it slides off the
            // element.
            if (!s.active) return;
            SetHover(s, under, pos);
            GameObject* p = s.press.get();
            GameObject* d = s.drag.get();
            // When the pressed object handles its own drags, or nothing above it does, it gets
            // OnDrag from the first move, with no threshold and no OnBeginDrag.
            if (d && d != p) {
                // A drag over a pressed element inside a scroll view belongs to the scroll view.
                const float threshold = dragThresholdDp * Screen::dpScale();
                // Compares squared lengths: 10 dp at a dpScale of 2 is 20 pixels, so a move of
                // (12, 16), 144 + 256 = 400, just starts the drag. That same move is also sent as
                // OnDrag below.
                if (!s.dragging && (pos - s.pressPosition).SqrMagnitude() >= threshold * threshold) {
                    s.dragging = true;
                    Send(d, e.id, pos, s.pressPosition, delta, &PointerHandler::OnBeginDrag);
                }
                if (s.dragging) Send(d, e.id, pos, s.pressPosition, delta, &PointerHandler::OnDrag);
            } else if (p) {
                Send(p, e.id, pos, s.pressPosition, delta, &PointerHandler::OnDrag);
            }
            return;
        }
        case InputEventKind::PointerUp: {
            PointerState& s = StateFor(e.id);
            if (!s.active) return;
            bool over = false;
            // Looked up before OnPointerUp is sent, so a handler that changes the tree cannot
            // alter which element the release was over.
            GameObject* under = HandlerAt(pos, nullptr, over);
            GameObject* pressed = s.press.get();
            const Vec2 delta = pos - s.position;
            s.position = pos;
            if (pressed) {
                // The release goes to the pressed object wherever the pointer is now; a click also
                // needs that object under the pointer and no drag begun.
                Send(pressed, e.id, pos, s.pressPosition, delta, &PointerHandler::OnPointerUp);
                if (under == pressed && !s.dragging) Send(pressed, e.id, pos, s.pressPosition, {}, &PointerHandler::OnPointerClick);
            }
            if (s.dragging)
                if (GameObject* d = s.drag.get()) Send(d, e.id, pos, s.pressPosition, delta, &PointerHandler::OnEndDrag);
            s.dragging = false;
            s.drag.reset();
            // A finger leaves the screen: it is over nothing any more (the mouse stays where it is).
            if (e.id != InputSystem::kMouseId) SetHover(s, nullptr, pos);
            s.press.reset();
            s.active = false;
            return;
        }
        case InputEventKind::ObjectPress:
        case InputEventKind::ObjectRelease: {
            GameObject* go = GameObject::FindByPath(e.name);
            if (!go) go = GameObject::FindByName(e.name);
            if (!go) {
                Log::Error("UI press: no object '" + e.name + "'");
                return;
            }
            if (e.kind == InputEventKind::ObjectPress) PressObject(*go);
            else ReleaseObject(*go);
            return;
        }
        case InputEventKind::JoystickHold:
        case InputEventKind::JoystickRelease: {
            Joystick* j = GameObject::FindObjectOfType<Joystick>();
            if (!j) return;
            if (e.kind == InputEventKind::JoystickHold) j->Hold({e.x, e.y});
            else j->Release();
            return;
        }
        default: return;
    }
}

Selectable* EventSystem::selected() const { return selected_.get(); }

void EventSystem::SetSelected(Selectable* s) {
    // The old one is cleared first, so selecting the same element again leaves it selected; null
    // just clears the selection.
    if (Selectable* old = selected_.get()) old->SetSelected(false);
    selected_ = s;
    if (s) s->SetSelected(true);
}

void EventSystem::Navigate(int step) {
    // The topmost navigable canvas with something to select.
    const auto& canvases = Canvas::rootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (!c->navigable || c->selectables().empty()) continue;
        const auto& list = c->selectables();
        const auto cur = std::find(list.begin(), list.end(), selected_.get());
        // With nothing of this canvas selected, the start lies just outside the list: of three
        // entries, a step of 1 goes from -1 to 0 and a step of -1 from 3 to 2. The clamp stops at
        // the ends without wrapping round.
        int index = cur == list.end() ? (step > 0 ? -1 : static_cast<int>(list.size())) : static_cast<int>(cur - list.begin());
        index = Mathf::Clamp(index + step, 0, static_cast<int>(list.size()) - 1);
        SetSelected(list[static_cast<std::size_t>(index)]);
        return;
    }
}

int EventSystem::AddBackListener(std::function<void()> l) {
    backListeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

void EventSystem::RemoveBackListener(int id) {
    std::erase_if(backListeners_, [id](const auto& p) { return p.first == id; });
}

void EventSystem::Input() {
    LayoutAll();
    const InputSystem& input = Engine::Get().System<InputSystem>();
    for (const InputEvent& e : input.uiEvents()) Apply(e);
    // Drops pointers that are neither down nor over anything. The mouse state stays, as its next
    // delta is measured from the stored position.
    std::erase_if(pointers_, [](const PointerState& p) { return !p.active && !p.hover && p.id != InputSystem::kMouseId; });
    if (pendingNavigate_ != 0) {
        const int step = pendingNavigate_ > 0 ? 1 : -1;
        for (int i = 0; i < std::abs(pendingNavigate_); ++i) Navigate(step);
        pendingNavigate_ = 0;
    }
    if (pendingSubmit_) {
        pendingSubmit_ = false;
        // The selection may date from an earlier frame, so the element is asked again whether it
        // is interactable, and its canvas whether it is navigable.
        if (Selectable* s = selected_.get(); s && s->IsInteractable()) {
            Canvas* c = RootCanvasOf(s->gameObject());
            if (c && c->navigable) s->Submit();
        }
    }
    if (pendingBack_) {
        pendingBack_ = false;
        // Listeners may add or remove listeners while they run, so a copy is walked; one removed
        // during the pass is still called.
        const auto copy = backListeners_;
        for (const auto& [id, fn] : copy) fn();
    }
}

}  // namespace ln
