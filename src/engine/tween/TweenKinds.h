// The kinds of tween (private to the tween module): a value tween over getter and setter for each
// value type, and the shapes of the transform shortcuts (jump, punch, shake, path).
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace ln::detail {

// Arithmetic of the tweenable value types.
template <class T>
struct TweenMath {
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Scale(T a, float s) { return a * s; }
};
template <>
struct TweenMath<int> {
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float s) { return static_cast<int>(std::lround(static_cast<float>(a) * s)); }
};
template <>
struct TweenMath<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

// A tween of a value reached through a getter and a setter (every kind below is one): a kept core
// lets go of both, and of what they captured, when it is recycled.
template <class T>
class BoundTween : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;

    void Recycle() override {
        TweenCore::Recycle();
        getter = nullptr;
        setter = nullptr;
    }
};

// start + change * eased, read from a getter when the tween starts.
template <class T>
class ValueTween final : public BoundTween<T> {
public:
    using M = TweenMath<T>;
    using BoundTween<T>::getter;
    using BoundTween<T>::setter;
    using TweenCore::relative;
    T endValue{};
    T startValue{};
    T change{};

protected:
    void Begin() override {
        startValue = getter ? getter() : T{};
        const T end = relative ? M::Add(startValue, endValue) : endValue;
        change = M::Sub(end, startValue);
    }
    void Apply(float eased, int loop) override {
        if (setter) setter(M::Add(startValue, M::Scale(change, this->Increment(loop) + eased)));
    }
};

// Only the alpha of a colour reached through a getter and a setter (UI images and texts): the
// rest of the colour is read at each step, so a tint that changes meanwhile is kept.
class AlphaTween final : public BoundTween<Color> {
public:
    float endValue = 0.0f;
    float startValue = 0.0f;
    float change = 0.0f;

protected:
    void Begin() override {
        startValue = getter().a;
        change = (relative ? startValue + endValue : endValue) - startValue;
    }
    void Apply(float eased, int loop) override {
        Color c = getter();
        c.a = startValue + change * (Increment(loop) + eased);
        setter(c);
    }
};

// A rotation about z in degrees: the short way round unless told to turn the full difference.
class AngleTween final : public BoundTween<float> {
public:
    float endValue = 0.0f;
    bool beyond360 = false;
    float startValue = 0.0f;
    float change = 0.0f;

    void Recycle() override {
        BoundTween::Recycle();
        beyond360 = false;
    }

protected:
    void Begin() override {
        startValue = getter();
        const float end = relative ? startValue + endValue : endValue;
        change = beyond360 || relative ? end - startValue : Mathf::DeltaAngle(startValue, end);
    }
    void Apply(float eased, int loop) override { setter(startValue + change * (Increment(loop) + eased)); }
};

// Moves to an end point along the straight line while hopping `count` times `power` high.
class JumpTween final : public BoundTween<Vec3> {
public:
    Vec3 endValue;
    float power = 1.0f;
    int count = 1;
    Vec3 startValue;

protected:
    void Begin() override {
        startValue = getter();
        if (relative) endValue = startValue + endValue;
    }
    void Apply(float eased, int loop) override {
        const Vec3 change = endValue - startValue;
        Vec3 p = startValue + change * (Increment(loop) + eased);
        const float hops = eased * static_cast<float>(count);
        const float u = hops - std::floor(hops);
        if (eased > 0.0f && eased < 1.0f) p.y += power * 4.0f * u * (1.0f - u);
        setter(p);
    }
};

// Springs around the start value: `vibrato` swings that die out linearly; the swings away from
// the punch direction are scaled by elasticity (0: none, 1: as far as the punch). Ends at the start.
class PunchTween final : public BoundTween<Vec3> {
public:
    Vec3 punch;
    int vibrato = 10;
    float elasticity = 1.0f;
    Vec3 startValue;

protected:
    void Begin() override { startValue = getter(); }
    void Apply(float eased, int) override {
        if (eased >= 1.0f) {
            setter(startValue);
            return;
        }
        float s = std::sin(eased * static_cast<float>(std::max(vibrato, 1)) * Mathf::PI);
        if (s < 0.0f) s *= elasticity;
        setter(startValue + punch * ((1.0f - eased) * s));
    }
};

// Jitters around the start value through random offsets (drawn from ln::Random when the tween is
// made) whose size dies out linearly; ends at the start.
class ShakeTween final : public BoundTween<Vec3> {
public:
    std::vector<Vec3> offsets;  // offsets[0] and the last are zero
    Vec3 startValue;

    void Recycle() override {
        BoundTween::Recycle();
        offsets.clear();
    }

protected:
    void Begin() override { startValue = getter(); }
    void Apply(float eased, int) override {
        if (offsets.size() < 2 || eased >= 1.0f) {
            setter(startValue);
            return;
        }
        const float f = eased * static_cast<float>(offsets.size() - 1);
        const auto i = static_cast<std::size_t>(f);
        const float u = f - static_cast<float>(i);
        const Vec3 a = offsets[i];
        const Vec3 b = offsets[std::min(i + 1, offsets.size() - 1)];
        setter(startValue + (a + (b - a) * u) * (1.0f - eased));
    }
};

// From the current position through each waypoint in turn along straight lines, at constant
// speed over the whole path.
class PathTween final : public BoundTween<Vec3> {
public:
    std::vector<Vec3> points;   // [start, waypoints...]; points[0] is filled when the tween starts
    std::vector<float> cumul;   // distance from the start to each point

    void Recycle() override {
        BoundTween::Recycle();
        points.clear();
        cumul.clear();
    }

protected:
    void Begin() override {
        points[0] = getter();
        cumul.assign(points.size(), 0.0f);
        for (std::size_t i = 1; i < points.size(); ++i) cumul[i] = cumul[i - 1] + Vec3::Distance(points[i - 1], points[i]);
    }
    void Apply(float eased, int) override {
        const float total = cumul.back();
        if (points.size() < 2 || total <= 0.0f) {
            setter(points.back());
            return;
        }
        const float d = Mathf::Clamp01(eased) * total;
        std::size_t i = 1;
        while (i + 1 < points.size() && cumul[i] < d) ++i;
        const float seg = cumul[i] - cumul[i - 1];
        const float u = seg > 0.0f ? (d - cumul[i - 1]) / seg : 1.0f;
        setter(Vec3::Lerp(points[i - 1], points[i], u));
    }
};

}  // namespace ln::detail
