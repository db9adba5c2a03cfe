/*
 * Links the arena's buttons, cool-downs and result board. A press runs its handler, which plays
 * the burst and raises an event for the warrior; cool-down buttons go through PressCoolDown, which
 * sets a running flag that Update later clears. Both reach the per-button members through the
 * table from CoolDowns, and the time left lives in the overlay's fillAmount, so Start must fill
 * the overlays before the first tick. At the end FinishGame stops time and calls ShowMission,
 * which counts the missions and hands the bonus to FinishAddGold for payment.
 */
#include "game/challenge/UIInGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/challenge/StateManager.h"
#include "game/core/GlobalVariable.h"

namespace game {

namespace {
constexpr ln::Color kLoseRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kPressBurstFrom = 0.7f, kPressBurstTo = 1.5f, kPressBurstAlpha = 0.9f;

// Replaces the alpha rather than scaling it, so dimming an already dimmed colour gives the same
// colour again.
ln::Color Dimmed(ln::Color c) { return {c.r, c.g, c.b, UIInGame::kDimmedAlpha}; }
}  // namespace

LN_DEFINE_TYPE(UIInGame)
void UIInGame::Describe(ln::TypeBuilder<UIInGame>& t) {
    // The registered names match the members letter for letter. BackToLobbyBtn (result board) and
    // BackTolobbyBtn (pause panel) differ only in the case of one letter and are two separate
    // fields.
    t.Field("AttackBtn", &UIInGame::AttackBtn)
        .Field("JumBtn", &UIInGame::JumBtn)
        .Field("DashBtn", &UIInGame::DashBtn)
        .Field("Skill1Btn", &UIInGame::Skill1Btn)
        .Field("Skill2Btn", &UIInGame::Skill2Btn)
        .Field("Skill3Btn", &UIInGame::Skill3Btn)
        .Field("Skill4Btn", &UIInGame::Skill4Btn)
        .Field("Item1Btn", &UIInGame::Item1Btn)
        .Field("Item2Btn", &UIInGame::Item2Btn)
        .Field("AttackBtnFx", &UIInGame::AttackBtnFx)
        .Field("JumBtnFx", &UIInGame::JumBtnFx)
        .Field("DashBtnFx", &UIInGame::DashBtnFx)
        .Field("Skill1BtnFx", &UIInGame::Skill1BtnFx)
        .Field("Skill2BtnFx", &UIInGame::Skill2BtnFx)
        .Field("Skill3BtnFx", &UIInGame::Skill3BtnFx)
        .Field("Skill4BtnFx", &UIInGame::Skill4BtnFx)
        .Field("Item1BtnFx", &UIInGame::Item1BtnFx)
        .Field("Item2BtnFx", &UIInGame::Item2BtnFx)
        .Field("JumCD", &UIInGame::JumCD)
        .Field("DashCD", &UIInGame::DashCD)
        .Field("Skill1CD", &UIInGame::Skill1CD)
        .Field("Skill2CD", &UIInGame::Skill2CD)
        .Field("Skill3CD", &UIInGame::Skill3CD)
        .Field("Skill4CD", &UIInGame::Skill4CD)
        .Field("SkillDashCDTxt", &UIInGame::SkillDashCDTxt)
        .Field("Skill1CDTxt", &UIInGame::Skill1CDTxt)
        .Field("Skill2CDTxt", &UIInGame::Skill2CDTxt)
        .Field("Skill3CDTxt", &UIInGame::Skill3CDTxt)
        .Field("Skill4CDTxt", &UIInGame::Skill4CDTxt)
        .Field("jumpCDTime", &UIInGame::jumpCDTime)
        .Field("dashCDTime", &UIInGame::dashCDTime)
        .Field("skill1CDTime", &UIInGame::skill1CDTime)
        .Field("skill2CDTime", &UIInGame::skill2CDTime)
        .Field("skill3CDTime", &UIInGame::skill3CDTime)
        .Field("skill4CDTime", &UIInGame::skill4CDTime)
        .Field("isSkillJumpCD", &UIInGame::isSkillJumpCD)
        .Field("isSkillDashCD", &UIInGame::isSkillDashCD)
        .Field("isSkill1CD", &UIInGame::isSkill1CD)
        .Field("isSkill2CD", &UIInGame::isSkill2CD)
        .Field("isSkill3CD", &UIInGame::isSkill3CD)
        .Field("isSkill4CD", &UIInGame::isSkill4CD)
        .Field("isUsingSkill", &UIInGame::isUsingSkill)
        .Field("timeFinishUseSkill", &UIInGame::timeFinishUseSkill)
        .Field("playerHpBar", &UIInGame::playerHpBar)
        .Field("playerHpText", &UIInGame::playerHpText)
        .Field("playerHpUI", &UIInGame::playerHpUI)
        .Field("FinishUI", &UIInGame::FinishUI)
        .Field("LoseFinishUI", &UIInGame::LoseFinishUI)
        .Field("WinFinishUI", &UIInGame::WinFinishUI)
        .Field("star1", &UIInGame::star1)
        .Field("star2", &UIInGame::star2)
        .Field("star3", &UIInGame::star3)
        .Field("tileTxt", &UIInGame::tileTxt)
        .Field("line1Txt", &UIInGame::line1Txt)
        .Field("line2Txt", &UIInGame::line2Txt)
        .Field("line3Txt", &UIInGame::line3Txt)
        .Field("goldTxt", &UIInGame::goldTxt)
        .Field("RestartBtn", &UIInGame::RestartBtn)
        .Field("BackToLobbyBtn", &UIInGame::BackToLobbyBtn)
        .Field("SettingUI", &UIInGame::SettingUI)
        .Field("OpenSettingBtn", &UIInGame::OpenSettingBtn)
        .Field("CloseSettingBtn", &UIInGame::CloseSettingBtn)
        .Field("ResumeBtn", &UIInGame::ResumeBtn)
        .Field("BackTolobbyBtn", &UIInGame::BackTolobbyBtn)
        .Field("stateManager", &UIInGame::stateManager)
        .Field("amountTimePlaying", &UIInGame::amountTimePlaying)
        .Message("PlayerAttackEventClick", &UIInGame::PlayerAttackEventClick)
        .Message("PlayerJumEventClick", &UIInGame::PlayerJumEventClick)
        .Message("PlayerDashEventClick", &UIInGame::PlayerDashEventClick)
        .Message("PlayerSkill1EventClick", &UIInGame::PlayerSkill1EventClick)
        .Message("PlayerSkill2EventClick", &UIInGame::PlayerSkill2EventClick)
        .Message("PlayerSkill3EventClick", &UIInGame::PlayerSkill3EventClick)
        .Message("PlayerSkill4EventClick", &UIInGame::PlayerSkill4EventClick)
        .Message("PlayerItem1EventClick", &UIInGame::PlayerItem1EventClick)
        .Message("PlayerItem2EventClick", &UIInGame::PlayerItem2EventClick)
        .Message("FinishGame", &UIInGame::FinishGame)
        .Message("ShowMission", &UIInGame::ShowMission)
        .Message("FinishAddGold", &UIInGame::FinishAddGold)
        .Message("ResetGame", &UIInGame::ResetGame)
        .Message("BackToLobby", &UIInGame::BackToLobby)
        .Message("TurnOnSettingUI", &UIInGame::TurnOnSettingUI)
        .Message("TurnOffSettingUI", &UIInGame::TurnOffSettingUI)
        .Message("SetTimeFinishUseSkill", &UIInGame::SetTimeFinishUseSkill);
}

// Builds a table of pointers into this component, so a write through an entry changes the member
// itself. The rows must stay in the order of Slot, because PressCoolDown uses the slot as the
// index. Jump has a null text pointer, which has to be checked before use.
std::array<UIInGame::CoolDown, 6> UIInGame::CoolDowns() {
    return {{{&JumCD, nullptr, &jumpCDTime, &isSkillJumpCD},
             {&DashCD, &SkillDashCDTxt, &dashCDTime, &isSkillDashCD},
             {&Skill1CD, &Skill1CDTxt, &skill1CDTime, &isSkill1CD},
             {&Skill2CD, &Skill2CDTxt, &skill2CDTime, &isSkill2CD},
             {&Skill3CD, &Skill3CDTxt, &skill3CDTime, &isSkill3CD},
             {&Skill4CD, &Skill4CDTxt, &skill4CDTime, &isSkill4CD}}};
}

void UIInGame::Start() {
    // Skips a button that is not assigned. The listener copies the handler pointer, because the
    // lambda's parameter is gone by the time of a click.
    auto bind = [this](const ln::Ref<ln::Button>& button, void (UIInGame::*handler)()) {
        if (ln::Button* b = button.get()) b->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    bind(AttackBtn, &UIInGame::PlayerAttackEventClick);
    bind(JumBtn, &UIInGame::PlayerJumEventClick);
    bind(DashBtn, &UIInGame::PlayerDashEventClick);
    bind(Skill1Btn, &UIInGame::PlayerSkill1EventClick);
    bind(Skill2Btn, &UIInGame::PlayerSkill2EventClick);
    bind(Skill3Btn, &UIInGame::PlayerSkill3EventClick);
    bind(Skill4Btn, &UIInGame::PlayerSkill4EventClick);
    bind(Item1Btn, &UIInGame::PlayerItem1EventClick);
    bind(Item2Btn, &UIInGame::PlayerItem2EventClick);
    bind(RestartBtn, &UIInGame::ResetGame);
    bind(BackToLobbyBtn, &UIInGame::BackToLobby);
    bind(BackTolobbyBtn, &UIInGame::BackToLobby);
    bind(OpenSettingBtn, &UIInGame::TurnOnSettingUI);
    bind(CloseSettingBtn, &UIInGame::TurnOffSettingUI);
    bind(ResumeBtn, &UIInGame::TurnOffSettingUI);
    // Update subtracts from fillAmount and a press does not refill it, so each overlay has to be
    // full before its first cool-down.
    for (const CoolDown& cd : CoolDowns())
        if (ln::Image* overlay = cd.overlay->get()) overlay->fillAmount = 1.0f;
    // Replaces whatever lengths the fields held before Start.
    jumpCDTime = GlobalVariable2::JumpCDTime;
    dashCDTime = GlobalVariable2::DashCDTime;
    skill1CDTime = GlobalVariable2::Skill1CDTime;
    skill2CDTime = GlobalVariable2::Skill2CDTime;
    skill3CDTime = GlobalVariable2::Skill3CDTime;
    skill4CDTime = GlobalVariable2::Skill4CDTime;
    ln::Time::SetTimeScale(1.0f);
}

// Runs on game time: while the time scale is 0, the play clock, the cool-downs and the busy time
// all stand still.
void UIInGame::Update() {
    const float dt = ln::Time::deltaTime();
    amountTimePlaying += dt;
    for (const CoolDown& cd : CoolDowns()) {
        if (!*cd.running) continue;
        // Only a running cool-down raises the busy flag, and the check after the loop drops it in
        // the same frame when no use time is left. So after Update it is set only while a skill's
        // use time counts.
        isUsingSkill = true;
        ln::Image* overlay = cd.overlay->get();
        const float length = *cd.length;
        // A cool-down of length 0 ends on its first tick.
        float fill = overlay ? overlay->fillAmount : 1.0f;
        // Fill is the fraction left, so each tick takes off its share of the length: with 5 s and
        // a 0.02 s frame it drops by 0.004 and is empty after about 5 s.
        fill = length > 0.0f ? fill - dt / length : 0.0f;
        if (overlay) overlay->fillAmount = fill;
        // Cutting to an int and adding 1 counts down without showing 0: of 5 s, 4.98 left shows 5
        // and 2.5 left shows 3. The max keeps a long last frame, which pushes fill below zero, at
        // 1.
        if (cd.text)
            if (ln::Text* t = cd.text->get()) t->text = std::to_string(static_cast<int>(std::max(fill, 0.0f) * length) + 1);
        if (fill <= 0.0f) {
            if (overlay) {
                // Refilled here for the next run, then hidden until a press shows it again.
                overlay->fillAmount = 1.0f;
                overlay->gameObject().SetActive(false);
            }
            *cd.running = false;
        }
    }
    // The test comes before the subtraction, so the flag outlasts the timer by one frame: with
    // 0.02 s left and a 0.02 s frame the timer reaches 0 now and the flag falls in the next
    // Update.
    if (timeFinishUseSkill <= 0.0f) isUsingSkill = false;
    else timeFinishUseSkill -= dt;
}

// ---- buttons ----

void UIInGame::PlayPress(const ln::Ref<ln::Image>& fx) {
    ln::Image* burst = fx.get();
    if (!burst) return;
    // A ring that springs out of the button and fades, on real time (it shows on a paused game).
    ln::Transform& t = burst->transform();
    // Older tweens on the object are killed before scale and alpha are reset, since one still
    // running could write over the new start values.
    ln::Tweens::Kill(&burst->gameObject());
    burst->gameObject().SetActive(true);
    t.SetLocalScale({kPressBurstFrom, kPressBurstFrom, 1.0f});
    burst->color.a = kPressBurstAlpha;
    ln::Tweens::Scale(t, {kPressBurstTo, kPressBurstTo, 1.0f}, kPressBurstTime).SetEase(ln::Ease::OutQuad).SetUpdate(true);
    // Fades to alpha 0 but leaves the object active; the next press sets the alpha again.
    ln::Tweens::ToAlpha([burst] { return burst->color; }, [burst](ln::Color c) { burst->color = c; }, 0.0f, kPressBurstTime)
        .SetUpdate(true)
        .SetTarget(burst);
}

// The burst comes before the busy check, so a refused press still gets its visual answer but
// raises no event and starts no cool-down.
void UIInGame::PressCoolDown(Slot slot, ln::UIEvent<bool>& event, const ln::Ref<ln::Image>& fx, bool blockedWhileBusy) {
    PlayPress(fx);
    if (blockedWhileBusy && isUsingSkill) return;
    const CoolDown cd = CoolDowns()[slot];
    // Read once before the event, so listeners see the state before this press: the first press
    // sends false, a press during the cool-down sends true. The second kind leaves the timer
    // alone; with a 5 s length, a press 2 s in does not extend it.
    const bool running = *cd.running;
    event.Invoke(running);
    // The cool-down starts even when the warrior refused the action.
    if (!running) {
        if (ln::Image* overlay = cd.overlay->get()) overlay->gameObject().SetActive(true);
        *cd.running = true;
    }
}

// Attack has no cool-down; the busy flag alone holds it back.
void UIInGame::PlayerAttackEventClick() {
    PlayPress(AttackBtnFx);
    if (isUsingSkill) return;
    PlayerAttackEvent.Invoke();
}

void UIInGame::PlayerJumEventClick() { PressCoolDown(kJump, PlayerJumpEvent, JumBtnFx, true); }
void UIInGame::PlayerDashEventClick() { PressCoolDown(kDash, PlayerDashEvent, DashBtnFx, true); }
void UIInGame::PlayerSkill1EventClick() { PressCoolDown(kSkill1, PlayerSkill1Event, Skill1BtnFx, true); }
void UIInGame::PlayerSkill2EventClick() { PressCoolDown(kSkill2, PlayerSkill2Event, Skill2BtnFx, true); }
void UIInGame::PlayerSkill3EventClick() { PressCoolDown(kSkill3, PlayerSkill3Event, Skill3BtnFx, true); }
// The false lets this press through while isUsingSkill is set; its own running flag still goes out
// with the event.
void UIInGame::PlayerSkill4EventClick() { PressCoolDown(kSkill4, PlayerSkill4Event, Skill4BtnFx, false); }

// The item buttons check neither the busy flag nor a cool-down, so each press raises the event.
void UIInGame::PlayerItem1EventClick() {
    PlayPress(Item1BtnFx);
    PlayerItem1Event.Invoke();
}

void UIInGame::PlayerItem2EventClick() {
    PlayPress(Item2BtnFx);
    PlayerItem2Event.Invoke();
}

// ---- the result ----

void UIInGame::Show(const ln::Ref<ln::GameObject>& panel, bool on) {
    if (ln::GameObject* p = panel.get()) p->SetActive(on);
}

void UIInGame::FinishGame(bool isDie) {
    // A death and a cleared arena can both come due (the guard may finish the last wave while
    // the warrior's death waits out its 3 s): the gold is counted once.
    if (resultShown_) return;
    // Set before anything is shown or paid and not cleared in this class, so a win that follows a
    // death leaves the losing board in place.
    resultShown_ = true;
    ln::Time::SetTimeScale(0.0f);
    Show(FinishUI, true);
    if (isDie) {
        if (ln::Text* t = tileTxt.get()) {
            t->text = "YOU LOSE!";
            t->color = kLoseRed;
        }
        // Both panels are set in either case, so the board does not depend on how they were left
        // in the scene.
        Show(LoseFinishUI, true);
        Show(WinFinishUI, false);
    } else {
        if (ln::Text* t = tileTxt.get()) t->text = "COMPLETE!";
        Show(LoseFinishUI, false);
        Show(WinFinishUI, true);
    }
    ShowMission();
}

// The cast drops the fraction: 299.9 s gives 4 and 300 s gives 5, so a limit of 4 whole minutes
// means less than 5 minutes.
int UIInGame::CaculateAmountMinutes(float seconds) { return static_cast<int>(seconds / 60.0f); }

// Ends in FinishAddGold, so each call pays out; the guard in FinishGame keeps that to one payment
// per result.
void UIInGame::ShowMission() {
    const ln::Color c = line1Txt ? line1Txt->color : ln::Color::white();
    const StateManager* director = stateManager.get();
    const int n = director ? director->AmountWave() : 0;
    const int k = director ? director->waveIndex : 0;
    const int m = CaculateAmountMinutes(amountTimePlaying);
    // Seconds beyond the whole minutes: 272.6 s is cut to 272 and leaves 32, shown as 4m32s.
    const int s = static_cast<int>(amountTimePlaying) % 60;
    int a = 0;

    // waveIndex reaches the number of waves only after the last one: falling in the fourth of 5
    // waves gives 3/5 and no star.
    const bool waves = k >= n;
    if (waves) ++a;
    if (ln::Text* t = line1Txt.get()) {
        if (!waves) t->color = Dimmed(c);
        t->text = "Complete " + std::to_string(k) + "/" + std::to_string(n) + " wave.";
    }
    const ln::Transform* bar = playerHpBar.get();
    // Exactly kHealthMission counts as achieved, and a missing bar fails the mission.
    const bool health = bar && bar->localScale().x >= kHealthMission;
    if (health) ++a;
    if (ln::Text* t = line2Txt.get()) {
        if (!health) t->color = Dimmed(c);
        t->text = "Hp above 70%.";
    }
    // Needs the waves as well, otherwise a quick death would earn the time star.
    const bool quick = m <= kTimeMissionMinutes && waves;
    if (quick) ++a;
    if (ln::Text* t = line3Txt.get()) {
        if (!quick) t->color = Dimmed(c);
        t->text = "Complete in 5 minutes.(" + std::to_string(m) + "m" + std::to_string(s) + "s)";
    }

    const ln::Color dim = Dimmed(ln::Color::white());
    const ln::Ref<ln::Image>* stars[] = {&star1, &star2, &star3};
    // Stars stand for the count, not for particular missions: with 2 achieved only star3 is
    // dimmed, whichever mission failed. Lit stars keep their own colour.
    for (int i = a; i < 3; ++i)
        if (ln::Image* star = stars[i]->get()) star->color = dim;
    missions_ = a;
    FinishAddGold(a * kBonusPerMission);
}

// A lost run is paid for its cleared waves too: 2 waves and no mission give 100, while 5 waves
// with all three missions give 300 + 250 = 550.
void UIInGame::FinishAddGold(int bonus) {
    const int k = stateManager ? stateManager->waveIndex : 0;
    reward_ = bonus + kGoldPerWave * k;
    ln::Prefs::SetInt("Coin", ln::Prefs::GetInt("Coin") + reward_);
    // Saved right after the write, so the new total is stored while the board is still up.
    ln::Prefs::Save();
    if (ln::Text* t = goldTxt.get()) t->text = " x " + std::to_string(reward_);
}

void UIInGame::ResetGame() {
    // The board and the pause panel leave time at 0, so it is set running again before the scene
    // opens.
    ln::Time::SetTimeScale(1.0f);
    OpenScene(ln::SceneManager::GetActiveScene().name());
}

// Serves both lobby buttons, on the result board and on the pause panel.
void UIInGame::BackToLobby() {
    ln::Time::SetTimeScale(1.0f);
    OpenScene("Lobby");
}

// Pauses through the time scale alone; cool-downs keep their fill and go on from there afterwards.
void UIInGame::TurnOnSettingUI() {
    ln::Time::SetTimeScale(0.0f);
    Show(SettingUI, true);
}

void UIInGame::TurnOffSettingUI() {
    ln::Time::SetTimeScale(1.0f);
    Show(SettingUI, false);
}

}  // namespace game
