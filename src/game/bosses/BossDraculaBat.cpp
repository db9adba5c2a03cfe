/*
 * Flies a homing bat: Start finds the ninja, Update ages the bat and steers it, and a touch stops
 * it and poisons him. The touch does not remove it; age_ runs on, so it hangs where it struck
 * until timeDestroy and bursts there.
 */
#include "game/bosses/BossDraculaBat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Prefabs.h"
#include "engine/physics/Collider2D.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(BossDraculaBat)

void BossDraculaBat::Describe(ln::TypeBuilder<BossDraculaBat>& t) {
    t.Field("speed", &BossDraculaBat::speed)
        .Field("timeDestroy", &BossDraculaBat::timeDestroy)
        .Field("finishFX", &BossDraculaBat::finishFX)
        .Field("PlayerScript", &BossDraculaBat::PlayerScript);
}

void BossDraculaBat::Start() {
    if (ln::GameObject* tagged = ln::GameObject::FindWithTag("Player"))
        PlayerScript = tagged->GetComponentInParent<NinjaMovementScript>();
}

void BossDraculaBat::Update() {
    const float dt = ln::Time::deltaTime();
    age_ += dt;
    const ln::Vec3 p = transform().position();
    // Tested before the ninja is looked up, so a bat without a target still expires.
    if (age_ >= timeDestroy) {
        // Gone where it is, with its burst.
        if (!finishFX.empty()) ln::Prefabs::Instantiate(finishFX, p, 0.0f);
        ln::Destroy(&gameObject());
        return;
    }
    const NinjaMovementScript* ninja = PlayerScript.get();
    if (!ninja) return;
    const ln::Vec3 at = ninja->transform().position();
    const ln::Vec3 goal{at.x, at.y, p.z};
    // At speed 10 a 0.02 s frame moves it 0.2 units, and MoveTowards stops at the goal rather than
    // passing it.
    if (ln::Vec3::Distance(p, goal) > kArrival) transform().SetPosition(ln::Vec3::MoveTowards(p, goal, speed * dt));
}

void BossDraculaBat::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    // Returns before speed is touched, so a bat he dashes through keeps chasing.
    if (ninja && ninja->dashing) return;
    speed = 0.0f;
    if (ninja) ninja->NinjaBiMuoiDot();
}

}  // namespace game
