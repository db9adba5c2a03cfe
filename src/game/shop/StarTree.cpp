/*
 * Runs an upgrade tree from three working copies, the level, the coins and the diamonds, which are
 * loaded from the preference store when the screen is shown. Sellect compares them with a node's
 * prices and leaves its verdict in `up`; UpgrageIt acts on that verdict alone, so a selection has
 * to come before a purchase. A purchase changes the copies, stores them, redraws the nodes,
 * selects the next one and has the other trees re-read the wallet. The derived trees supply the
 * level key and the node texts through virtual methods.
 */
#include "game/shop/StarTree.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/TweenChangeValue.h"
#include "game/lobby/mainlv.h"
#include "game/shop/ShopWallet.h"

namespace game {

LN_DEFINE_TYPE(StarTree)

void StarTree::Describe(ln::TypeBuilder<StarTree>& t) {
    t.Field("v", &StarTree::v)
        .Field("br", &StarTree::br)
        .Field("brLines", &StarTree::brLines)
        .Field("coinPrice", &StarTree::coinPrice)
        .Field("dmPrice", &StarTree::dmPrice)
        .Field("Sang", &StarTree::Sang)
        .Field("Toi", &StarTree::Toi)
        .Field("KoDuCoin", &StarTree::KoDuCoin)
        .Field("brOn", &StarTree::brOn)
        .Field("brOff", &StarTree::brOff)
        .Field("coinPriceText", &StarTree::coinPriceText)
        .Field("dmPriceText", &StarTree::dmPriceText)
        .Field("infoText", &StarTree::infoText)
        .Field("upgrageText", &StarTree::upgrageText)
        .Field("levelText", &StarTree::levelText)
        .Field("coinText", &StarTree::coinText)
        .Field("dmText", &StarTree::dmText)
        .Field("coin", &StarTree::coin)
        .Field("dm", &StarTree::dm)
        .Field("main", &StarTree::main)
        .Field("up", &StarTree::up)
        .Field("selected", &StarTree::selected);
    t.Message("Sellect", &StarTree::Sellect)
        .Message("UpgrageIt", &StarTree::UpgrageIt)
        .Message("ShowInfo", &StarTree::ShowInfo)
        .Message("BrightUp", &StarTree::BrightUp)
        .Message("DesellectAll", &StarTree::DesellectAll)
        .Message("UpdateResource", &StarTree::UpdateResource);
}

namespace {
template <class T>
T* At(const std::vector<ln::Ref<T>>& list, int index) {
    // An index outside the list gives null, which the callers skip, so a tree set up with fewer
    // markers or images still works.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

int PriceAt(const std::vector<int>& prices, int node) {
    // Nodes count from 1 and entries from 0: node 3 reads entry 2. A node beyond the list costs 0,
    // so a short dmPrice makes the later nodes cost coins only.
    if (node < 1 || node > static_cast<int>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(node - 1)];
}

void Tint(ln::Image* image, ln::Color c) {
    if (image) image->color = c;
}

void SetText(const ln::Ref<ln::Text>& text, const std::string& words) {
    if (ln::Text* t = text.get()) t->text = words;
}
}  // namespace

int StarTree::CoinPrice(int node) const { return PriceAt(coinPrice, node); }
int StarTree::DmPrice(int node) const { return PriceAt(dmPrice, node); }

void StarTree::OnEnable() {
    // 1. The wallet and the level.
    ShopWallet::Load(coin, dm);
    ShopWallet::CreateIntIfMissing(LevelKey(), 0);
    level = ln::Prefs::GetInt(LevelKey());
    // The numbers appear without counting here; only a purchase makes them count to the new value.
    ShopWallet::ShowAtOnce(coinText.get(), coin, dmText.get(), dm);
    // 2, 3. The nodes, and the next one selected.
    BrightUp();
    DesellectAll();
    // Comes last because the selection judges the next node by the wallet and level loaded above.
    SelectNext();
}

void StarTree::SelectNext() {
    // Level 3 selects node 4; levels 6 and 7 both select node 7, the last one. At level 7 that
    // node is no longer level + 1, so Sellect marks it as not for sale.
    Sellect(level >= kNodes - 1 ? kNodes : level + 1);
    ShowLevel();
    OnLevelShown();
}

void StarTree::ShowLevel() {
    SetText(levelText, std::to_string(level) + " / " + std::to_string(kNodes));
}

void StarTree::BrightUp() {
    // Read again from the store, so a caller that has changed the level must save it first or the
    // change is lost here.
    level = ln::Prefs::GetInt(LevelKey());
    for (int i = 1; i <= kNodes; ++i) {
        if (i <= level) {
            Tint(At(br, i - 1), brOn);
            // Node images are indexed from 0 but connectors by node number. At level 3, nodes 1 to
            // 3 and connectors 2 and 3 are lit, while nodes 4 to 7 and connectors 4 to 6 are dark.
            if (i >= 2 && i <= 6) Tint(At(brLines, i), brOn);
        } else {
            Tint(At(br, i - 1), brOff);
            if (i <= 6) Tint(At(brLines, i), brOff);
        }
    }
}

void StarTree::DesellectAll() {
    for (const auto& marker : v)
        if (ln::GameObject* m = marker.get()) m->SetActive(false);
}

void StarTree::Sellect(int node) {
    // 1. Its marker.
    DesellectAll();
    if (ln::GameObject* m = At(v, node - 1)) m->SetActive(true);
    selected = node;
    // 2, 3. Whether the upgrade button can buy it.
    ln::Color colour = Toi;
    // Starts as refused; only the node right after the bought ones can change that. At level 2
    // this is node 3: if it costs 400 coins and 0 diamonds, 500 coins give okUpDc and 300 give
    // thieuTien.
    up = StarTreeUp::upRoi;
    if (node == level + 1) {
        if (coin >= CoinPrice(node) && dm >= DmPrice(node)) {
            colour = Sang;
            up = StarTreeUp::okUpDc;
        } else {
            colour = KoDuCoin;
            up = StarTreeUp::thieuTien;
        }
    }
    if (ln::Text* t = upgrageText.get()) t->color = colour;
    // 4. What it costs and gives.
    ShowInfo(node);
}

void StarTree::ShowInfo(int node) {
    // Any other node leaves the texts of the last valid one in place.
    if (node < 1 || node > kNodes) return;
    SetText(coinPriceText, ln::FormatN0(CoinPrice(node)));
    SetText(dmPriceText, ln::FormatN0(DmPrice(node)));
    SetText(infoText, NodeText(node));
}

void StarTree::UpgrageIt() {
    mainlv* lobby = main.get();
    if (up != StarTreeUp::okUpDc) {
        if (lobby) lobby->ClickLevelSellectFalse();
        return;
    }
    if (lobby) lobby->ClickBuy();
    // okUpDc is given only to node level + 1, so this is the node whose prices were checked.
    const int node = level + 1;
    coin -= CoinPrice(node);
    dm -= DmPrice(node);
    level = node;
    // The wallet and the level are saved together.
    ln::Prefs::SetInt("Coin", coin);
    ln::Prefs::SetInt("DM", dm);
    ln::Prefs::SetInt(LevelKey(), level);
    ln::Prefs::Save();
    // Must follow the save, since BrightUp takes the level from the store; SelectNext then moves
    // on from that level.
    BrightUp();
    SelectNext();
    if (TweenChangeValue* c = coinText.get()) c->TweenValueChange(coin);
    if (TweenChangeValue* d = dmText.get()) d->TweenValueChange(dm);
    // Each tree subtracts prices from its own copies and writes the result back, so a tree with an
    // old balance would undo this payment at its next purchase. Trees that are not set are
    // skipped.
    for (const ln::Ref<StarTree>* other : {&starTreeDash, &starTreeFi, &starTreeHP, &starTreeTrans})
        if (StarTree* tree = other->get(); tree && tree != this) tree->UpdateResource();
}

void StarTree::UpdateResource() {
    coin = ln::Prefs::GetInt("Coin");
    dm = ln::Prefs::GetInt("DM");
}

}  // namespace game
