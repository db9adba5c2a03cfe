/*
 * Switches the shop's tabs and keeps its wallet display. Each tab click goes through ShowTab,
 * which plays the click, moves the selection and then shows the tab's content. Moving the
 * selection first hides every highlight and every content, so one tab replaces another. `coin` and
 * `dm` are working copies, loaded by GetCoin on enable and replaced by SetCoin and SetDiamond.
 */
#include "game/shop/ShopCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/CommonFunctions.h"
#include "game/core/TweenChangeValue.h"
#include "game/lobby/mainlv.h"
#include "game/shop/ShopBooster.h"
#include "game/shop/ShopWallet.h"

namespace game {

LN_DEFINE_TYPE(ShopCanvas)

void ShopCanvas::Describe(ln::TypeBuilder<ShopCanvas>& t) {
    t.Field("weaponBtn", &ShopCanvas::weaponBtn)
        .Field("weaponPopup", &ShopCanvas::weaponPopup)
        .Field("divineItemBtn", &ShopCanvas::divineItemBtn)
        .Field("divineItemPopup", &ShopCanvas::divineItemPopup)
        .Field("boosterBtn", &ShopCanvas::boosterBtn)
        .Field("shopBooster", &ShopCanvas::shopBooster)
        .Field("tabButton", &ShopCanvas::tabButton)
        .Field("popupContain", &ShopCanvas::popupContain)
        .Field("closeBtn", &ShopCanvas::closeBtn)
        .Field("btnSelected", &ShopCanvas::btnSelected)
        .Field("coinText", &ShopCanvas::coinText)
        .Field("dmText", &ShopCanvas::dmText)
        .Field("coin", &ShopCanvas::coin)
        .Field("dm", &ShopCanvas::dm)
        .Field("mainLobby", &ShopCanvas::mainLobby);
    t.Message("GetCoin", &ShopCanvas::GetCoin)
        .Message("SetCoin", &ShopCanvas::SetCoin)
        .Message("SetDiamond", &ShopCanvas::SetDiamond)
        .Message("OnClickWeaponBtn", &ShopCanvas::OnClickWeaponBtn)
        .Message("OnClickDivineItemBtn", &ShopCanvas::OnClickDivineItemBtn)
        .Message("OnClickBoosterBtn", &ShopCanvas::OnClickBoosterBtn)
        .Message("OnClickCloseBtn", &ShopCanvas::OnClickCloseBtn)
        .Message("ScaleUpDownMoney", &ShopCanvas::ScaleUpDownMoney)
        .Message("DeSelectAll", &ShopCanvas::DeSelectAll)
        .Message("InactivePopup", &ShopCanvas::InactivePopup)
        .Message("AudioClick", &ShopCanvas::AudioClick);
}

namespace {
template <class F>
void Bind(const ln::Ref<ln::Button>& button, F handler) {
    if (ln::Button* b = button.get()) b->onClick.AddListener(handler);
}
}  // namespace

void ShopCanvas::Awake() {
    Bind(weaponBtn, [this] { OnClickWeaponBtn(); });
    Bind(divineItemBtn, [this] { OnClickDivineItemBtn(); });
    Bind(boosterBtn, [this] { OnClickBoosterBtn(); });
    Bind(closeBtn, [this] { OnClickCloseBtn(); });
    // Clears any highlight or content the scene left active, so the weapon tab opened by OnEnable
    // starts from a blank panel.
    DeSelectAll();
    if (ln::GameObject* lobby = ln::GameObject::FindWithTag("MainCanvas")) mainLobby = lobby->GetComponent<mainlv>();
}

// `btnSelected` outlives a close. If the weapon tab was the last one open, SetBtnSelected returns
// early here and its content is simply still active; if another was, this switches back to the
// weapon tab.
void ShopCanvas::OnEnable() {
    GetCoin();
    OnClickWeaponBtn();
}

void ShopCanvas::OnDisable() {
    if (mainlv* lobby = mainLobby.get()) lobby->GetCoin();
}

void ShopCanvas::GetCoin() {
    ShopWallet::Load(coin, dm);
    ShopWallet::ShowAtOnce(coinText.get(), coin, dmText.get(), dm);
}

// v is the new balance, not a difference: spending 30 out of 100 coins means passing 70.
void ShopCanvas::SetCoin(int v) {
    coin = v;
    ShopWallet::Store("Coin", v, coinText.get());
}

void ShopCanvas::SetDiamond(int v) {
    dm = v;
    ShopWallet::Store("DM", v, dmText.get());
}

void ShopCanvas::ShowTab(ln::Button* button, ln::GameObject* content) {
    AudioClick();
    SetBtnSelected(button);
    // Must come after SetBtnSelected, which hides every tab content on its way; shown earlier, the
    // new content would be hidden again. With no content given, the highlight still moves and the
    // panel stays empty.
    if (content) content->SetActive(true);
}

void ShopCanvas::OnClickWeaponBtn() { ShowTab(weaponBtn.get(), weaponPopup.get()); }

void ShopCanvas::OnClickDivineItemBtn() { ShowTab(divineItemBtn.get(), divineItemPopup.get()); }

// The booster gets its link to this canvas before it is shown, because it plays its clicks and
// stores its charge through that link. Its own game object serves as the tab content.
void ShopCanvas::OnClickBoosterBtn() {
    ShopBooster* booster = shopBooster.get();
    if (booster) booster->SetShopCanvas(this);
    ShowTab(boosterBtn.get(), booster ? &booster->gameObject() : nullptr);
}

void ShopCanvas::OnClickCloseBtn() {
    AudioClick();
    // Deactivating the object leads to OnDisable, and that is where the lobby is told to reload
    // its wallet.
    gameObject().SetActive(false);
}

void ShopCanvas::ScaleUpDownMoney() {
    if (TweenChangeValue* c = coinText.get()) CommonFunctions::ScaleUpDown(c->transform());
}

void ShopCanvas::SetBtnSelected(ln::Button* b) {
    // A null button leaves the current selection as it is. A repeat click on the selected tab
    // stops here, so it does not pulse again.
    if (!b || ButtonSelected(b)) return;
    btnSelected = b;
    DeSelectAll();
    // Lit only after DeSelectAll, which has just switched off the first child of every tab, this
    // one included.
    if (b->transform().childCount() > 0) b->transform().GetChild(0)->gameObject().SetActive(true);
    CommonFunctions::ScaleUpDown(b->transform());
}

bool ShopCanvas::ButtonSelected(ln::Button* b) const { return b && btnSelected.get() == b; }

// Changes only what is drawn: `btnSelected` keeps its value. Tabs without children are passed
// over, since they have no highlight to hide.
void ShopCanvas::DeSelectAll() {
    if (ln::GameObject* tabs = tabButton.get())
        for (ln::Transform* tab : tabs->transform().children())
            if (tab->childCount() > 0) tab->GetChild(0)->gameObject().SetActive(false);
    InactivePopup();
}

void ShopCanvas::InactivePopup() {
    if (ln::GameObject* contents = popupContain.get())
        for (ln::Transform* content : contents->transform().children()) content->gameObject().SetActive(false);
}

void ShopCanvas::AudioClick() {
    if (mainlv* lobby = mainLobby.get()) lobby->ClickLevelSellect();
}

}  // namespace game
