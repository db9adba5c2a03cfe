#include "game/traps/pickups/HPFlyDrogon.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AnimatorParams.h"

namespace game {

LN_DEFINE_TYPE(HPFlyDrogon)

void HPFlyDrogon::Describe(ln::TypeBuilder<HPFlyDrogon>& t) {
    t.Field("flySpeed", &HPFlyDrogon::flySpeed)
        .Field("CucMau", &HPFlyDrogon::CucMau)
        .Field("Pos", &HPFlyDrogon::Pos)
        .Field("Chin", &HPFlyDrogon::Chin)
        .Field("player", &HPFlyDrogon::player)
        .Field("flyUp", &HPFlyDrogon::flyUp)
        .Field("isDefence", &HPFlyDrogon::isDefence)
        .Field("anim", &HPFlyDrogon::anim);
    t.Message("Hit", &HPFlyDrogon::Hit).Message("Hit2", &HPFlyDrogon::Hit2).Message("DashOver", &HPFlyDrogon::DashOver);
}

void HPFlyDrogon::Start() {
    flyUp = false;
    player = ln::GameObject::FindWithTag("Player");
    anim = GetComponent<ln::Animator>();
    if (isDefence)
        if (ln::Animator* a = anim.get()) a->SetTrigger(anim::IsDefence);
}

void HPFlyDrogon::Update() {
    const float step = flySpeed * ln::Time::deltaTime();
    // Along its own axes (rotation only): a dragon turned in the level flies the way it faces.
    const float a = transform().rotation() * ln::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    const float lx = -step, ly = flyUp ? step : 0.0f;
    transform().Translate({c * lx - s * ly, s * lx + c * ly, 0});
    const ln::GameObject* ninja = player.get();
    if (ninja && transform().position().x < ninja->transform().position().x - kBehindRange)
        ln::Destroy(&gameObject());
}

void HPFlyDrogon::Hit(ln::Vec2) {
    if (ln::Animator* a = anim.get()) a->SetTrigger(anim::Hit);
    Struck();
}

void HPFlyDrogon::Hit2(ln::Vec2) { Struck(); }

void HPFlyDrogon::DashOver() { Struck(); }

void HPFlyDrogon::Struck() {
    // A shuriken and the dash can reach it in the same physics step, before its disabled collider
    // keeps the second away: it drops one gourd all the same.
    if (flyUp) return;
    if (auto* own = GetComponent<ln::Collider2D>()) own->SetEnabled(false);
    flyUp = true;
    if (ln::Transform* art = Chin.get()) art->gameObject().SetActive(false);
    const ln::GameObject* tmpl = CucMau.get();
    if (!tmpl) return;
    const ln::Vec3 at = Pos ? Pos->position() : transform().position();
    ln::GameObject* copy = ln::Instantiate(*tmpl, at, 0.0f);
    copy->SetActive(true);
}

}  // namespace game
