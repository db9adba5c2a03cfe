// The component types of the shop screens, the item shops, the upgrade trees, the boosters and
// the life counter, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/shop/ConfirmPurchasePopupScript.h"
#include "game/shop/ItemFiTieu.h"
#include "game/shop/ItemHeroScript.h"
#include "game/shop/ItemScript.h"
#include "game/shop/ItemShop.h"
#include "game/shop/ShopBackdrop.h"
#include "game/shop/LivesManager.h"
#include "game/shop/ScreenFit.h"
#include "game/shop/ShopBooster.h"
#include "game/shop/ShopCanvas.h"
#include "game/shop/ShopDivineItemScript.h"
#include "game/shop/ShopFiTieu.h"
#include "game/shop/ShopHeroScript.h"
#include "game/shop/ShopItem.h"
#include "game/shop/SkinHeroUISelect.h"
#include "game/shop/StarTree.h"
#include "game/shop/StarTreeDash.h"
#include "game/shop/StarTreeFi.h"
#include "game/shop/StarTreeHP.h"
#include "game/shop/StarTreeTrans.h"

namespace game {

void RegisterShopTypes() {
    // The shop screen, its backdrop, its pop-up and its tabs (ItemShop and ShopItem name the families; only
    // their members are placed).
    ln::Types::Register<ShopCanvas>();
    ln::Types::Register<ShopBackdrop>();
    ln::Types::Register<ScreenFit>();
    ln::Types::Register<ConfirmPurchasePopupScript>();
    ln::Types::Register<ItemShop>();
    ln::Types::Register<ShopItem>();
    ln::Types::Register<ShopFiTieu>();
    ln::Types::Register<ItemFiTieu>();
    ln::Types::Register<ShopDivineItemScript>();
    ln::Types::Register<ItemScript>();
    ln::Types::Register<ShopBooster>();
    // The hero screen.
    ln::Types::Register<ShopHeroScript>();
    ln::Types::Register<ItemHeroScript>();
    ln::Types::Register<SkinHeroUISelect>();
    // The upgrade screen (StarTree names the family).
    ln::Types::Register<StarTree>();
    ln::Types::Register<StarTreeDash>();
    ln::Types::Register<StarTreeFi>();
    ln::Types::Register<StarTreeHP>();
    ln::Types::Register<StarTreeTrans>();
    // The lobby's life counter.
    ln::Types::Register<LivesManager>();
}

}  // namespace game
