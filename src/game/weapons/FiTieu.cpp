/*
 * Flies a projectile in small steps and finds its hits by raycast instead of collider contact.
 * FixedUpdate sets the order, which is expiry and view checks, then CheckRayCast, then Move, and a
 * flight ends by deactivating the object. OnEnable renews what belongs to one flight. Start
 * derives the ray's dir from dirF while Move reads dirF itself, so SetLeftDir has to run before
 * Start for the two to agree.
 */
#include "game/weapons/FiTieu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/effects/EffectController.h"
#include "game/weapons/ShurikenHit.h"

namespace game {

namespace {
// A shuriken vanishes this close to the view's right edge, or this far past its left edge.
constexpr float kRightEdgeMargin = 1.0f;
constexpr float kLeftEdgeMargin = 4.0f;
}  // namespace

LN_DEFINE_TYPE(FiTieu)
void FiTieu::Describe(ln::TypeBuilder<FiTieu>& t) {
    t.Field("isSkill", &FiTieu::isSkill)
        .Field("offSet", &FiTieu::offSet)
        .Field("offSetDir", &FiTieu::offSetDir)
        .Field("dirF", &FiTieu::dirF)
        .Field("maxSpeed", &FiTieu::maxSpeed)
        .Field("mainCam", &FiTieu::mainCam)
        .Field("dir", &FiTieu::dir)
        .Field("layer", &FiTieu::layer)
        .Field("timeToLife", &FiTieu::timeToLife)
        .Field("maxLifeTime", &FiTieu::maxLifeTime)
        .Field("effectScript", &FiTieu::effectScript)
        .Field("distance", &FiTieu::distance)
        .Field("startPosRayCast", &FiTieu::startPosRayCast)
        .Field("fiTieuPhu", &FiTieu::fiTieuPhu)
        .Field("rotateObj", &FiTieu::rotateObj);
}

void FiTieu::OnEnable() {
    timeToLife = ln::Time::time() + maxLifeTime;
    if (ln::Transform* r = rotateObj.get()) r->SetRotation(0.0f);
    for (const auto& blade : fiTieuPhu)
        if (ln::GameObject* b = blade.get()) b->SetActive(true);
    // The shift is added to the current position, so a reused copy must be placed again before it
    // is enabled, or the shifts add up.
    shuriken::TranslateInOwnAxes(transform(), offSet + ln::Vec3{1, 0, 0} * offSetDir);
}

void FiTieu::Start() {
    if (ln::GameObject* cam = ln::GameObject::FindWithTag("Cam")) mainCam = &cam->transform();
    if (ln::GameObject* fx = ln::GameObject::FindWithTag("Effect")) effectScript = fx->GetComponent<EffectController>();
    dir = dirF == DirFly::Left ? ln::Vec2{-1, 0} : ln::Vec2{1, 0};
}

void FiTieu::FixedUpdate() {
    const float x = transform().position().x;
    bool gone = ln::Time::time() > timeToLife;
    if (const ln::Camera* cam = ln::Camera::main()) {
        const float left = cam->ViewportToWorldPoint({0, 1, 0}).x;
        const float right = cam->ViewportToWorldPoint({1, 1, 0}).x;
        // With a view from x = 0 to x = 20, the shuriken goes once it is past 19 on the right or
        // below -4 on the left.
        gone = gone || right < x + kRightEdgeMargin || x < left - kLeftEdgeMargin;
    }
    if (gone) {
        // Deactivated: no probe and no flight on the tick it leaves.
        gameObject().SetActive(false);
        return;
    }
    const bool hit = CheckRayCast();
    // A normal shuriken stops where it hit (it has vanished); a skill shuriken flies on.
    if (isSkill || !hit) Move();
}

void FiTieu::Move() {
    // At 10 units per second a 0.02 s tick moves 0.2 units. The step should stay shorter than the
    // probe's distance, so that no target is jumped over between two rays.
    const float step = ln::Time::deltaTime() * maxSpeed;
    const ln::Vec3 way = dirF == DirFly::Right ? ln::Vec3{1, 0, 0} : ln::Vec3{-1, 0, 0};
    shuriken::TranslateInOwnAxes(transform(), way * step);
}

bool FiTieu::CheckRayCast() {
    EffectController* fx = effectScript.get();
    // Without the effect service nothing is probed, and the shuriken flies on until it expires or
    // leaves the view.
    if (!fx) return false;
    const ln::Transform& from = startPosRayCast ? *startPosRayCast : transform();
    const ln::RaycastHit2D hit = ln::Physics2D::Raycast(from.position(), dir, distance, layer);
    if (!hit) return false;

    const ShurikenTarget kind = ShurikenTargetOf(hit.collider->tag());
    if (kind == ShurikenTarget::Boss) {
        // A boss stops every shuriken, skill shurikens included.
        shuriken::SendHit(hit.collider->gameObject(), hit.point);
        fx->ToeMau(hit.point);
        gameObject().SetActive(false);
        return true;
    }
    // The push follows the flight direction. A skill shuriken also returns true here; FixedUpdate
    // tests isSkill and moves it on regardless.
    shuriken::ApplyCommonRow(*fx, kind, hit, dir * shuriken::kPushForce);
    if (!isSkill) gameObject().SetActive(false);
    return true;
}

void FiTieu::SetLeftDir() {
    ln::Vec3 s = transform().localScale();
    // The sign is flipped, not set, so a second call would mirror the sprite back while dirF
    // stayed Left.
    s.x = -s.x;
    transform().SetLocalScale(s);
    dirF = DirFly::Left;
}

}  // namespace game
