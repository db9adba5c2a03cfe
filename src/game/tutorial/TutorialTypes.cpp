// The component types of the guides, registered by name: the level hints, the tutorial's ending
// and the shop's preview stage.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/tutorial/ArrowGuide.h"
#include "game/tutorial/BossMini.h"
#include "game/tutorial/CongBoss.h"
#include "game/tutorial/DatTut.h"
#include "game/tutorial/FiTieuShopGuide.h"
#include "game/tutorial/Guid.h"
#include "game/tutorial/GuideTrigger.h"
#include "game/tutorial/GuideUI.h"
#include "game/tutorial/HintText.h"
#include "game/tutorial/HuongDan.h"
#include "game/tutorial/TutorialBoss.h"
#include "game/tutorial/HeroPreview.h"
#include "game/tutorial/ShopStageWindow.h"
#include "game/tutorial/WeaponShopGuide.h"

namespace game {

void RegisterTutorialTypes() {
    // The level hints: the zones that freeze the game, the bubbles that ring a thing, the one-time
    // panels and their close control, the bobbing arrow, the words for the device in use, and the
    // sinking platform of the tutorial levels.
    ln::Types::Register<GuideTrigger>();
    ln::Types::Register<GuideUI>();
    ln::Types::Register<HuongDan>();
    ln::Types::Register<Guid>();
    ln::Types::Register<ArrowGuide>();
    ln::Types::Register<HintText>();
    ln::Types::Register<DatTut>();
    // The tutorial's ending: the staged encounter, the small boss that opens the way to it, and
    // the boss arenas' gate.
    ln::Types::Register<TutorialBoss>();
    ln::Types::Register<BossMini>();
    ln::Types::Register<CongBoss>();
    // The shop's preview stage: the yard, its shurikens, the heroes on show and the window the
    // shop screens show a stage through.
    ln::Types::Register<WeaponShopGuide>();
    ln::Types::Register<FiTieuShopGuide>();
    ln::Types::Register<HeroPreview>();
    ln::Types::Register<ShopStageWindow>();
}

}  // namespace game
