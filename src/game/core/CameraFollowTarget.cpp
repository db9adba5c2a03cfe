#include "game/core/CameraFollowTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/SceneSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/TransformInterpolator.h"

namespace game {

LN_DEFINE_TYPE(CameraFollowTarget)

void CameraFollowTarget::Describe(ln::TypeBuilder<CameraFollowTarget>& t) {
    t.Field("FollowTargetOBJ", &CameraFollowTarget::FollowTargetOBJ)
        .Field("FollowSpeed", &CameraFollowTarget::FollowSpeed)
        .Field("BackgroundROOTS", &CameraFollowTarget::BackgroundROOTS)
        .Field("num", &CameraFollowTarget::num)
        .Field("isGuide", &CameraFollowTarget::isGuide)
        .Message("SetNoneFollowTargetOBJ", &CameraFollowTarget::SetNoneFollowTargetOBJ);
}

namespace {
// Parallax factors of the moving background layers: entry 6 follows by `num`, 7 and 8 by these.
constexpr float kLayer7Factor = 0.6f;
constexpr float kLayer8Factor = 0.8f;
constexpr std::size_t kFirstParallaxLayer = 6;

void DrawnBetweenTicks(ln::GameObject& go) {
    if (!go.GetComponent<ln::TransformInterpolator>()) go.AddComponent<ln::TransformInterpolator>();
}
}  // namespace

void CameraFollowTarget::Start() {
    // The camera and the layers it moves change on the physics ticks only: drawn between them,
    // they glide at any frame rate instead of standing still one frame in six at 60 Hz.
    DrawnBetweenTicks(gameObject());
    for (std::size_t i = kFirstParallaxLayer; i < BackgroundROOTS.size() && i < kFirstParallaxLayer + 3; ++i)
        if (ln::GameObject* bg = BackgroundROOTS[i].get()) DrawnBetweenTicks(*bg);
    // Where the level frame put the camera may show past the level's edge (a start next to the
    // left wall): into the bounds before the first frame is drawn. The layers stay with the view.
    const ln::Vec3 at = transform().position();
    const float x = ClampToBounds(at.x);
    if (x != at.x) {
        transform().SetPosition({x, at.y, at.z});
        const float factors[3] = {num, kLayer7Factor, kLayer8Factor};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t layer = kFirstParallaxLayer + i;
            if (layer >= BackgroundROOTS.size()) break;
            if (ln::GameObject* bg = BackgroundROOTS[layer].get()) bg->transform().Translate(ln::Vec3{x - at.x, 0, 0} * factors[i]);
        }
    }

    if (FollowTargetOBJ) return;
    ln::GameObject* player = ln::GameObject::FindWithTag("Player");
    if (!player) return;
    ln::Transform* lookAhead = player->transform().Find("camTarget");
    FollowTargetOBJ = lookAhead ? &lookAhead->gameObject() : player;
}

void CameraFollowTarget::FixedUpdate() {
    ln::GameObject* target = FollowTargetOBJ.get();
    if (!target || isGuide) return;
    const ln::Vec3 old = transform().position();
    const float k = ln::Mathf::Clamp(FollowSpeed * ln::Time::deltaTime(), 0.0f, 1.0f);
    const ln::Vec3 now{ClampToBounds(old.x + (target->transform().position().x - old.x) * k), old.y, old.z};
    transform().SetPosition(now);

    const ln::Vec3 d = now - old;
    const float factors[3] = {num, kLayer7Factor, kLayer8Factor};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t layer = kFirstParallaxLayer + i;
        if (layer >= BackgroundROOTS.size()) break;
        if (ln::GameObject* bg = BackgroundROOTS[layer].get()) bg->transform().Translate(d * factors[i]);
    }
}

void CameraFollowTarget::SetNoneFollowTargetOBJ() { FollowTargetOBJ.reset(); }

ln::Camera* CameraFollowTarget::ViewCamera() const {
    if (ln::Camera* own = gameObject().GetComponentInChildren<ln::Camera>()) return own;
    return ln::Camera::main();
}

float CameraFollowTarget::ClampToBounds(float x) const {
    const ln::SceneSettings* settings = ln::SceneSettings::Find();
    const ln::Camera* cam = ViewCamera();
    if (!settings || !cam) return x;
    const float lo = settings->cameraBoundsMin.x, hi = settings->cameraBoundsMax.x;
    if (hi <= lo) return x;  // no bounds set
    // The camera sits on the follower (a shake moves it only for a moment): the view is centred
    // on the follower's x.
    const float half = cam->halfWidth();
    if (hi - lo <= 2.0f * half) return (lo + hi) * 0.5f;  // narrower than the view: centred
    return ln::Mathf::Clamp(x, lo + half, hi - half);
}

}  // namespace game
