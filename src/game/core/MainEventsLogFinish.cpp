// Finishing a level: the result is saved at once (the next level unlocked, the best scroll count,
// the wallet, the furthest level reached), then the fade and the finish board follow.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "game/core/AnimatorParams.h"
#include "game/core/MainEventsLog.h"

namespace game {

namespace {

const ln::MessageName kFinishBusiness{"FinishBusiness"};
const ln::MessageName kFinishBoard{"FinishBoard"};

// Seconds from the finish to the fade: the portal's sequence takes longer.
constexpr float kFinishDelay = 3.0f;
constexpr float kPortalFinishDelay = 6.0f;
// Seconds from the fade to the finish board.
constexpr float kBoardDelay = 1.0f;

// "NextLevel" only moves forward through the regions in this order.
bool IsForwardRegionStep(const std::string& from, const std::string& to) {
    return (from == "Truc" && to == "Rung") || (from == "Rung" && to == "Nui") || (from == "Nui" && to == "Hell");
}
}  // namespace

void MainEventsLog::Finish(int kind) {
    kieucong = kind;
    SaveResuil();
    Invoke(kFinishBusiness, kind == 2 ? kPortalFinishDelay : kFinishDelay);
}

void MainEventsLog::SaveResuil() {
    // A level set up without a next level unlocks nothing (rather than writing an empty key).
    if (!nextLevel.empty()) ln::Prefs::SetInt(nextLevel, 1);
    SetNextLevel();
    if (run.newScroll > run.oldScroll) {
        ln::Prefs::SetInt(run.scrollKey, run.newScroll);
        ln::Prefs::Save();
    }
    ln::Prefs::SetInt("Coin", run.coin);
    ln::Prefs::SetInt("DM", run.dM);
    ln::Prefs::Save();
    const std::string name = LogLevelEvent("level_finished_");
    ln::Log::Line(name);
}

void MainEventsLog::SetNextLevel() {
    if (lvBoss) return;
    const std::string stored = ln::Prefs::GetString("NextLevel");
    if (stored.empty()) {
        ln::Prefs::SetString("NextLevel", nextLevel);
        return;
    }
    const auto [storedRegion, storedNumber] = SplitStringAndNumber(stored);
    const auto [newRegion, newNumber] = SplitStringAndNumber(nextLevel);
    if (storedRegion == newRegion) {
        if (newNumber > storedNumber) ln::Prefs::SetString("NextLevel", nextLevel);
    } else if (IsForwardRegionStep(storedRegion, newRegion)) {
        ln::Prefs::SetString("NextLevel", nextLevel);
    }
    // Flushed by the saves that follow in SaveResuil.
}

void MainEventsLog::FinishBusiness() {
    if (ln::GameObject* black = BlackScene.get()) {
        black->SetActive(true);
        if (!blackSceneAnimator_) blackSceneAnimator_ = black->GetComponent<ln::Animator>();
    }
    if (ln::Animator* a = blackSceneAnimator_.get()) a->SetTrigger(anim::Hit);
    Invoke(kFinishBoard, kBoardDelay);
}

void MainEventsLog::FinishBoard() {
    ln::GameObject* board = FinishCavas.get();
    if (!board) return;
    board->SetActive(true);
    if (auto* a = board->GetComponent<ln::Animator>()) a->SetTrigger(kieucong == 0 ? anim::Hit : anim::Hit1);
}

void MainEventsLog::CompleteTutorialBoss() {
    SaveResuil();
    BackToMain();
}

void MainEventsLog::NextLevel() {
    // A next stage that is not a scene of its own (the boss stage key "Boss1") is chosen on the
    // level map, which shows the stage it unlocked; loading it by name would leave the player
    // on the loading panel.
    LeaveTo(ln::SceneManager::Exists(nextLevel) ? nextLevel : "Select");
}

}  // namespace game
