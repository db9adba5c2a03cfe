// The component types of the level objects, registered by name: one block per room of traps/
// (hazards, breakables, pickups, gates and checkpoints, platforms, scenery movers).
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/traps/breakables/LuuDan.h"
#include "game/traps/gates/Checkpoint.h"
#include "game/traps/gates/ConPortal.h"
#include "game/traps/gates/CongChao.h"
#include "game/traps/gates/Finish.h"
#include "game/traps/gates/GateCollider.h"
#include "game/traps/hazards/KillZone.h"
#include "game/traps/pickups/Bonus.h"
#include "game/traps/pickups/CucMau.h"
#include "game/traps/pickups/HPFly.h"
#include "game/traps/pickups/HPFlyDrogon.h"
#include "game/traps/pickups/NinjaCollectible.h"
#include "game/traps/pickups/RideOnPlayer.h"
#include "game/traps/platforms/CarryAlong.h"
#include "game/traps/platforms/MovingPlatform.h"
#include "game/traps/scenery/AutoRotator.h"
#include "game/traps/scenery/AutoUpDown.h"
#include "game/traps/scenery/BillBoard.h"
#include "game/traps/scenery/DuocAnimation.h"
#include "game/traps/scenery/Parallaxing.h"
#include "game/traps/scenery/RefectTouchScreen.h"
#include "game/traps/scenery/RotanteZ.h"
#include "game/traps/scenery/RotateObject.h"
#include "game/traps/scenery/Tiling.h"
#include "game/traps/scenery/WeatherLoop.h"

namespace game {

void RegisterTrapsTypes() {
    // Hazards.
    ln::Types::Register<KillZone>();
    // Breakables and explosives.
    ln::Types::Register<LuuDan>();
    // Pickups.
    ln::Types::Register<Bonus>();
    ln::Types::Register<RideOnPlayer>();
    ln::Types::Register<NinjaCollectible>();
    ln::Types::Register<CucMau>();
    ln::Types::Register<HPFlyDrogon>();
    ln::Types::Register<HPFly>();
    // Checkpoints, the finish and the gates.
    ln::Types::Register<Checkpoint>();
    ln::Types::Register<Finish>();
    ln::Types::Register<CongChao>();
    ln::Types::Register<ConPortal>();
    ln::Types::Register<GateCollider>();
    // Platforms.
    ln::Types::Register<MovingPlatform>();
    ln::Types::Register<CarryAlong>();
    // Scenery movers and level props.
    ln::Types::Register<AutoRotator>();
    ln::Types::Register<AutoUpDown>();
    ln::Types::Register<RotanteZ>();
    ln::Types::Register<RotateObject>();
    ln::Types::Register<BillBoard>();
    ln::Types::Register<WeatherLoop>();
    ln::Types::Register<Parallaxing>();
    ln::Types::Register<Tiling>();
    ln::Types::Register<DuocAnimation>();
    ln::Types::Register<RefectTouchScreen>();
}

}  // namespace game
