#include "game/effects/HUDTextChild.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/core/AnimatorParams.h"

namespace game {

LN_DEFINE_TYPE(HUDTextChild)

namespace {
constexpr int kSortingOrder = 50;  // above the scene's sprites
// The thrown number's reach, in world units: half its width ("+26") with how far the throw may
// carry it sideways, half its height, and how high the throw carries it before it fades.
constexpr float kHalfWidth = 0.8f + 4.2f;
constexpr float kHalfHeight = 0.4f;
constexpr float kRise = 3.1f;
// Parts of the view's height the HUD covers: the touch buttons' band at the bottom, the counters'
// row at the top.
constexpr float kControlsBand = 0.17f;
constexpr float kTopRow = 0.15f;
}  // namespace

ln::Vec3 HUDTextChild::InView(ln::Vec3 p) {
    const ln::Camera* cam = ln::Camera::main();
    if (!cam) return p;
    const ln::Vec3 c = cam->transform().position();
    const float hh = cam->orthographicSize, hw = cam->halfWidth();
    const float x0 = c.x - hw + kHalfWidth, x1 = c.x + hw - kHalfWidth;
    const float y0 = c.y - hh + 2.0f * hh * kControlsBand + kHalfHeight;
    const float y1 = c.y + hh - 2.0f * hh * kTopRow - kHalfHeight - kRise;
    if (x0 < x1) p.x = std::clamp(p.x, x0, x1);
    if (y0 < y1) p.y = std::clamp(p.y, y0, y1);
    return p;
}

void HUDTextChild::Describe(ln::TypeBuilder<HUDTextChild>& d) {
    d.Field("t", &HUDTextChild::t)
        .Field("anim", &HUDTextChild::anim)
        .Field("body", &HUDTextChild::body)
        .Field("throwForce", &HUDTextChild::throwForce);
}

void HUDTextChild::Awake() {
    if (!t) t = GetComponent<ln::TextMesh>();
    if (!anim) anim = GetComponent<ln::Animator>();
    if (!body) body = GetComponent<ln::Rigidbody2D>();
}

void HUDTextChild::Start() {
    if (ln::TextMesh* text = t.get()) text->sortingOrder = kSortingOrder;
}

std::string HUDTextChild::Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

void HUDTextChild::Pop(const std::string& text, ln::Color color) {
    gameObject().SetActive(true);
    if (ln::TextMesh* tm = t.get()) {
        tm->text = text;
        tm->color = color;
    }
    if (ln::Animator* a = anim.get()) a->SetTrigger(anim::Show);
}

void HUDTextChild::ShowOut(int value, ln::Color color, ln::Vec3 p) {
    p = InView(p);
    transform().SetPosition(p);
    Pop(Signed(value), color);
    if (ln::Rigidbody2D* rb = body.get()) {
        // A reused entry starts its throw from rest.
        rb->SetPosition({p.x, p.y});
        rb->SetVelocity({0.0f, 0.0f});
        const float r = ln::Random::Range(-0.5f, 0.5f);
        const float len = std::sqrt(r * r + 1.0f);
        rb->AddForce(ln::Vec2{r / len, 1.0f / len} * throwForce);
    }
}

void HUDTextChild::ShowPos(const std::string& text, ln::Color color, ln::Vec3 p) {
    transform().SetPosition(p);
    if (ln::Rigidbody2D* rb = body.get()) {
        rb->SetPosition({p.x, p.y});
        rb->SetVelocity({0.0f, 0.0f});
    }
    Pop(text, color);
}

void HUDTextChild::Show(int value, ln::Color color) { Pop(Signed(value), color); }

}  // namespace game
