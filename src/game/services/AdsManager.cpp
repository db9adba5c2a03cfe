/*
 * Connects the rewarded-video provider to the game's reward and notice handling. Start and
 * ShowRewardAds both reach the provider through GetAdManager, which installs the callbacks on
 * first use; from then on the provider drives the flow through them.
 */
#include "game/services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/RewardedVideo.h"
#include "game/services/AdCreator.h"

namespace game {

LN_DEFINE_TYPE(AdsManager)
void AdsManager::Describe(ln::TypeBuilder<AdsManager>& t) {
    t.Message("ShowRewardAds", &AdsManager::ShowRewardAds);
}

// Prefers the AdCreator on the same object and falls back to the run's instance. The result can be
// null, so callers check it.
AdCreator* AdsManager::creator() const {
    if (AdCreator* own = GetComponent<AdCreator>()) return own;
    return AdCreator::Instance();
}

void AdsManager::Start() {
    // A second ads object of the run is removing itself: the first one keeps the service.
    if (AdCreator* own = GetComponent<AdCreator>(); own && !own->isInstance()) return;
    GetAdManager().Load();
}

// Clears the listener only if the provider in use is still the one bound here. The old pointer is
// compared, not dereferenced, so a replaced provider does no harm.
void AdsManager::OnDestroy() {
    if (bound_ && manager == &ln::RewardedVideo::provider()) manager->SetListener({});
    bound_ = false;
}

ln::RewardedVideoProvider& AdsManager::GetAdManager() {
    ln::RewardedVideoProvider& provider = ln::RewardedVideo::provider();
    // Repeated calls return here without installing the listener again; a changed provider falls
    // through and gets its own binding.
    if (bound_ && manager == &provider) return provider;
    manager = &provider;
    bound_ = true;
    // The callbacks hold this behaviour by reference: they do nothing once it is gone.
    const ln::Ref<AdsManager> self(this);
    ln::RewardedVideoListener l;
    l.onLoaded = [] { ln::Log::Line("Rewarded loaded"); };
    l.onFailedToLoad = [self](const std::string& message) {
        ln::Log::Line("Rewarded failed to load: " + message);
        if (AdsManager* s = self.get())
            if (AdCreator* c = s->creator()) c->ShowNotiNotVideo();
    };
    l.onOpening = [](const std::string& data) { ln::Log::Line("Rewarded ad " + data); };
    l.onFailedToShow = [self](const std::string& error) {
        ln::Log::Line(error);
        if (AdsManager* s = self.get())
            if (AdCreator* c = s->creator()) c->ShowNotiNotVideo();
    };
    l.onClicked = [] { ln::Log::Line("Rewarded ad clicked"); };
    l.onCompleted = [self] {
        ln::Log::Line("The user earned the reward.");
        AdsManager* s = self.get();
        if (!s) return;
        if (AdCreator* c = s->creator()) c->OnUserEarnedRewardEvent();
        s->GetAdManager().Load();
    };
    l.onClosed = [] { ln::Log::Line("Rewarded ad closed"); };
    provider.SetListener(std::move(l));
    return provider;
}

void AdsManager::ShowRewardAds() {
    ln::RewardedVideoProvider& provider = GetAdManager();
    // Read before Show, which may change the loaded state. When a video was ready, the next load
    // is left to onCompleted; otherwise it starts here, after this request's failure could be
    // reported.
    const bool ready = provider.isLoaded();
    provider.Show();
    if (!ready) provider.Load();
}

}  // namespace game
