// Wraps the rewarded-video service (ln::RewardedVideo::provider()): at start it binds the
// service's events and loads a video; ShowRewardAds shows it. Every event writes a log line; a
// failed load or show opens the no-video notice of the AdCreator beside it, a completed video
// delivers the reward (AdCreator::OnUserEarnedRewardEvent) and loads the next one.
#pragma once

#include "engine/core/Component.h"

namespace ln {
class RewardedVideoProvider;
}

namespace game {

class AdCreator;

class AdsManager : public ln::Behaviour {
    LN_TYPE(AdsManager, ln::Behaviour)

public:
    // The service's manager: the provider in use, with this object's events bound to it.
    ln::RewardedVideoProvider* manager = nullptr;

    void Start() override;
    void OnDestroy() override;

    // Binds the events to the provider in use and returns it.
    ln::RewardedVideoProvider& GetAdManager();
    // Shows the loaded video; with none loaded the service reports a failed show (the notice
    // opens) and a new load starts, so a later request can succeed.
    void ShowRewardAds();

private:
    AdCreator* creator() const;
    bool bound_ = false;
};

}  // namespace game
