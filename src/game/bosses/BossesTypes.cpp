// The component types of the boss areas, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/bosses/CheckPointBoss.h"
#include "game/bosses/TriggerActive.h"

namespace game {

void RegisterBossesTypes() {
    // The boss area's checkpoint and the trigger that wakes a boss and its gate.
    ln::Types::Register<CheckPointBoss>();
    ln::Types::Register<TriggerActive>();
}

}  // namespace game
