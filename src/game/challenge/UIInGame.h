// The challenge arena's HUD and result screen. Its action buttons raise events the warrior
// listens to (attack; jump, dash and the four skills with whether the button's cool-down runs;
// two item buttons nothing answers yet); each button plays its press burst first. A cool-down
// button starts its cool-down on every press it passes on, shown by a radial overlay that empties
// with the seconds left; while a skill's use time runs the buttons refuse presses (busy), skill 4
// excepted. The result screen counts three missions (waves cleared, health above 70 %, cleared
// within 5 minutes) into stars and a gold reward added to the wallet ("Coin").
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"

namespace ln {
class Button;
class Image;
class Text;
}  // namespace ln

namespace game {

class StateManager;

class UIInGame : public ln::Behaviour {
    LN_TYPE(UIInGame, ln::Behaviour)

public:
    static constexpr float kDimmedAlpha = 0.3f;      // a mission or star not achieved
    static constexpr float kHealthMission = 0.7f;    // HP bar fraction of the health mission
    static constexpr int kTimeMissionMinutes = 4;    // cleared with at most 4 whole minutes
    static constexpr int kGoldPerWave = 50;
    static constexpr int kBonusPerMission = 100;
    static constexpr float kPressBurstTime = 0.25f;  // seconds of a button's press burst

    // ---- the warrior's events ----
    ln::UIEvent<> PlayerAttackEvent;
    ln::UIEvent<bool> PlayerJumpEvent, PlayerDashEvent;
    ln::UIEvent<bool> PlayerSkill1Event, PlayerSkill2Event, PlayerSkill3Event, PlayerSkill4Event;
    ln::UIEvent<> PlayerItem1Event, PlayerItem2Event;

    // ---- the action buttons and their press bursts ----
    ln::Ref<ln::Button> AttackBtn, JumBtn, DashBtn, Skill1Btn, Skill2Btn, Skill3Btn, Skill4Btn, Item1Btn, Item2Btn;
    ln::Ref<ln::Image> AttackBtnFx, JumBtnFx, DashBtnFx, Skill1BtnFx, Skill2BtnFx, Skill3BtnFx, Skill4BtnFx, Item1BtnFx,
        Item2BtnFx;

    // ---- cool-downs: overlay, seconds text (jump has none), length, running ----
    ln::Ref<ln::Image> JumCD, DashCD, Skill1CD, Skill2CD, Skill3CD, Skill4CD;
    ln::Ref<ln::Text> SkillDashCDTxt, Skill1CDTxt, Skill2CDTxt, Skill3CDTxt, Skill4CDTxt;
    float jumpCDTime = 0.0f, dashCDTime = 0.0f;
    float skill1CDTime = 0.0f, skill2CDTime = 0.0f, skill3CDTime = 0.0f, skill4CDTime = 0.0f;
    bool isSkillJumpCD = false, isSkillDashCD = false;
    bool isSkill1CD = false, isSkill2CD = false, isSkill3CD = false, isSkill4CD = false;
    bool isUsingSkill = false;         // busy: the action buttons refuse presses
    float timeFinishUseSkill = 0.0f;   // seconds of the running skill's use time

    // ---- the warrior's HP display (he takes it at his start) ----
    ln::Ref<ln::Transform> playerHpBar;  // x scale: the HP fraction
    ln::Ref<ln::Text> playerHpText;
    ln::Ref<ln::Transform> playerHpUI;

    // ---- result screen ----
    ln::Ref<ln::GameObject> FinishUI, LoseFinishUI, WinFinishUI;
    ln::Ref<ln::Image> star1, star2, star3;
    ln::Ref<ln::Text> tileTxt, line1Txt, line2Txt, line3Txt, goldTxt;
    ln::Ref<ln::Button> RestartBtn, BackToLobbyBtn;

    // ---- pause ----
    ln::Ref<ln::GameObject> SettingUI;
    ln::Ref<ln::Button> OpenSettingBtn, CloseSettingBtn, ResumeBtn, BackTolobbyBtn;

    ln::Ref<StateManager> stateManager;
    float amountTimePlaying = 0.0f;  // seconds of game time since the arena started

    // Binds the buttons, fills the overlays, takes the lengths from GlobalVariable2, full speed.
    void Start() override;
    // The play clock, the cool-downs and the busy time.
    void Update() override;

    // ---- button handlers ----
    void PlayerAttackEventClick();
    void PlayerJumEventClick();
    void PlayerDashEventClick();
    void PlayerSkill1EventClick();
    void PlayerSkill2EventClick();
    void PlayerSkill3EventClick();
    void PlayerSkill4EventClick();
    void PlayerItem1EventClick();
    void PlayerItem2EventClick();

    // The result: the game stands, the board shows won or lost, then the missions and the gold.
    // The first result of a run is the one shown: a later call changes nothing.
    void FinishGame(bool isDie);
    void ShowMission();
    // Adds bonus + 50 per wave cleared to the wallet and shows it.
    void FinishAddGold(int bonus);
    void ResetGame();
    void BackToLobby();
    void TurnOnSettingUI();
    void TurnOffSettingUI();
    void SetTimeFinishUseSkill(float seconds) { timeFinishUseSkill = seconds; }
    // Whole minutes of a time in seconds.
    static int CaculateAmountMinutes(float seconds);

    // The result board has been shown.
    bool resultShown() const { return resultShown_; }
    // Stars lit and the reward of the last result (for its display and tests).
    int missionsAchieved() const { return missions_; }
    int goldReward() const { return reward_; }

private:
    struct CoolDown {
        ln::Ref<ln::Image>* overlay;
        ln::Ref<ln::Text>* text;
        float* length;
        bool* running;
    };
    enum Slot { kJump, kDash, kSkill1, kSkill2, kSkill3, kSkill4 };

    std::array<CoolDown, 6> CoolDowns();
    void PlayPress(const ln::Ref<ln::Image>& fx);
    // Press of a cool-down button: the burst, then (unless busy blocks it) the event with the
    // running flag, and the cool-down starts if it was not running.
    void PressCoolDown(Slot slot, ln::UIEvent<bool>& event, const ln::Ref<ln::Image>& fx, bool blockedWhileBusy);
    static void Show(const ln::Ref<ln::GameObject>& panel, bool on);

    bool resultShown_ = false;
    int missions_ = 0;
    int reward_ = 0;
};

}  // namespace game
