/*
 * Turns touches on one pad into left and right button calls on the ninja. A press stores the touch
 * and the half it landed on; each frame Update compares that half with where the finger is now and
 * acts only when it has changed. The pad's own x is the dividing line in all three places, so
 * moving the pad moves the split with it.
 */
#include "game/player/Touch_BTN_Arrows.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(Touch_BTN_Arrows)

void Touch_BTN_Arrows::Describe(ln::TypeBuilder<Touch_BTN_Arrows>& t) {
    t.Field("ButtonLeft_EnableSprite", &Touch_BTN_Arrows::ButtonLeft_EnableSprite)
        .Field("ButtonRight_EnableSprite", &Touch_BTN_Arrows::ButtonRight_EnableSprite)
        .Field("ColorON", &Touch_BTN_Arrows::ColorON)
        .Field("ColorOFF", &Touch_BTN_Arrows::ColorOFF)
        .Field("touchIndex", &Touch_BTN_Arrows::touchIndex)
        .Field("pressed", &Touch_BTN_Arrows::pressed)
        .Message("OnPress_IE", &Touch_BTN_Arrows::OnPress_IE)
        .Message("OnRelease_IE", &Touch_BTN_Arrows::OnRelease_IE);
}

void Touch_BTN_Arrows::Start() {
    // The ninja is looked up once, by tag, so he has to exist by the time this runs.
    if (ln::GameObject* player = ln::GameObject::FindWithTag("Player")) ninja_ = player->GetComponent<NinjaMovementScript>();
}

void Touch_BTN_Arrows::Tint(ln::SpriteRenderer* sprite, ln::Color c) {
    if (sprite) sprite->color = c;
}

void Touch_BTN_Arrows::OnPress_IE(int index) {
    // The range test comes before touchIndex is stored because Update later uses that value to
    // index DragPos.
    if (index < 0 || index >= CameraTouchControl::kTouches) return;
    touchIndex = index;
    pressed = true;
    NinjaMovementScript* ninja = ninja_.get();
    // A touch exactly on the dividing line counts as right: with the pad at x = 2, a hit at 2.0
    // runs right and one at 1.9 runs left. onRight_ gives Update its starting half.
    onRight_ = CameraTouchControl::inputHitPos[static_cast<std::size_t>(index)].x >= transform().position().x;
    if (onRight_) {
        if (ninja) ninja->Button_Right_press();
        Tint(ButtonLeft_EnableSprite.get(), ColorON);
    } else {
        if (ninja) ninja->Button_Left_press();
        Tint(ButtonRight_EnableSprite.get(), ColorON);
    }
}

void Touch_BTN_Arrows::OnRelease_IE(int index) {
    if (index < 0 || index >= CameraTouchControl::kTouches) return;
    NinjaMovementScript* ninja = ninja_.get();
    if (CameraTouchControl::inputHitPos[static_cast<std::size_t>(index)].x >= transform().position().x) {
        if (ninja) ninja->Button_Right_release();
        Tint(ButtonLeft_EnableSprite.get(), ColorOFF);
    } else {
        if (ninja) ninja->Button_Left_release();
        Tint(ButtonRight_EnableSprite.get(), ColorOFF);
    }
    // The pad stays pressed while the ninja still has either direction held, so releasing one of
    // two fingers does not end slide tracking. With no ninja there is nothing to hold, and it ends
    // at once.
    if (!ninja || (!ninja->Btn_Left_bool && !ninja->Btn_Right_bool)) pressed = false;
}

// The pressing finger slides across the middle: the ninja turns with it.
void Touch_BTN_Arrows::Update() {
    if (!pressed) return;
    NinjaMovementScript* ninja = ninja_.get();
    if (!ninja) return;
    // This reads the dragged position, not the hit position used by press and release, so the half
    // follows the finger as it moves.
    const float x = CameraTouchControl::DragPos[static_cast<std::size_t>(touchIndex)].x;
    const bool rightHalf = x >= transform().position().x;
    // Without this check the press would be sent to the ninja again on each frame the finger stays
    // down.
    if (rightHalf == onRight_) return;
    onRight_ = rightHalf;
    // Both halves are tinted here, since the one just left is still lit from the earlier press.
    if (rightHalf) {
        ninja->Button_Right_press();
        Tint(ButtonLeft_EnableSprite.get(), ColorON);
        Tint(ButtonRight_EnableSprite.get(), ColorOFF);
    } else {
        ninja->Button_Left_press();
        Tint(ButtonRight_EnableSprite.get(), ColorON);
        Tint(ButtonLeft_EnableSprite.get(), ColorOFF);
    }
}

}  // namespace game
