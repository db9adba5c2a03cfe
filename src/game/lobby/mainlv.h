// The lobby's controller, on the object tagged "MainCanvas": the wallet, the equipped hero, the
// music button, the free-diamond video and the doors to the level map, the challenge mode, the
// shop and the hero screen. The lobby scene is loaded again after every level run and every
// return from the map or the challenge mode, and its start-up repeats each time.
//
// Doors: the level map ("Select") and the challenge mode ("Challenge") are scenes, loaded behind
// the loading panel (a scene this build lacks opens the fall-back level; see OpenScene); the shop
// (`shopPanel`, the shop screen that opens on its weapon tab) and the hero screen (`heroPanel`)
// are panels of the lobby, shown in place. The shop and hero screens call GetCoin when they
// close, and charge the wallet through SetCoin and SetDiamond; the rewarded-video glue delivers
// the free diamonds through ShowComplete.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Button;
class Text;
}  // namespace ln

namespace game {

class TweenChangeValue;

class mainlv : public ln::Behaviour {
    LN_TYPE(mainlv, ln::Behaviour)

public:
    // Music label texts (rich text).
    static constexpr const char* kMusicOnLabel = "<size=16>M</size>USIC: <color=#308743><size=16>O</size>N</color>";
    static constexpr const char* kMusicOffLabel = "<size=16>M</size>USIC: <color=#308743><size=16>O</size>FF</color>";

    ln::Ref<TweenChangeValue> coinText;  // the coin counter
    ln::Ref<TweenChangeValue> dmText;    // the diamond counter
    int coin = 0;                        // working copies of "Coin" and "DM"
    int dm = 0;
    ln::Ref<ln::Text> musiconoff;        // the music label
    bool gm = false;                     // designer test flag: a rich wallet on every start
    int videosHas = 0;                   // free-diamond videos left (counted down per reward)
    std::string policyUrl;               // the privacy-policy page (set in the lobby scene)

    ln::Ref<ln::Button> settingBtn;
    ln::Ref<ln::Button> storyPlayBtn;
    ln::Ref<ln::Button> ZombieModeBtn;
    ln::Ref<ln::Button> shopBtn;
    ln::Ref<ln::Button> freeDiamondBtn;
    ln::Ref<ln::Button> heroBtn;

    ln::Ref<ln::GameObject> settingPanel;
    ln::Ref<ln::GameObject> heroPanel;
    ln::Ref<ln::GameObject> loading;
    ln::Ref<ln::GameObject> levelChoise;
    ln::Ref<ln::GameObject> RatePanel;
    ln::Ref<ln::GameObject> shopPanel;
    std::vector<ln::Ref<ln::GameObject>> listSkinHeroLobby;  // one display per hero, in SkinHero order

    void OnEnable() override;
    void Start() override;

    void Init();
    // Reloads the wallet (creating "Coin" and "DM" with 0) and shows it at once.
    void GetCoin();
    void SetCoin(int v);
    void SetDiamond(int v);
    void ShowRewardAd();
    // The free-diamond reward: 25 diamonds more, shown at once and stored.
    void ShowComplete();
    void lvLoad(const std::string& scene);
    void MusicOnOff();
    void RateOK();
    void RateNo();
    void RateLater();
    void Policy();
    void QuitGame();
    // Shows the display of the equipped hero ("SkinHeroUsed") and hides the others.
    void GetSkinHero();

    void OnClickSettingBtn();
    void OnClickStoryPlayBtn();
    void OnClickZombieModeBtn();
    void OnClickShopBtn();
    void OnClickFreeDiamondBtn();
    void OnClickHeroBtn();

    // The lobby board's clicks, for the shop screens and upgrade trees.
    void ClickLevelSellect();
    void ClickLevelSellectFalse();
    void ClickNomal();
    void ClickBuy();

private:
    void ShowMusicLabel(bool on);
};

}  // namespace game
