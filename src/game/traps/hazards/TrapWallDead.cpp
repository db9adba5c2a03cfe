#include "game/traps/hazards/TrapWallDead.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(TrapWallDead)

void TrapWallDead::Describe(ln::TypeBuilder<TrapWallDead>& t) {
    t.Field("ninja", &TrapWallDead::ninja).Field("playerDie", &TrapWallDead::playerDie);
    t.Routine("ResetPos", &TrapWallDead::ResetPos);
}

// A level places the ninja as a whole prefab, whose controller sits on a child: a wall placed in
// Tiled may leave the reference empty and take the ninja by his tag.
void TrapWallDead::Start() {
    if (ninja) return;
    if (ln::GameObject* tagged = FindNinja()) ninja = tagged->GetComponentInParent<NinjaMovementScript>();
}

void TrapWallDead::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!IsNinja(other)) return;
    if (NinjaMovementScript* n = ninja.get()) n->NinjaDiesKillZone();
}

void TrapWallDead::Update() {
    const NinjaMovementScript* n = ninja.get();
    if (!n || playerDie) return;
    if (std::fabs(transform().position().x - n->transform().position().x) > kOutrunDistance) {
        playerDie = true;
        StartRoutine(ResetPos(kOutrunDelay));
    } else if (n->isDieing) {
        playerDie = true;
        StartRoutine(ResetPos(kDeathDelay));
    }
}

ln::Routine TrapWallDead::ResetPos(float delay) {
    co_await ln::WaitForSeconds(delay);
    if (const NinjaMovementScript* n = ninja.get()) {
        const ln::Vec3 own = transform().position();
        transform().SetPosition({n->transform().position().x - kBehind, own.y, 0.0f});
    }
    playerDie = false;
}

}  // namespace game
