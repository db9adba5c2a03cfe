// The component types of the ninja and its visual aids, registered by name.
#include "engine/core/Type.h"
#include "game/player/CharacterTrail.h"
#include "game/player/DuocAnimation.h"
#include "game/player/HPFly.h"
#include "game/player/NinjaSkin.h"
#include "game/player/RefectTouchScreen.h"
#include "game/player/SkeletonPlayerScript.h"
#include "game/player/SkillValueTxt.h"
#include "game/player/TransFormer.h"

namespace game {

void RegisterPlayerTypes() {
    // Skins and visual aids.
    ln::Types::Register<NinjaSkin>();
    ln::Types::Register<SkeletonPlayerScript>();
    ln::Types::Register<TransFormer>();
    ln::Types::Register<CharacterTrail>();
    ln::Types::Register<SkillValueTxt>();
    ln::Types::Register<DuocAnimation>();
    ln::Types::Register<HPFly>();
    ln::Types::Register<RefectTouchScreen>();
}

}  // namespace game
