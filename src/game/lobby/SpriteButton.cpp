/*
 * Turns the two touch messages into the virtual Press and Release, and gives derived buttons a
 * shared tint and click sound.
 */
#include "game/lobby/SpriteButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lobby/LobbyAudio.h"

namespace game {

LN_DEFINE_TYPE(SpriteButton)

void SpriteButton::Describe(ln::TypeBuilder<SpriteButton>& t) {
    // The message strings must match the names the touch dispatcher sends.
    t.Field("ColorON", &SpriteButton::ColorON)
        .Field("ColorOFF", &SpriteButton::ColorOFF)
        .Field("clickSound", &SpriteButton::clickSound)
        .Message("OnPress_IE", &SpriteButton::OnPress_IE)
        .Message("OnRelease_IE", &SpriteButton::OnRelease_IE);
}

// The touch index is dropped here, so the hooks cannot tell which finger acted.
void SpriteButton::OnPress_IE(int) { Press(); }

void SpriteButton::OnRelease_IE(int) { Release(); }

void SpriteButton::Tint(ln::Color c) {
    ln::SpriteRenderer* r = GetComponent<ln::SpriteRenderer>();
    // A renderer on the button itself wins; children are searched only without one.
    if (!r) r = gameObject().GetComponentInChildren<ln::SpriteRenderer>();
    if (r) r->color = c;
}

void SpriteButton::PlayClick() {
    if (ln::AudioSource* s = clickSound.get()) s->Play();
    else if (LobbyAudio* board = LobbyAudio::Instance()) board->ClickNomal();
}

}  // namespace game
