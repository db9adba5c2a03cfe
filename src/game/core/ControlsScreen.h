// The controls screen, opened from the settings panel: the player drags each on-screen button
// where the thumb finds it, makes it bigger or smaller and more or less see-through, and rebinds
// the keys and gamepad buttons of the ninja's actions. Its choices are kept in the profile (the
// layout in "Settings.TouchControls", see ControlsLayout.h; the bindings in "InputBindings") and
// applied to the level HUD each time a level starts.
//
// The screen shows a stand-in for each button over the paused level, at the button's place and
// size; dragging one moves it (kept inside the screen's safe area), the size and opacity sliders
// change the one picked last. "Reset" puts every button back as the HUD has it. The keys page
// lists the play actions with their first key and first gamepad control: pressing one waits for
// the next key or gamepad control (Escape cancels) and takes it, off any other play action.
// Back (Escape) or "OK" goes back to the settings panel, saving.
//
// Buttons stay at least 48 dp under a finger however small they are drawn (Canvas::minTouchSizeDp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ControlsLayout.h"
#include "game/core/TouchControlsFade.h"

namespace game {

class ControlsScreen : public ln::Behaviour {
    LN_TYPE(ControlsScreen, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> screen;              // the screen's panel (hidden until opened)
    ln::Ref<ln::GameObject> settings;            // the settings panel it opens from and returns to
    ln::Ref<ln::RectTransform> handles;          // where the stand-ins are made (over the safe area)
    std::vector<ln::Ref<ln::RectTransform>> buttons;  // the buttons the player may arrange
    ln::Ref<TouchControlsFade> fade;             // their opacities
    ln::Ref<ln::Text> selectedText;              // the name of the button picked
    ln::Ref<ln::Slider> sizeSlider;              // its size (kMinScale .. kMaxScale)
    ln::Ref<ln::Slider> opacitySlider;           // its opacity (kMinOpacity .. 1)
    std::vector<std::string> buttonLabels;       // what each button is called on the screen
    ln::Ref<ln::GameObject> keysPanel;           // the keys page
    std::vector<std::string> actions;            // the actions listed there, by name
    std::vector<std::string> actionLabels;       // and as the page calls them
    std::vector<ln::Ref<ln::Text>> keyLabels;    // their first key, one per action
    std::vector<ln::Ref<ln::Text>> padLabels;    // their first gamepad control, one per action
    ln::Ref<ln::Text> hint;                      // "Press a key for Jump" while waiting

    // Panel buttons and sliders.
    void Open();
    void Close();
    void ResetLayout();
    void ShowKeys();
    void HideKeys();
    void RebindKey(std::string action);
    void RebindPad(std::string action);
    void ResetBindings();
    void SizeChanged(float value);
    void OpacityChanged(float value);

    // The stand-ins' answers (ControlHandle).
    void Select(int index);
    void Drag(int index, ln::Vec2 canvasDelta);

    int selected() const { return selected_; }
    const ControlsLayout& layout() const { return layout_; }
    bool waiting() const { return waiting_; }
    // The stand-in of a button (null before the screen was first opened).
    ln::GameObject* HandleOf(int index) const;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Original {
        ln::Vec2 position;
        ln::Vec3 scale;
    };
    void Remember();
    bool Editing() const;
    void ApplyToButton(int index);
    void ApplyAll();
    void MakeHandles();
    void SyncHandle(int index);
    void SyncSliders();
    void RefreshBindings();
    void Wait(const std::string& action, bool pad);
    ln::Vec2 Clamped(int index, ln::Vec2 position, float scale) const;
    const std::string& NameOf(int index) const;

    ControlsLayout layout_;
    std::vector<Original> originals_;
    std::vector<ln::Ref<ln::GameObject>> handles_;
    int selected_ = 0;
    bool waiting_ = false;
    bool syncing_ = false;  // the sliders are being set from the selection, not by the player
};

// A stand-in of a button on the controls screen: picks its button when pressed and moves it
// with the finger that pressed it.
class ControlHandle : public ln::Component, public ln::PointerHandler {
    LN_TYPE(ControlHandle, ln::Component)

public:
    ln::Ref<ControlsScreen> owner;
    int index = 0;

    void OnPointerDown(const ln::PointerEventData& e) override;
    void OnDrag(const ln::PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
};

}  // namespace game
