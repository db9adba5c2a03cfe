/*
 * Passes press and release of a sprite button to the ninja's jump handlers and tints the sprite to
 * match. The ninja is found once at start; if there is none, the button still changes colour but
 * nothing jumps.
 */
#include "game/player/Touch_BTN_Jump.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(Touch_BTN_Jump)

void Touch_BTN_Jump::Describe(ln::TypeBuilder<Touch_BTN_Jump>& t) {
    t.Field("ColorON", &Touch_BTN_Jump::ColorON)
        .Field("ColorOFF", &Touch_BTN_Jump::ColorOFF)
        .Message("OnPress_IE", &Touch_BTN_Jump::OnPress_IE)
        .Message("OnRelease_IE", &Touch_BTN_Jump::OnRelease_IE);
}

void Touch_BTN_Jump::Start() {
    if (ln::GameObject* player = ln::GameObject::FindWithTag("Player")) ninja_ = player->GetComponent<NinjaMovementScript>();
}

void Touch_BTN_Jump::Tint(ln::Color c) {
    // The renderer is looked up on this same object at each call, and an object without one is
    // left untinted.
    if (auto* sprite = GetComponent<ln::SpriteRenderer>()) sprite->color = c;
}

// Which finger pressed makes no difference to a jump, so the index is ignored; the parameter is
// there because the message carries one.
void Touch_BTN_Jump::OnPress_IE(int /*touchIndex*/) {
    if (NinjaMovementScript* ninja = ninja_.get()) ninja->Button_Jump_press();
    Tint(ColorON);
}

// The release is passed on as well as the press, so the ninja's own code learns when the button is
// let go.
void Touch_BTN_Jump::OnRelease_IE(int /*touchIndex*/) {
    if (NinjaMovementScript* ninja = ninja_.get()) ninja->Button_Jump_release();
    Tint(ColorOFF);
}

}  // namespace game
