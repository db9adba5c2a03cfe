/*
 * Mirrors the local video provider's state onto the panel by polling it each frame, and passes the
 * player's close and click back to it. No playback state is kept here beyond the last values
 * written to the texts, so the provider alone decides when the panel appears and goes.
 */
#include "game/services/LocalVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

LN_DEFINE_TYPE(LocalVideoOverlay)
void LocalVideoOverlay::Describe(ln::TypeBuilder<LocalVideoOverlay>& t) {
    t.Field("panel", &LocalVideoOverlay::panel)
        .Field("countdownText", &LocalVideoOverlay::countdownText)
        .Field("statusText", &LocalVideoOverlay::statusText)
        .Field("progressFill", &LocalVideoOverlay::progressFill)
        .Message("CloseVideo", &LocalVideoOverlay::CloseVideo)
        .Message("ClickVideo", &LocalVideoOverlay::ClickVideo);
}

void LocalVideoOverlay::Update() {
    const ln::LocalVideoProvider* video = ln::RewardedVideo::local();
    const bool showing = video && video->isShowing();
    ln::GameObject* p = panel.get();
    // Acts only when the visibility changes. Resetting to -1, which no countdown value equals,
    // forces the texts to be written afresh for the next video.
    if (p && p->activeSelf() != showing) {
        p->SetActive(showing);
        shownSeconds_ = -1;
    }
    if (!showing) return;

    const bool finished = video->finished();
    // Rounds up, so 4.2 s left reads as 5 and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(video->remainingSeconds()));
    // The texts are rebuilt only when the second or the finished state changes, not every frame.
    if (seconds != shownSeconds_ || finished != shownFinished_) {
        shownSeconds_ = seconds;
        shownFinished_ = finished;
        if (ln::Text* t = countdownText.get()) t->text = finished ? "0" : std::to_string(seconds);
        if (ln::Text* t = statusText.get())
            t->text = finished ? "Reward earned! Close to go back to the game."
                               : "Reward in " + std::to_string(seconds) + " s. Closing now grants nothing.";
    }
    if (ln::Image* bar = progressFill.get()) {
        // A length of zero would divide by zero, so 1 stands in. For a 30 s video with 7.5 s left
        // the bar is at 1 - 0.25 = 0.75.
        const float length = video->videoSeconds > 0.0f ? video->videoSeconds : 1.0f;
        bar->fillAmount = finished ? 1.0f : 1.0f - video->remainingSeconds() / length;
    }
}

void LocalVideoOverlay::CloseVideo() {
    if (ln::LocalVideoProvider* video = ln::RewardedVideo::local()) video->Close();
}

void LocalVideoOverlay::ClickVideo() {
    if (ln::LocalVideoProvider* video = ln::RewardedVideo::local()) video->Click();
}

}  // namespace game
