/*
 * Flies a shuriken in a straight horizontal line and strikes what lies just ahead of it. OnEnable
 * stamps the time of expiry, Start looks up the camera and effect objects by tag and derives the
 * ray direction from dirF, and each FixedUpdate then probes, moves and checks for expiry, in that
 * order. dirF has to be set before Start, because dir is derived from it once. The object is ended
 * by deactivating it, so it can be enabled again for another flight.
 */
#include "game/weapons/FiTieuGolden.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/effects/EffectController.h"
#include "game/weapons/ShurikenHit.h"

namespace game {

namespace {
// How far from the camera object (either side, world units) a golden shuriken lives.
constexpr float kCameraReach = 15.0f;
}  // namespace

LN_DEFINE_TYPE(FiTieuGolden)
void FiTieuGolden::Describe(ln::TypeBuilder<FiTieuGolden>& t) {
    t.Field("dirF", &FiTieuGolden::dirF)
        .Field("maxSpeed", &FiTieuGolden::maxSpeed)
        .Field("mainCam", &FiTieuGolden::mainCam)
        .Field("dir", &FiTieuGolden::dir)
        .Field("layer", &FiTieuGolden::layer)
        .Field("timeToLife", &FiTieuGolden::timeToLife)
        .Field("maxLifeTime", &FiTieuGolden::maxLifeTime)
        .Field("effectScript", &FiTieuGolden::effectScript);
}

// The limit is an absolute game time: enabled at 12 s with maxLifeTime 3, the shuriken ends on the
// first tick after 15 s. Setting it here gives a reused object a full lifetime again.
void FiTieuGolden::OnEnable() { timeToLife = ln::Time::time() + maxLifeTime; }

void FiTieuGolden::Start() {
    if (ln::GameObject* cam = ln::GameObject::FindWithTag("Cam")) mainCam = &cam->transform();
    if (ln::GameObject* fx = ln::GameObject::FindWithTag("Effect")) effectScript = fx->GetComponent<EffectController>();
    dir = dirF == DirFly::Left ? ln::Vec2{-1, 0} : ln::Vec2{1, 0};
}

void FiTieuGolden::FixedUpdate() {
    CheckRayCast();
    // The return value of CheckRayCast is no help here, since it is also true for targets the
    // shuriken flies through; the active flag tells whether it was stopped.
    if (!gameObject().activeSelf()) return;  // stopped by what it hit
    Move();
    const float x = transform().position().x;
    bool gone = ln::Time::time() > timeToLife;
    if (const ln::Transform* cam = mainCam.get()) {
        const float cx = cam->position().x;
        // With the camera at x = 40 the shuriken lives from 25 to 55, both ends included. Without
        // a camera object only the clock ends it.
        gone = gone || x > cx + kCameraReach || x < cx - kCameraReach;
    }
    if (gone) gameObject().SetActive(false);
}

void FiTieuGolden::Move() {
    const float step = ln::Time::deltaTime() * maxSpeed;
    const ln::Vec3 way = dirF == DirFly::Right ? ln::Vec3{1, 0, 0} : ln::Vec3{-1, 0, 0};
    shuriken::TranslateInOwnAxes(transform(), way * step);
}

bool FiTieuGolden::CheckRayCast() {
    EffectController* fx = effectScript.get();
    // Without an effect service the probe is skipped altogether, so nothing is hit and no message
    // goes out.
    if (!fx) return false;
    const ln::RaycastHit2D hit =
        ln::Physics2D::Raycast(transform().position(), dir, maxSpeed * ln::Time::deltaTime(), layer);
    if (!hit) return false;
    ln::GameObject& target = hit.collider->gameObject();
    const ln::Vec2 p = hit.point;
    switch (ShurikenTargetOf(hit.collider->tag())) {
        case ShurikenTarget::Wall:
            fx->ToeDat(p);
            shuriken::SendHit(target, p, shuriken::Hit2Message());
            gameObject().SetActive(false);
            break;
        case ShurikenTarget::Enemy: shuriken::SendHit(target, p, shuriken::Hit2Message()); fx->ToeMau(p); break;
        case ShurikenTarget::Metal:
        case ShurikenTarget::Trap: shuriken::SendHit(target, p, shuriken::Hit2Message()); fx->ToeLua(p); break;
        case ShurikenTarget::Wood: shuriken::SendHit(target, p, shuriken::Hit2Message()); fx->ToeGo(p); break;
        case ShurikenTarget::Su: shuriken::SendHit(target, p, shuriken::Hit2Message()); fx->ToeSu(p); break;
        case ShurikenTarget::Ong: shuriken::SendHit(target, p, shuriken::Hit2Message()); fx->ToeMauXanh(p); break;
        default:
            // "PL", "Boss", "ThungGo" and everything else: earth burst, a shove for loose planks,
            // and the golden shuriken is spent.
            fx->ToeDat(p);
            // The default branch mixes several kinds, so the tag is tested again: only "PL"
            // objects with a body are shoved, along the flight direction.
            if (hit.collider->CompareTag("PL"))
                if (auto* body = target.GetComponent<ln::Rigidbody2D>())
                    body->AddForceAtPosition(dir * shuriken::kPushForce, p);
            gameObject().SetActive(false);
            break;
    }
    return true;
}

}  // namespace game
