/*
 * Presents one number on a world-space text. Setup picks a scattered start, a landing point, a
 * colour and a size, writes the digits, then starts two animations side by side: a sequence that
 * scales and moves the transform, and a delayed fade of the text's alpha. Both size paths go
 * through SetSize. Awake has to come first, because it finds the text and records the colour that
 * plain hits and count-downs use.
 */
#include "game/challenge/DamagePopup.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr ln::Color kHealColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr ln::Color kCritColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float kScatter = 0.2f;        // radius of the random offset
constexpr float kRise = 0.5f;           // the offset's lift
constexpr float kPopScale = 1.5f, kPopTime = 0.1f;
constexpr float kPunch = 1.2f, kPunchTime = 0.2f;
constexpr int kPunchVibrato = 3;
constexpr float kHopHeight = 0.1f, kHopTime = 0.6f;
constexpr float kFadeAt = 0.3f, kFadeTime = 0.3f;
constexpr float kCountDownSize = 10.0f;
}  // namespace

LN_DEFINE_TYPE(DamagePopup)
void DamagePopup::Describe(ln::TypeBuilder<DamagePopup>& t) {
    t.Field("textMest", &DamagePopup::textMest)
        .Field("endPos", &DamagePopup::endPos)
        .Field("startColor", &DamagePopup::startColor)
        .Message("SpawnTxtCD", &DamagePopup::SpawnTxtCD);
}

void DamagePopup::Awake() {
    if (!textMest) textMest = GetComponent<ln::TextMesh>();
    if (ln::TextMesh* t = textMest.get()) startColor = t->color;
}

void DamagePopup::SetSize(float size) {
    // Dividing by the font size keeps the em the same in world units whatever resolution the font
    // has: size 2 at font size 40 gives 2 x 0.2 x 100 / 40 = 1.
    if (ln::TextMesh* t = textMest.get()) t->characterSize = size * kEmPerSize * 100.0f / static_cast<float>(t->fontSize);
}

void DamagePopup::SetText(int value) {
    // Written into the kept string: a number shown does not allocate once the text has been long.
    char digits[16];
    // The longest int, -2147483648, takes 11 characters, so 16 always suffice. to_chars writes no
    // terminating zero, hence the end pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.assign(digits, end);
    if (ln::TextMesh* t = textMest.get()) t->text = text_;
}

void DamagePopup::Setup(int damage, bool faceLeft, DamgePopupType type) {
    ln::TextMesh* t = textMest.get();
    ln::Transform& tr = transform();
    ln::Tweens::Kill(&gameObject());
    tr.SetLocalScale({1, 1, 1});
    // A random point within the scatter circle, lifted.
    const float angle = ln::Random::Range(0.0f, 360.0f) * ln::Mathf::Deg2Rad;
    // The square root spreads the points evenly over the circle instead of crowding the centre: a
    // value of 0.25 gives half the radius, which encloses a quarter of the area.
    const float r = kScatter * std::sqrt(ln::Random::value());
    tr.SetPosition(tr.position() + ln::Vec3{std::cos(angle) * r, std::sin(angle) * r + kRise, 0.0f});
    const float dx = faceLeft ? ln::Random::Range(-1.2f, -0.9f) : ln::Random::Range(0.9f, 1.2f);
    const float dy = ln::Random::Range(0.9f, 1.2f);
    endPos = tr.position() + ln::Vec3{dx, dy, 0.0f};

    ln::Color color = startColor;
    float size = ln::Random::Range(2.0f, 3.0f);
    if (type == DamgePopupType::Heal) color = kHealColor;
    else if (type == DamgePopupType::Crit) {
        color = kCritColor;
        size = ln::Random::Range(4.0f, 6.0f);
    }
    // Also brings back the alpha, which an earlier fade took to 0.
    if (t) t->color = color;
    SetSize(size);
    SetText(damage);

    ln::Sequence s = ln::Tweens::CreateSequence();
    s.Append(ln::Tweens::Scale(tr, kPopScale, kPopTime))
        .Append(ln::Tweens::PunchScale(tr, {kPunch, kPunch, kPunch}, kPunchTime, kPunchVibrato, 1.0f))
        .Append(ln::Tweens::Jump(tr, endPos, kHopHeight, 1, kHopTime))
        .SetTarget(&tr);
    // The pop and the punch last 0.1 + 0.2 s, so the fade starts with the hop at 0.3 s and ends at
    // 0.6 s, halfway through it.
    if (t)
        ln::Tweens::ToAlpha([t] { return t->color; }, [t](ln::Color c) { t->color = c; }, 0.0f, kFadeTime)
            .SetDelay(kFadeAt)
            .SetTarget(t);
}

void DamagePopup::SpawnTxtCD(const std::string& txt) {
    if (ln::TextMesh* t = textMest.get()) {
        t->text = txt;
        t->color = startColor;
    }
    SetSize(kCountDownSize);
}

}  // namespace game
