// The component types of the challenge wave mode, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/challenge/GenericObject.h"
#include "game/challenge/ObjectPooler.h"

namespace game {

void RegisterChallengeTypes() {
    // The tagged object pool and the pooled object that returns itself.
    ln::Types::Register<MyPooler::ObjectPooler>();
    ln::Types::Register<GenericObject>();
}

}  // namespace game
