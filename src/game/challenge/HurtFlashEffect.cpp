/*
 * Flash starts a routine that switches the sprite material's fill on and off, and running_ keeps
 * its id so that a new flash can replace it. Awake settles the count and the renderer beforehand.
 */
#include "game/challenge/HurtFlashEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

LN_DEFINE_TYPE(HurtFlashEffect)
void HurtFlashEffect::Describe(ln::TypeBuilder<HurtFlashEffect>& t) {
    t.Field("flashCount", &HurtFlashEffect::flashCount)
        .Field("flashColor", &HurtFlashEffect::flashColor)
        .Field("interval", &HurtFlashEffect::interval)
        .Field("fillPhaseProperty", &HurtFlashEffect::fillPhaseProperty)
        .Field("fillColorProperty", &HurtFlashEffect::fillColorProperty)
        .Field("meshRenderer", &HurtFlashEffect::meshRenderer)
        .Message("Flash", &HurtFlashEffect::Flash);
}

void HurtFlashEffect::Awake() {
    if (flashCount < 0) flashCount = kDefaultFlashCount;
    if (!meshRenderer) meshRenderer = GetComponent<ln::SpriteRenderer>();
}

void HurtFlashEffect::Flash() {
    if (!meshRenderer || !gameObject().activeInHierarchy()) return;
    // A flash restarts one still running.
    if (running_) StopRoutine(running_);
    // The flash just stopped may have left the fill on; the new one sets it to 1 again and clears
    // it in its own first step.
    running_ = StartRoutine(FlashRoutine());
}

ln::Routine HurtFlashEffect::FlashRoutine() {
    // Checked again because flashCount may have changed since Awake. With the defaults, 3 rounds
    // of two 1/60 s waits last about 0.1 s; a count of 0 does nothing.
    const int count = flashCount < 0 ? kDefaultFlashCount : flashCount;
    for (int i = 0; i < count; ++i) {
        ln::SpriteRenderer* r = meshRenderer.get();
        if (!r) co_return;
        if (!r->SetMaterialColor(fillColorProperty, flashColor) || !r->SetMaterialFloat(fillPhaseProperty, 1.0f)) {
            ln::Log::Error("HurtFlashEffect: the sprite material has no property '" + fillColorProperty + "' or '" +
                           fillPhaseProperty + "'");
            co_return;
        }
        co_await ln::WaitForSeconds(interval);
        // The renderer may have been destroyed during the wait, so it is fetched again before use.
        if ((r = meshRenderer.get())) r->SetMaterialFloat(fillPhaseProperty, 0.0f);
        co_await ln::WaitForSeconds(interval);
    }
}

}  // namespace game
