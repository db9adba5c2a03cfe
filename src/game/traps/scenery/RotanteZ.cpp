#include "game/traps/scenery/RotanteZ.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(RotanteZ)

void RotanteZ::Describe(ln::TypeBuilder<RotanteZ>& t) { t.Field("speed", &RotanteZ::speed); }

// In the plane the forward axis is the world's z: a turn of the local rotation.
void RotanteZ::Update() { transform().Rotate(speed * ln::Time::deltaTime()); }

}  // namespace game
