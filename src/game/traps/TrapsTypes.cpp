// The component types of the level objects, registered by name: one block per room of traps/
// (hazards, breakables, pickups, gates and checkpoints, platforms, scenery movers).
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/traps/breakables/Boom.h"
#include "game/traps/breakables/CaiLo.h"
#include "game/traps/breakables/HamMo.h"
#include "game/traps/breakables/LuuDan.h"
#include "game/traps/breakables/ThungGo.h"
#include "game/traps/gates/Checkpoint.h"
#include "game/traps/gates/ConPortal.h"
#include "game/traps/gates/CongChao.h"
#include "game/traps/gates/Finish.h"
#include "game/traps/gates/GateCollider.h"
#include "game/traps/hazards/KillZone.h"
#include "game/traps/hazards/BangRoi.h"
#include "game/traps/hazards/CotPhunDoc.h"
#include "game/traps/hazards/CotPhunDocSole.h"
#include "game/traps/hazards/IceEffMoveScript.h"
#include "game/traps/hazards/Trap1.h"
#include "game/traps/hazards/Trap2.h"
#include "game/traps/hazards/Trap2Childrent.h"
#include "game/traps/hazards/Trap3.h"
#include "game/traps/hazards/Trap6.h"
#include "game/traps/hazards/Trap7.h"
#include "game/traps/hazards/TrapBayGau.h"
#include "game/traps/hazards/TrapLong.h"
#include "game/traps/hazards/TrapLongCaiLong.h"
#include "game/traps/hazards/TrapLongLinh.h"
#include "game/traps/hazards/TrapMay.h"
#include "game/traps/hazards/TrapSet.h"
#include "game/traps/hazards/TrapWallDead.h"
#include "game/traps/hazards/TrapWallDeadMover.h"
#include "game/traps/hazards/TriggerBangRoi.h"
#include "game/traps/hazards/trapQuy.h"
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

// Each component header included above has one Register line here. The class itself is the
// template argument, so its header must be included for the line to compile. A new level object
// therefore needs two edits: its include and its line in the block of its folder. An include
// without the line still compiles, so the compiler does not report a forgotten registration.
void RegisterTrapsTypes() {
    // Hazards.
    ln::Types::Register<KillZone>();
    ln::Types::Register<Trap1>();
    ln::Types::Register<Trap2>();
    // Has its own line beside Trap2, since each call names a single class.
    ln::Types::Register<Trap2Childrent>();
    ln::Types::Register<Trap3>();
    ln::Types::Register<Trap6>();
    ln::Types::Register<Trap7>();
    // The class name starts with a small letter, unlike its neighbours; C++ tells the two
    // spellings apart, so it has to stay as declared.
    ln::Types::Register<trapQuy>();
    ln::Types::Register<TrapBayGau>();
    ln::Types::Register<TrapLong>();
    ln::Types::Register<TrapLongCaiLong>();
    ln::Types::Register<TrapLongLinh>();
    ln::Types::Register<TrapMay>();
    ln::Types::Register<TrapSet>();
    ln::Types::Register<CotPhunDoc>();
    ln::Types::Register<CotPhunDocSole>();
    ln::Types::Register<BangRoi>();
    // Registered apart from BangRoi: the two are separate classes with separate headers.
    ln::Types::Register<TriggerBangRoi>();
    ln::Types::Register<IceEffMoveScript>();
    ln::Types::Register<TrapWallDead>();
    // A class of its own next to TrapWallDead, so both lines are needed.
    ln::Types::Register<TrapWallDeadMover>();
    // Breakables and explosives.
    ln::Types::Register<ThungGo>();
    ln::Types::Register<CaiLo>();
    ln::Types::Register<HamMo>();
    ln::Types::Register<Boom>();
    ln::Types::Register<LuuDan>();
    // Pickups.
    ln::Types::Register<Bonus>();
    // Stands in this block because its header lies in the pickups folder.
    ln::Types::Register<RideOnPlayer>();
    ln::Types::Register<NinjaCollectible>();
    ln::Types::Register<CucMau>();
    ln::Types::Register<HPFlyDrogon>();
    // Differs from the line above only by the ending of the name; both classes are registered.
    ln::Types::Register<HPFly>();
    // Checkpoints, the finish and the gates.
    ln::Types::Register<Checkpoint>();
    ln::Types::Register<Finish>();
    ln::Types::Register<CongChao>();
    // Easily confused with CongChao above: this one is spelled Con, without a g, as in its header.
    ln::Types::Register<ConPortal>();
    ln::Types::Register<GateCollider>();
    // Platforms.
    ln::Types::Register<MovingPlatform>();
    ln::Types::Register<CarryAlong>();
    // Scenery movers and level props.
    ln::Types::Register<AutoRotator>();
    ln::Types::Register<AutoUpDown>();
    // The spelling follows the class declaration; changing it here alone would break the build.
    // RotateObject below is another class.
    ln::Types::Register<RotanteZ>();
    ln::Types::Register<RotateObject>();
    ln::Types::Register<BillBoard>();
    ln::Types::Register<WeatherLoop>();
    ln::Types::Register<Parallaxing>();
    ln::Types::Register<Tiling>();
    ln::Types::Register<DuocAnimation>();
    // Spelled as the class is declared, so a rename has to cover the header, the include and this
    // line together.
    ln::Types::Register<RefectTouchScreen>();
}

}  // namespace game
