/*
 * Keeps one hero card in step with the stored choice of hero and passes taps on to the hero shop.
 * The card holds no copy of what is equipped: IsEquipped asks GetHeroUsed, which reads the store
 * each time. OnEnable and RefreshSkinHero both clear the card with Reset first and then show the
 * marks again if its hero is the equipped one.
 */
#include "game/shop/ItemHeroScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonFunctions.h"
#include "game/core/GlobalVariable.h"
#include "game/shop/ShopHeroScript.h"

namespace game {

LN_DEFINE_TYPE(ItemHeroScript)

void ItemHeroScript::Describe(ln::TypeBuilder<ItemHeroScript>& t) {
    t.Field("itemName", &ItemHeroScript::itemName)
        .Field("price", &ItemHeroScript::price)
        .Field("imgSelect", &ItemHeroScript::imgSelect)
        .Field("imgUsed", &ItemHeroScript::imgUsed)
        .Field("heroPreview", &ItemHeroScript::heroPreview)
        .Field("ease", &ItemHeroScript::ease)
        .Field("shopHero", &ItemHeroScript::shopHero);
    t.Message("OnSelectItem", &ItemHeroScript::OnSelectItem)
        .Message("Select", &ItemHeroScript::Select)
        .Message("UnSelect", &ItemHeroScript::UnSelect)
        .Message("Reset", &ItemHeroScript::Reset)
        .Message("RefreshSkinHero", &ItemHeroScript::RefreshSkinHero)
        .Message("TweenUseSkinHero", &ItemHeroScript::TweenUseSkinHero)
        .Message("ActiveItemSelect", &ItemHeroScript::ActiveItemSelect);
}

namespace {
void Show(const ln::Ref<ln::GameObject>& go, bool on) {
    if (ln::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

SkinHero ItemHeroScript::GetHeroUsed() {
    // The key's presence is tested, not its value, because 0 is itself a valid choice. Neither
    // write is flushed here.
    if (!ln::Prefs::HasKey(GlobalVariable::SkinHeroUsed)) {
        ln::Prefs::SetInt(GlobalVariable::SkinHeroUsed, 0);
        ln::Prefs::SetInt("LEO", 1);
    }
    return SkinHeroFromInt(ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed));
}

bool ItemHeroScript::IsPurchasedHero(const std::string& hero) { return ln::Prefs::GetInt(hero) != 0; }

void ItemHeroScript::OnEnable() {
    Reset();
    // Shown directly rather than through OnSelectItem, so opening the screen neither selects the
    // card in the shop nor pulses it.
    if (IsEquipped()) {
        Show(imgSelect, true);
        Show(heroPreview, true);
        Show(imgUsed, true);
    }
}

void ItemHeroScript::Start() {
    if (ShopHeroScript* shop = shopHero.get()) shop->AddItem(this);
}

void ItemHeroScript::OnSelectItem() {
    if (ShopHeroScript* shop = shopHero.get()) shop->SelectItem(this);
    CommonFunctions::ScaleUpDown(transform());
    // Comes after SelectItem, so this card ends up highlighted whatever the shop did to the cards.
    ActiveItemSelect(true);
}

void ItemHeroScript::ActiveItemSelect(bool on) {
    Show(imgSelect, on);
    Show(heroPreview, on);
}

void ItemHeroScript::UnSelect() { ActiveItemSelect(false); }

void ItemHeroScript::Reset() {
    ActiveItemSelect(false);
    Show(imgUsed, false);
}

void ItemHeroScript::RefreshSkinHero() {
    Reset();
    if (!IsEquipped()) return;
    OnSelectItem();
    TweenUseSkinHero();
}

void ItemHeroScript::TweenUseSkinHero() {
    ln::GameObject* mark = imgUsed.get();
    if (!mark) return;
    mark->SetActive(true);
    // Starting from zero lets the pop play in full even when the mark was already at full size.
    mark->transform().SetLocalScale({0, 0, 1});
    ln::Tweens::Scale(mark->transform(), 1.0f, 0.5f).SetEase(ease);
}

void ItemHeroScript::CheckEnableItem() {
    // A card that is not the selected one does nothing, so it cannot replace the selected card's
    // state.
    if (ShopHeroScript* shop = shopHero.get(); shop && shop->itemSelected.get() == this) shop->CheckStateHero(this);
}

}  // namespace game
