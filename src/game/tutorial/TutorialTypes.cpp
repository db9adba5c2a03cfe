// The component types of the guides, registered by name: so far the shop's preview stage.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/tutorial/FiTieuShopGuide.h"
#include "game/tutorial/HeroPreview.h"
#include "game/tutorial/ShopStageWindow.h"
#include "game/tutorial/WeaponShopGuide.h"

namespace game {

void RegisterTutorialTypes() {
    // The shop's preview stage: the yard, its shurikens, the heroes on show and the window the
    // shop screens show a stage through.
    ln::Types::Register<WeaponShopGuide>();
    ln::Types::Register<FiTieuShopGuide>();
    ln::Types::Register<HeroPreview>();
    ln::Types::Register<ShopStageWindow>();
}

}  // namespace game
