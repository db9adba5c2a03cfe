// An upgrade tree of the upgrade screen: a chain of seven nodes bought in order with coins and
// diamonds. The number bought is the tree's stored level (0..7), which the level run turns into
// skill values from its next start on. A tap on a node shows its prices and what it gives; the
// upgrade button buys it when it is the next node and both prices are met (a price of 0 is always
// met), and refuses otherwise.
//
// The four trees (StarTreeDash, StarTreeFi, StarTreeHP, StarTreeTrans) differ in their level key,
// their node texts and, for the dash tree, a badge shown from level 6 on; each states only that.
// Set-up: `v` and `br` hold one marker and one node image per node (node 1 first); `brLines`
// holds the connectors by the number of the node they lead into (entries 2..6 are lit with their
// node; entry 1 is only darkened); `coinPrice` / `dmPrice` entry k is the price of node k + 1.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shop/ShopEnums.h"

namespace ln {
class Image;
class Text;
}  // namespace ln

namespace game {

class TweenChangeValue;
class mainlv;

class StarTree : public ln::Behaviour {
    LN_TYPE(StarTree, ln::Behaviour)

public:
    static constexpr int kNodes = 7;

    int level = 0;  // nodes bought (registered under the tree's own name: dashLevel, fiLevel, ...)
    std::vector<ln::Ref<ln::GameObject>> v;  // selection markers, node 1 first
    std::vector<ln::Ref<ln::Image>> br;      // node images, lit when bought
    std::vector<ln::Ref<ln::Image>> brLines;  // connectors, by the node they lead into
    std::vector<int> coinPrice;              // entry k: coins for node k + 1
    std::vector<int> dmPrice;                // entry k: diamonds for node k + 1
    ln::Color Sang{1.0f, 0.82f, 0.25f, 1.0f};      // upgrade button text: affordable
    ln::Color Toi{0.55f, 0.55f, 0.58f, 1.0f};      // not the next node
    ln::Color KoDuCoin{0.85f, 0.15f, 0.22f, 1.0f};  // not enough money
    ln::Color brOn{1, 1, 1, 1};                    // a bought node or connector
    ln::Color brOff{0.32f, 0.30f, 0.36f, 1.0f};    // one still to buy
    ln::Ref<ln::Text> coinPriceText;
    ln::Ref<ln::Text> dmPriceText;
    ln::Ref<ln::Text> infoText;
    ln::Ref<ln::Text> upgrageText;
    ln::Ref<ln::Text> levelText;  // "level / 7" (optional)
    ln::Ref<TweenChangeValue> coinText;
    ln::Ref<TweenChangeValue> dmText;
    int coin = 0;
    int dm = 0;
    ln::Ref<mainlv> main;  // the lobby, for its clicks
    StarTreeUp up = StarTreeUp::upRoi;
    int selected = 0;      // the node shown
    ln::Ref<StarTree> starTreeDash;  // the other trees (refreshed after a purchase)
    ln::Ref<StarTree> starTreeFi;
    ln::Ref<StarTree> starTreeHP;
    ln::Ref<StarTree> starTreeTrans;

    // Shown: the wallet and the level (created with 0 when missing), the nodes lit, and the next
    // node (node 7 from level 6 on) selected.
    void OnEnable() override;

    // A tap on node 1..7.
    void Sellect(int node);
    // The upgrade button.
    void UpgrageIt();
    // Prices and text of node 1..7 (anything else shows nothing).
    void ShowInfo(int node);
    // Lights the bought nodes and their connectors, darkens the rest (the level re-read).
    void BrightUp();
    void DesellectAll();
    // Re-reads "Coin" and "DM" into the working copies.
    void UpdateResource();

    // The tree's store key ("DashLevel", ...).
    virtual const char* LevelKey() const { return ""; }
    // Node 1..7's description (rich text).
    virtual const char* NodeText(int node) const { (void)node; return ""; }
    // The coins and diamonds node 1..7 costs (0 outside the set-up).
    int CoinPrice(int node) const;
    int DmPrice(int node) const;

protected:
    // After the level was shown or changed (the dash tree's badge).
    virtual void OnLevelShown() {}

private:
    void SelectNext();
    void ShowLevel();
};

}  // namespace game
