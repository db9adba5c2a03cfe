// The game's side of rewarded videos: one ads object per application run (made by the first scene
// that has one and kept across scene loads), reached through AdCreator::Instance(). Callers ask
// for a video with the kind of reward it grants; when the video is watched to the end the reward
// is delivered by name to its receiver:
//   0  lobby free diamonds  -> "ShowComplete" on the object tagged "MainCanvas"
//   1  revival              -> "XemXongVideoHoiSinh" on the object tagged "MainEventLog"
//   2  in-level diamonds    -> "XemXongVideoThemKimCuong" on the object tagged "MainEventLog"
// A video that cannot be loaded or shown opens the no-video notice and grants nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class AdsManager;

class AdCreator : public ln::Behaviour {
    LN_TYPE(AdCreator, ln::Behaviour)

public:
    // The ads object of this run (null before one has started).
    static AdCreator* Instance();

    int lv = 0;                           // reward kind of the video in progress
    ln::Ref<ln::GameObject> notiNotVideo;  // the no-video notice
    ln::Ref<AdsManager> casAds;            // the video service glue on the same object

    // Start-up: the first ads object becomes the Instance and is kept across scene loads; a
    // later copy (the next scene's) removes itself so the run keeps one.
    void Awake() override;
    void OnDestroy() override;

    // Shows a rewarded video granting reward `kind` when watched to the end.
    void ShowFullAD(int kind);
    // The service's reward callback: delivers the reward of the video in progress.
    void OnUserEarnedRewardEvent();
    void ShowNotiNotVideo();
    void HideNotiNotVideo();

    // False for a second ads object that is removing itself.
    bool isInstance() const { return Instance() == this; }

private:
    static ln::Ref<AdCreator> instance_;
};

}  // namespace game
