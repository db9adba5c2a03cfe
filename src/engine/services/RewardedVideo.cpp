/*
 * Runs the local rewarded video as a state machine: Idle, Loading, Loaded, Showing and back to
 * Idle. Load and Show start the timed states, Tick counts them down, and each outcome reaches the
 * game through a listener callback, which may be empty. RewardedVideoSystem passes unscaled frame
 * time to Tick and does nothing while another provider is installed.
 */
#include "engine/services/RewardedVideo.h"

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace ln {
namespace {
std::unique_ptr<RewardedVideoProvider>& current() {
    static std::unique_ptr<RewardedVideoProvider> p = std::make_unique<LocalVideoProvider>();
    return p;
}
}  // namespace

LocalVideoProvider::Mode LocalVideoProvider::mode() const {
    if (modeSet_) return mode_;
    // Read at each call, so a changed preference counts from the next load or show, until SetMode
    // overrides it for good. Any text other than the two below means Ok.
    const std::string m = Prefs::GetString("DevAdsMode");
    if (m == "fail-load") return Mode::FailToLoad;
    if (m == "fail-show") return Mode::FailToShow;
    return Mode::Ok;
}

void LocalVideoProvider::Load() {
    if (state_ == State::Loaded || state_ == State::Loading || state_ == State::Showing) return;
    state_ = State::Loading;
    loadLeft_ = loadSeconds;
    // A load time of zero finishes inside this call, so onLoaded or onFailedToLoad can run before
    // Load returns.
    if (loadLeft_ <= 0.0f) Tick(0.0f);
}

void LocalVideoProvider::Show() {
    if (state_ == State::Showing) return;
    if (state_ != State::Loaded) {
        if (listener_.onFailedToShow) listener_.onFailedToShow("no rewarded video is loaded");
        return;
    }
    if (mode() == Mode::FailToShow) {
        // A failed show uses up the loaded video and does not reload by itself: Load must be
        // called again.
        state_ = State::Idle;
        if (listener_.onFailedToShow) listener_.onFailedToShow("the local video was set to fail to show");
        return;
    }
    state_ = State::Showing;
    remaining_ = videoSeconds;
    watchedToEnd_ = false;
    closeLeft_ = closeAfterSeconds;
    // Called last, so a listener that asks for isShowing or remainingSeconds already sees the new
    // video's values.
    if (listener_.onOpening) listener_.onOpening("local rewarded video, " + std::to_string(static_cast<int>(videoSeconds)) + " s");
}

void LocalVideoProvider::Click() {
    if (state_ == State::Showing && listener_.onClicked) listener_.onClicked();
}

void LocalVideoProvider::Close() {
    if (state_ != State::Showing) return;
    // Leaving Showing before the callback lets onClosed call Load itself; the Load below then
    // returns early because the state is no longer Idle.
    state_ = State::Idle;
    remaining_ = 0.0f;
    if (listener_.onClosed) listener_.onClosed();
    Load();  // keep one video ready, as ad networks with autoload do
}

void LocalVideoProvider::Finish() {
    // The state stays Showing, so the finished video remains up until Close. With the default 5
    // and 2 seconds it closes by itself after about 7.
    watchedToEnd_ = true;
    remaining_ = 0.0f;
    if (listener_.onCompleted) listener_.onCompleted();
}

void LocalVideoProvider::Tick(float dt) {
    switch (state_) {
        case State::Loading:
            loadLeft_ -= dt;
            if (loadLeft_ <= 0.0f) {
                if (mode() == Mode::FailToLoad) {
                    state_ = State::Idle;
                    if (listener_.onFailedToLoad) listener_.onFailedToLoad("the local video was set to fail to load");
                } else {
                    state_ = State::Loaded;
                    if (listener_.onLoaded) listener_.onLoaded();
                }
            }
            break;
        case State::Showing:
            // One tick does one or the other: the tick that ends the video leaves closeLeft_
            // alone, and the wait begins with the next tick.
            if (!watchedToEnd_) {
                remaining_ -= dt;
                if (remaining_ <= 0.0f) Finish();
            } else {
                closeLeft_ -= dt;
                if (closeLeft_ <= 0.0f) Close();
            }
            break;
        default: break;
    }
}

RewardedVideoProvider& RewardedVideo::provider() { return *current(); }
LocalVideoProvider* RewardedVideo::local() { return dynamic_cast<LocalVideoProvider*>(current().get()); }
// The previous provider is destroyed here, so references taken from provider() end with it. The
// new one must not be null, as provider() dereferences it.
void RewardedVideo::SetProvider(std::unique_ptr<RewardedVideoProvider> provider) { current() = std::move(provider); }

void RewardedVideoSystem::Input() {
    if (LocalVideoProvider* p = RewardedVideo::local()) p->Tick(Time::unscaledDeltaTime());
}

}  // namespace ln
