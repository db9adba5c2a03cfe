// Rewarded videos: the mediation service the game's ad glue talks to. A provider loads one video,
// shows it, and reports: loaded, failed to load, opening, failed to show, clicked, completed (the
// reward is earned) and closed.
//
// The local provider stands in for an ad network: a "video" is a full-screen countdown of
// videoSeconds of real time with a close button. Watching to the end reports completed, then
// closed when the player closes it (or after closeAfterSeconds); closing early reports closed
// only, so nothing is granted. It loads the next video by itself after each show. A developer
// setting makes it fail: the profile key "DevAdsMode" ("ok", "fail-load", "fail-show") or SetMode.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace ln {

struct RewardedVideoListener {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void(const std::string& info)> onOpening;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void()> onClicked;
    std::function<void()> onCompleted;
    std::function<void()> onClosed;
};

class RewardedVideoProvider {
public:
    virtual ~RewardedVideoProvider() = default;
    void SetListener(RewardedVideoListener listener) { listener_ = std::move(listener); }
    virtual void Load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;

protected:
    RewardedVideoListener listener_;
};

class LocalVideoProvider : public RewardedVideoProvider {
public:
    enum class Mode { Ok, FailToLoad, FailToShow };

    void Load() override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void Show() override;

    // The buttons of the video's overlay.
    void Close();
    void Click();

    bool isShowing() const { return state_ == State::Showing; }
    bool finished() const { return watchedToEnd_; }
    float remainingSeconds() const { return remaining_; }
    bool isLoading() const { return state_ == State::Loading; }

    void SetMode(Mode m) { mode_ = m; modeSet_ = true; }
    Mode mode() const;
    float videoSeconds = 5.0f;
    float loadSeconds = 0.5f;
    float closeAfterSeconds = 2.0f;  // a finished video closes by itself after this

    // Advances the load and the countdown by real seconds (called once a frame).
    void Tick(float realSeconds);

private:
    enum class State { Idle, Loading, Loaded, Showing };
    void Finish();

    State state_ = State::Idle;
    Mode mode_ = Mode::Ok;
    bool modeSet_ = false;
    float loadLeft_ = 0.0f;
    float remaining_ = 0.0f;
    float closeLeft_ = 0.0f;
    bool watchedToEnd_ = false;
};

class RewardedVideo {
public:
    // The provider in use (the local one unless the application set another).
    static RewardedVideoProvider& provider();
    static LocalVideoProvider* local();  // null when another provider is in use
    static void SetProvider(std::unique_ptr<RewardedVideoProvider> provider);
};

// Ticks the provider once a frame on real time (it runs while the game is paused).
class RewardedVideoSystem : public EngineSystem {
public:
    void Input() override;
};

}  // namespace ln
