#include "game/services/AdCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {

// The rewards of the three kinds: to the lobby (whose controller comes with the lobby) and to the
// level-run controller.
const ln::MessageName kShowComplete{"ShowComplete"};
const ln::MessageName kXemXongVideoHoiSinh{"XemXongVideoHoiSinh"};
const ln::MessageName kXemXongVideoThemKimCuong{"XemXongVideoThemKimCuong"};

// Sends a reward to the object of that tag; false (logged) when the scene has no such object.
bool Deliver(const char* tag, const ln::MessageName& operation) {
    ln::GameObject* receiver = ln::GameObject::FindWithTag(tag);
    if (!receiver) {
        ln::Log::Warning(std::string("AdCreator: no object tagged '") + tag + "' to receive " + operation.text());
        return false;
    }
    ln::SendMessage(receiver, operation);
    return true;
}
}  // namespace

ln::Ref<AdCreator> AdCreator::instance_;

LN_DEFINE_TYPE(AdCreator)
void AdCreator::Describe(ln::TypeBuilder<AdCreator>& t) {
    t.Field("lv", &AdCreator::lv)
        .Field("notiNotVideo", &AdCreator::notiNotVideo)
        .Field("casAds", &AdCreator::casAds)
        .Message("ShowFullAD", &AdCreator::ShowFullAD)
        .Message("OnUserEarnedRewardEvent", &AdCreator::OnUserEarnedRewardEvent)
        .Message("ShowNotiNotVideo", &AdCreator::ShowNotiNotVideo)
        .Message("HideNotiNotVideo", &AdCreator::HideNotiNotVideo);
}

AdCreator* AdCreator::Instance() { return instance_.get(); }

void AdCreator::Awake() {
    if (AdCreator* other = instance_.get(); other && other != this) {
        ln::Destroy(&gameObject());
        return;
    }
    // Only a root object can outlive its scene: one placed inside a level's layer leaves it.
    transform().SetParent(nullptr, true);
    ln::DontDestroyOnLoad(&gameObject());
    // The screen is kept awake by the application for the whole run (the platform layer turns
    // the screen saver off), so there is nothing to switch here.
    instance_ = this;
    casAds = GetComponent<AdsManager>();
}

void AdCreator::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void AdCreator::ShowFullAD(int kind) {
    lv = kind;
    if (AdsManager* ads = casAds.get()) ads->ShowRewardAds();
    else ShowNotiNotVideo();
}

void AdCreator::OnUserEarnedRewardEvent() {
    switch (lv) {
        case 0:
            if (Deliver("MainCanvas", kShowComplete)) {
                ln::Log::Line(AnalyticsEvents::LogVersioned(AnalyticsEvents::kAdsDiamond, "true"));
            }
            break;
        case 1: Deliver("MainEventLog", kXemXongVideoHoiSinh); break;
        case 2: Deliver("MainEventLog", kXemXongVideoThemKimCuong); break;
        default: ln::Log::Warning("AdCreator: no reward of kind " + std::to_string(lv)); break;
    }
}

void AdCreator::ShowNotiNotVideo() {
    if (ln::GameObject* n = notiNotVideo.get()) n->SetActive(true);
}

void AdCreator::HideNotiNotVideo() {
    if (ln::GameObject* n = notiNotVideo.get()) n->SetActive(false);
}

}  // namespace game
