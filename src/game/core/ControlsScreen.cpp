#include "game/core/ControlsScreen.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

LN_DEFINE_TYPE(ControlsScreen)

void ControlsScreen::Describe(ln::TypeBuilder<ControlsScreen>& t) {
    // The messages are the operations that panel buttons and sliders call by name, so a name here
    // must match the one set on the control. Select and Drag are not listed because ControlHandle
    // calls them directly.
    t.Field("screen", &ControlsScreen::screen)
        .Field("settings", &ControlsScreen::settings)
        .Field("handles", &ControlsScreen::handles)
        .Field("buttons", &ControlsScreen::buttons)
        .Field("fade", &ControlsScreen::fade)
        .Field("selectedText", &ControlsScreen::selectedText)
        .Field("sizeSlider", &ControlsScreen::sizeSlider)
        .Field("opacitySlider", &ControlsScreen::opacitySlider)
        .Field("buttonLabels", &ControlsScreen::buttonLabels)
        .Field("keysPanel", &ControlsScreen::keysPanel)
        .Field("actions", &ControlsScreen::actions)
        .Field("actionLabels", &ControlsScreen::actionLabels)
        .Field("keyLabels", &ControlsScreen::keyLabels)
        .Field("padLabels", &ControlsScreen::padLabels)
        .Field("hint", &ControlsScreen::hint)
        .Message("Open", &ControlsScreen::Open)
        .Message("Close", &ControlsScreen::Close)
        .Message("ResetLayout", &ControlsScreen::ResetLayout)
        .Message("ShowKeys", &ControlsScreen::ShowKeys)
        .Message("HideKeys", &ControlsScreen::HideKeys)
        .Message("RebindKey", &ControlsScreen::RebindKey)
        .Message("RebindPad", &ControlsScreen::RebindPad)
        .Message("ResetBindings", &ControlsScreen::ResetBindings)
        .Message("SizeChanged", &ControlsScreen::SizeChanged)
        .Message("OpacityChanged", &ControlsScreen::OpacityChanged);
}

LN_DEFINE_TYPE(ControlHandle)

void ControlHandle::Describe(ln::TypeBuilder<ControlHandle>& t) { t.Field("owner", &ControlHandle::owner).Field("index", &ControlHandle::index); }

void ControlHandle::OnPointerDown(const ln::PointerEventData&) {
    if (ControlsScreen* s = owner.get()) s->Select(index);
}

void ControlHandle::OnDrag(const ln::PointerEventData& e) {
    ControlsScreen* s = owner.get();
    if (!s || !e.canvas) return;
    // Pointer movement is divided by the canvas scale to get canvas units, the unit of anchored
    // positions: 30 pixels at a scale factor of 1.5 move the button by 20.
    s->Drag(index, e.delta / e.canvas->scaleFactor());
}

// ---- the level's HUD as the player left it ----

void ControlsScreen::Start() {
    Remember();
    layout_ = ControlsLayout::Load();
    ApplyAll();
}

void ControlsScreen::Remember() {
    // One snapshot serves as long as the button count stays the same. Taken again after the layout
    // was applied, it would hold the player's values as originals: a scale of 1.2 would be applied
    // on top of itself as 1.44, and a reset could not bring the HUD's arrangement back.
    if (originals_.size() == buttons.size()) return;
    originals_.clear();
    for (const auto& ref : buttons) {
        const ln::RectTransform* rt = ref.get();
        // A missing button still gets an entry, so that originals_ and buttons share their
        // indices.
        originals_.push_back(rt ? Original{rt->anchoredPosition, rt->transform().localScale()} : Original{{}, {1, 1, 1}});
    }
}

const std::string& ControlsScreen::NameOf(int index) const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // button to name.
    static const std::string none;
    const ln::RectTransform* rt = index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)].get() : nullptr;
    return rt ? rt->gameObject().name : none;
}

// Returns the anchored position nearest to the wanted one at which the whole button, at this
// scale, lies inside the safe area. The sum is done in canvas coordinates and turned back into an
// offset from the anchor at the end. Without a button or a canvas the position comes back
// unchanged.
ln::Vec2 ControlsScreen::Clamped(int index, ln::Vec2 position, float scale) const {
    const ln::RectTransform* rt = buttons[static_cast<std::size_t>(index)].get();
    const ln::Canvas* canvas = rt ? rt->gameObject().GetComponentInParent<ln::Canvas>() : nullptr;
    if (!rt || !canvas) return position;
    // The controls' panels cover the safe area, so a button's corner is a corner of it.
    const ln::UIRect area = canvas->safeRect();
    const ln::Vec2 size = rt->sizeDelta * scale;
    const ln::Vec2 anchor = area.min() + ln::Vec2(rt->anchorMin.x * area.width, rt->anchorMin.y * area.height);
    ln::Vec2 at = anchor + position;
    // The pivot may go only as far as leaves room for the button on both sides of it. With an area
    // from 0 to 1920, a right-hand anchor, a centred pivot and a width of 200 x 1.2 = 240, the
    // pivot stays within 120 .. 1800; a wanted offset of -50 gives 1870, is cut to 1800 and
    // returns as -120.
    const float x0 = area.x + rt->pivot.x * size.x, x1 = area.x + area.width - (1.0f - rt->pivot.x) * size.x;
    const float y0 = area.y + rt->pivot.y * size.y, y1 = area.y + area.height - (1.0f - rt->pivot.y) * size.y;
    // A button larger than the area makes the lower limit exceed the upper one, which std::clamp
    // does not allow, so it is centred instead.
    at.x = x0 <= x1 ? std::clamp(at.x, x0, x1) : (x0 + x1) * 0.5f;
    at.y = y0 <= y1 ? std::clamp(at.y, y0, y1) : (y0 + y1) * 0.5f;
    return at - anchor;
}

// Sets a button's place, size and opacity from the layout, using the original for a part the
// player has not set. It relies on originals_ being filled and does not change layout_, so a
// caller that needs the clamped position reads it back from the button.
void ControlsScreen::ApplyToButton(int index) {
    ln::RectTransform* rt = buttons[static_cast<std::size_t>(index)].get();
    if (!rt) return;
    const Original& o = originals_[static_cast<std::size_t>(index)];
    const std::string& name = NameOf(index);
    const auto it = layout_.buttons.find(name);
    const ControlPlacement p = it != layout_.buttons.end() ? it->second : ControlPlacement{};
    const float scale = p.scale.value_or(1.0f);
    rt->anchoredPosition = Clamped(index, p.position.value_or(o.position), scale);
    // Scales the original rather than the current size, so repeated calls do not compound.
    rt->transform().SetLocalScale({o.scale.x * scale, o.scale.y * scale, o.scale.z});
    if (TouchControlsFade* f = fade.get()) f->SetButtonOpacity(name, p.opacity.value_or(-1.0f));
}

void ControlsScreen::ApplyAll() {
    Remember();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) ApplyToButton(i);
}

// ---- the screen ----

void ControlsScreen::Open() {
    Remember();
    if (ln::GameObject* s = settings.get()) s->SetActive(false);
    if (ln::GameObject* s = screen.get()) s->SetActive(true);
    if (ln::GameObject* k = keysPanel.get()) k->SetActive(false);
    MakeHandles();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) SyncHandle(i);
    // The inner max keeps the upper limit at 0 when there are no buttons, as std::clamp needs;
    // Select then rejects the index.
    Select(std::clamp(selected_, 0, std::max(0, static_cast<int>(buttons.size()) - 1)));
}

void ControlsScreen::Close() {
    // A capture left pending would take the next key pressed after the screen has gone and bind it
    // to the action.
    if (waiting_) ln::InputSystem::Get().CancelCapture();
    waiting_ = false;
    layout_.Save();
    if (ln::GameObject* s = screen.get()) s->SetActive(false);
    if (ln::GameObject* s = settings.get()) s->SetActive(true);
}

void ControlsScreen::OnDisable() {
    // This can also run while the engine shuts down, so the engine and its input system are looked
    // up with checks instead of being assumed to exist.
    if (waiting_ && ln::Engine::Exists())
        if (auto* input = ln::Engine::Get().FindSystem<ln::InputSystem>()) input->CancelCapture();
    waiting_ = false;
}

void ControlsScreen::LateUpdate() {
    const ln::GameObject* s = screen.get();
    if (!s || !s->activeSelf() || waiting_) return;
    // Back (or the pause key) leaves the keys page, then the screen. After every Update: the
    // level-run controller reads the same key as "resume" while the settings panel shows, and the
    // panel must not be back before it has looked.
    if (ln::Input::GetActionDown(ln::InputAction::Back) || ln::Input::GetActionDown(ln::InputAction::Pause)) {
        if (keysPanel && keysPanel->activeSelf()) HideKeys();
        else Close();
    }
}

void ControlsScreen::MakeHandles() {
    ln::RectTransform* parent = handles.get();
    if (!parent || handles_.size() == buttons.size()) return;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const ln::RectTransform* rt = buttons[static_cast<std::size_t>(i)].get();
        ln::GameObject* h = ln::GameObject::Create(rt ? rt->gameObject().name : "Handle", &parent->transform());
        handles_.emplace_back(h);
        auto* hr = h->AddComponent<ln::RectTransform>();
        auto* img = h->AddComponent<ln::Image>();
        h->AddComponent<ln::CanvasGroup>();
        auto* handle = h->AddComponent<ControlHandle>();
        handle->owner = this;
        handle->index = i;
        if (!rt) continue;
        hr->anchorMin = rt->anchorMin;
        hr->anchorMax = rt->anchorMax;
        hr->pivot = rt->pivot;
        hr->sizeDelta = rt->sizeDelta;
        if (const auto* bg = rt->gameObject().GetComponent<ln::Image>()) img->sprite = bg->sprite;
        // The button's icon, so the player sees which is which.
        for (ln::Transform* child : rt->transform().children()) {
            const auto* icon = child->gameObject().GetComponent<ln::Image>();
            const auto* iconRect = child->gameObject().GetComponent<ln::RectTransform>();
            if (!icon || !iconRect || child->gameObject().name != "Icon") continue;
            ln::GameObject* ic = ln::GameObject::Create("Icon", &h->transform());
            auto* ir = ic->AddComponent<ln::RectTransform>();
            ir->sizeDelta = iconRect->sizeDelta;
            auto* ii = ic->AddComponent<ln::Image>();
            ii->sprite = icon->sprite;
            ii->raycastTarget = false;
        }
    }
}

ln::GameObject* ControlsScreen::HandleOf(int index) const {
    return index >= 0 && index < static_cast<int>(handles_.size()) ? handles_[static_cast<std::size_t>(index)].get() : nullptr;
}

void ControlsScreen::SyncHandle(int index) {
    ln::GameObject* h = HandleOf(index);
    const ln::RectTransform* rt = buttons[static_cast<std::size_t>(index)].get();
    if (!h || !rt) return;
    if (auto* hr = h->GetComponent<ln::RectTransform>()) hr->anchoredPosition = rt->anchoredPosition;
    h->transform().SetLocalScale(rt->transform().localScale());
    if (auto* g = h->GetComponent<ln::CanvasGroup>()) g->alpha = fade ? fade->ButtonOpacity(NameOf(index)) : 1.0f;
    // The one picked stands out.
    if (auto* img = h->GetComponent<ln::Image>()) img->color = index == selected_ ? ln::Color{1.0f, 0.85f, 0.45f, 1.0f} : ln::Color::white();
}

void ControlsScreen::SyncSliders() {
    syncing_ = true;
    const std::string& name = NameOf(selected_);
    const auto it = layout_.buttons.find(name);
    const ControlPlacement p = it != layout_.buttons.end() ? it->second : ControlPlacement{};
    // Set without notifying: otherwise picking a button would count as a size or opacity edit and
    // write an entry for a button the player only touched.
    if (ln::Slider* s = sizeSlider.get()) s->SetValueWithoutNotify(p.scale.value_or(1.0f));
    if (ln::Slider* s = opacitySlider.get()) s->SetValueWithoutNotify(fade ? fade->ButtonOpacity(name) : 1.0f);
    if (ln::Text* t = selectedText.get())
        t->text = selected_ < static_cast<int>(buttonLabels.size()) ? buttonLabels[static_cast<std::size_t>(selected_)] : name;
    syncing_ = false;
}

void ControlsScreen::Select(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    const int old = selected_;
    selected_ = index;
    SyncHandle(old);
    SyncHandle(index);
    SyncSliders();
}

// Moves a button by a step in canvas units. The wanted place is stored first because ApplyToButton
// reads it from layout_, and then replaced by the clamped one. Without that replacement the stored
// position would run on past the edge, and the button would stay still until the finger had come
// all the way back.
void ControlsScreen::Drag(int index, ln::Vec2 canvasDelta) {
    if (originals_.size() != buttons.size()) return;
    const ln::RectTransform* rt = index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)].get() : nullptr;
    if (!rt) return;
    ControlPlacement& p = layout_.buttons[NameOf(index)];
    p.position = rt->anchoredPosition + canvasDelta;
    ApplyToButton(index);
    p.position = buttons[static_cast<std::size_t>(index)]->anchoredPosition;  // as far as the safe area lets it go
    SyncHandle(index);
}

bool ControlsScreen::Editing() const {
    // Sliders also move while the HUD is being built and set up: only the open screen listens.
    return !syncing_ && screen && screen->activeSelf() && originals_.size() == buttons.size() &&
           selected_ < static_cast<int>(buttons.size());
}

// Resizing also stores a position, since growth may shift the button. In the example at Clamped,
// the offset of -120 is kept, so shrinking the button again leaves it at the place it was pushed
// to.
void ControlsScreen::SizeChanged(float value) {
    if (!Editing()) return;
    ControlPlacement& p = layout_.buttons[NameOf(selected_)];
    p.scale = std::clamp(value, ControlsLayout::kMinScale, ControlsLayout::kMaxScale);
    if (!p.position) p.position = originals_[static_cast<std::size_t>(selected_)].position;
    ApplyToButton(selected_);
    // A bigger button near an edge is pushed back inside.
    p.position = buttons[static_cast<std::size_t>(selected_)]->anchoredPosition;
    SyncHandle(selected_);
}

void ControlsScreen::OpacityChanged(float value) {
    if (!Editing()) return;
    ControlPlacement& p = layout_.buttons[NameOf(selected_)];
    // The lower limit keeps the button from becoming invisible. No position is stored here, so a
    // button that was never moved or resized keeps the HUD's place.
    p.opacity = std::clamp(value, ControlsLayout::kMinOpacity, 1.0f);
    ApplyToButton(selected_);
    SyncHandle(selected_);
}

void ControlsScreen::ResetLayout() {
    // Only the copy in memory is emptied; the profile's key is removed when Close saves the empty
    // layout. ApplyAll then finds no entries and falls back to the originals.
    layout_.buttons.clear();
    ApplyAll();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) SyncHandle(i);
    SyncSliders();
}

// ---- keys and gamepad ----

namespace {
std::string First(const std::vector<std::string>& list) { return list.empty() ? std::string("-") : list.front(); }
}  // namespace

// Rewrites each row whose action name is known, which also replaces a "..." left by a finished or
// cancelled wait. The hint stays as it is while a capture is pending, so the prompt is not lost.
void ControlsScreen::RefreshBindings() {
    const ln::InputBindings& b = ln::InputSystem::Get().bindings();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ln::InputAction a;
        if (!ln::ParseAction(actions[i], a)) continue;
        if (i < keyLabels.size() && keyLabels[i]) keyLabels[i]->text = First(b.Get(a).keys);
        if (i < padLabels.size() && padLabels[i]) padLabels[i]->text = First(b.Get(a).gamepad);
    }
    if (ln::Text* h = hint.get(); h && !waiting_) h->text = "Tap an action, then press its new key or button";
}

void ControlsScreen::ShowKeys() {
    if (ln::GameObject* k = keysPanel.get()) k->SetActive(true);
    RefreshBindings();
}

void ControlsScreen::HideKeys() {
    if (waiting_) ln::InputSystem::Get().CancelCapture();
    waiting_ = false;
    if (ln::GameObject* k = keysPanel.get()) k->SetActive(false);
}

void ControlsScreen::RebindKey(std::string action) { Wait(action, false); }
void ControlsScreen::RebindPad(std::string action) { Wait(action, true); }

// Starts waiting for one input for the action: a gamepad control when `pad` is set, otherwise a
// key. The result arrives later in the callback, which cancels, waits again or stores the binding.
// An unknown action name changes nothing.
void ControlsScreen::Wait(const std::string& action, bool pad) {
    ln::InputAction a;
    if (!ln::ParseAction(action, a)) return;
    waiting_ = true;
    const auto at = std::find(actions.begin(), actions.end(), action);
    // For an action not in the list this is actions.size(), and the bounds tests below cover it:
    // the prompt falls back to the action's own name when there is no label at that row.
    const std::size_t row = static_cast<std::size_t>(at - actions.begin());
    const std::string& label = row < actionLabels.size() ? actionLabels[row] : action;
    if (ln::Text* h = hint.get()) h->text = std::string(pad ? "Press a gamepad button for " : "Press a key for ") + label + " (Escape: cancel)";
    // The binding being replaced shows that it waits.
    const auto& labels = pad ? padLabels : keyLabels;
    if (row < labels.size() && labels[row]) labels[row]->text = "...";
    // The callback holds a Ref, not a bare pointer, because the screen may be destroyed before the
    // player presses anything.
    ln::Ref<ControlsScreen> self(this);
    ln::InputSystem::Get().CaptureNext([self, a, action, pad](ln::InputSystem::CaptureKind kind, const std::string& name) {
        ControlsScreen* s = self.get();
        if (!s) return;
        // Tested before the kind check, so Escape on the keyboard also cancels a wait for a
        // gamepad button.
        if (kind == ln::InputSystem::CaptureKind::Key && name == "Escape") {
            s->waiting_ = false;  // the player changed their mind
        } else if ((kind == ln::InputSystem::CaptureKind::Gamepad) != pad) {
            s->Wait(action, pad);  // a key while a gamepad button is awaited (or the other way): wait on
            return;
        } else {
            // Works on a copy, which is saved before std::move hands it to the input system; after
            // the move it must not be read.
            ln::InputBindings b = ln::InputSystem::Get().bindings();
            if (pad) b.BindGamepad(a, name);
            else b.BindKey(a, name);
            b.SaveToPrefs();
            ln::Prefs::Save();
            ln::InputSystem::Get().SetBindings(std::move(b));
            s->waiting_ = false;
        }
        // Refreshes all the rows, not just this one, since the input may have been taken from
        // another action.
        s->RefreshBindings();
    });
}

void ControlsScreen::ResetBindings() {
    if (waiting_) ln::InputSystem::Get().CancelCapture();
    waiting_ = false;
    // The stored bindings are deleted before Load runs, so that it cannot bring the player's
    // choices back.
    ln::Prefs::DeleteKey("InputBindings");
    ln::Prefs::Save();
    ln::InputSystem::Get().SetBindings(ln::InputBindings::Load());
    RefreshBindings();
}

}  // namespace game
