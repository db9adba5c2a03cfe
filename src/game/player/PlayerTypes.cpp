// The component types of the ninja and its visual aids, registered by name.
#include "engine/core/Type.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/CharacterTrail.h"
#include "game/player/NinjaInputBridge.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/NinjaSkin.h"
#include "game/player/PlayerDash.h"
#include "game/player/SkeletonPlayerScript.h"
#include "game/player/SkillValueTxt.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/Touch_BTN_Jump.h"
#include "game/player/TransFormer.h"
#include "game/player/XacChetChay.h"

namespace game {

void RegisterPlayerTypes() {
    // The ninja: controller, platform root, corpse, dash relay, input.
    ln::Types::Register<NinjaMovementScript>();
    ln::Types::Register<NinjaPlatformRoot>();
    ln::Types::Register<XacChetChay>();
    ln::Types::Register<PlayerDash>();
    ln::Types::Register<NinjaInputBridge>();
    ln::Types::Register<CameraTouchControl>();
    ln::Types::Register<Touch_BTN_Jump>();
    ln::Types::Register<Touch_BTN_Arrows>();
    // Skins and visual aids.
    ln::Types::Register<NinjaSkin>();
    ln::Types::Register<SkeletonPlayerScript>();
    ln::Types::Register<TransFormer>();
    ln::Types::Register<CharacterTrail>();
    ln::Types::Register<SkillValueTxt>();
}

}  // namespace game
