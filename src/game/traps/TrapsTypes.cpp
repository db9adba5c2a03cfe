// The component types of the level objects (pickups, checkpoints, gates, kill zones, movers and
// scenery movers), registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/traps/AutoRotator.h"
#include "game/traps/AutoUpDown.h"
#include "game/traps/BillBoard.h"
#include "game/traps/CarryAlong.h"
#include "game/traps/Bonus.h"
#include "game/traps/CheckPointBoss.h"
#include "game/traps/Checkpoint.h"
#include "game/traps/ConPortal.h"
#include "game/traps/CongChao.h"
#include "game/traps/CucMau.h"
#include "game/traps/Finish.h"
#include "game/traps/GateCollider.h"
#include "game/traps/HPFlyDrogon.h"
#include "game/traps/KillZone.h"
#include "game/traps/MovingPlatform.h"
#include "game/traps/NinjaCollectible.h"
#include "game/traps/Parallaxing.h"
#include "game/traps/RideOnPlayer.h"
#include "game/traps/RotanteZ.h"
#include "game/traps/RotateObject.h"
#include "game/traps/Tiling.h"
#include "game/traps/TriggerActive.h"
#include "game/traps/WeatherLoop.h"

namespace game {

void RegisterTrapsTypes() {
    // Pickups.
    ln::Types::Register<Bonus>();
    ln::Types::Register<RideOnPlayer>();
    ln::Types::Register<NinjaCollectible>();
    ln::Types::Register<CucMau>();
    ln::Types::Register<HPFlyDrogon>();
    // Checkpoints, the finish and the gates.
    ln::Types::Register<Checkpoint>();
    ln::Types::Register<CheckPointBoss>();
    ln::Types::Register<Finish>();
    ln::Types::Register<CongChao>();
    ln::Types::Register<ConPortal>();
    ln::Types::Register<GateCollider>();
    // Zones and movers.
    ln::Types::Register<KillZone>();
    ln::Types::Register<TriggerActive>();
    ln::Types::Register<MovingPlatform>();
    ln::Types::Register<CarryAlong>();
    // Scenery movers.
    ln::Types::Register<AutoRotator>();
    ln::Types::Register<AutoUpDown>();
    ln::Types::Register<RotanteZ>();
    ln::Types::Register<RotateObject>();
    ln::Types::Register<BillBoard>();
    ln::Types::Register<WeatherLoop>();
    ln::Types::Register<Parallaxing>();
    ln::Types::Register<Tiling>();
}

}  // namespace game
