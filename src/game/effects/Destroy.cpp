/*
 * Schedules the object's destruction from Start, which reads `lifetime` once; later changes have
 * no effect.
 */
#include "game/effects/Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(Destroy)
void Destroy::Describe(ln::TypeBuilder<Destroy>& t) { t.Field("lifetime", &Destroy::lifetime); }

void Destroy::Start() { ln::Destroy(&gameObject(), lifetime); }

}  // namespace game
