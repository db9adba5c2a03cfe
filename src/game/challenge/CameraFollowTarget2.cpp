/*
 * Eases the camera's x toward a target object on each physics tick. The target is set from outside
 * or looked up once in Start, and either a missing target or isGuide holds the camera still.
 */
#include "game/challenge/CameraFollowTarget2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(CameraFollowTarget2)
void CameraFollowTarget2::Describe(ln::TypeBuilder<CameraFollowTarget2>& t) {
    t.Field("player", &CameraFollowTarget2::player)
        .Field("FollowSpeed", &CameraFollowTarget2::FollowSpeed)
        .Field("isGuide", &CameraFollowTarget2::isGuide)
        .Message("SetNoneFollowTargetOBJ", &CameraFollowTarget2::SetNoneFollowTargetOBJ);
}

void CameraFollowTarget2::Start() {
    if (!player) player = ln::GameObject::FindWithTag("Player");
}

void CameraFollowTarget2::FixedUpdate() {
    const ln::GameObject* target = player.get();
    if (!target || isGuide) return;
    const ln::Vec3 p = transform().position();
    // At FollowSpeed 3 and a tick of 0.02 s the share is 0.06, so a gap of 10 units closes by 0.6.
    // The clamp to 1 keeps a long tick from overshooting.
    const float x = ln::Mathf::LerpUnclamped(p.x, target->transform().position().x,
                                             ln::Mathf::Clamp01(FollowSpeed * ln::Time::deltaTime()));
    transform().SetPosition({x, p.y, p.z});
}

// Start does not run its lookup again, so the camera stays put until player is set anew.
void CameraFollowTarget2::SetNoneFollowTargetOBJ() { player.reset(); }

}  // namespace game
