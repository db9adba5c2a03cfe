/*
 * Builds the tweens that game code asks for. A maker acquires a spare or new core of the right
 * kind, fills in its getter, setter and shape settings, and passes it to Start, which sets
 * duration and target and registers it with the TweenSystem. Nothing is read or written at that
 * point: the getter is first called in a later Tween phase, once any delay has passed. The public
 * functions are thin choices of maker and property, and the last few look up or kill running
 * tweens by target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenSystem.h"

namespace ln {
namespace {

// For the makers, which need a running engine. The kill and query functions at the end go through
// Engine::Exists and FindSystem instead, so that they can answer 0 or false when there is no
// engine or tween system.
TweenSystem& System() { return Engine::Get().System<TweenSystem>(); }

// The last step of each maker. A null target leaves both handles at zero: such a tween is never
// dropped for a lost target, and Kill by target cannot find it.
template <class K>
Tween Start(std::unique_ptr<K> core, float duration, const Object* target) {
    // Negative and NaN durations both fail the comparison and become 0, which makes the tween jump
    // to its end on its first step.
    core->duration = duration > 0.0f ? duration : 0.0f;
    if (target) {
        core->target = target->handle();
        // Recording the owner lets a Kill on the game object also reach tweens that work on one of
        // its components.
        if (auto* comp = dynamic_cast<const Component*>(target)) core->targetOwner = comp->gameObject().handle();
    }
    return System().Add(std::move(core));
}

// `end` is stored as given; whether it is absolute or an offset from the start is settled in
// Begin, so `relative` can still be set on the tween after this returns.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, const Object* target) {
    auto core = System().Acquire<detail::ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    return Start(std::move(core), duration, target);
}

// The constant getter makes `from` the start value, so onStep gets values between the two without
// any stored variable to read back.
template <class T>
Tween MakeFromTo(T from, T to, float duration, std::function<void(T)> onStep) {
    return MakeValue<T>([from] { return from; }, std::move(onStep), to, duration, nullptr);
}

// The transform property a vector tween drives.
enum class VecProp { LocalPosition, Position, LocalScale };

// Points a tween's getter and setter at one of a transform's vector properties.
template <class Core>
void BindVec3(Core& core, Transform& t, VecProp p) {
    // The functions hold a plain reference to the transform. Callers must therefore pass the same
    // transform to Start as the target, because the system checks for a lost target before it
    // advances a tween.
    switch (p) {
        case VecProp::LocalPosition:
            core.getter = [&t] { return t.localPosition(); };
            core.setter = [&t](Vec3 v) { t.SetLocalPosition(v); };
            break;
        case VecProp::Position:
            core.getter = [&t] { return t.position(); };
            core.setter = [&t](Vec3 v) { t.SetPosition(v); };
            break;
        case VecProp::LocalScale:
            core.getter = [&t] { return t.localScale(); };
            core.setter = [&t](Vec3 v) { t.SetLocalScale(v); };
            break;
    }
}

Tween MakeShake(Transform& t, bool scale, float duration, float strength, int vibrato, float randomness) {
    auto core = System().Acquire<detail::ShakeTween>();
    BindVec3(*core, t, scale ? VecProp::LocalScale : VecProp::LocalPosition);
    // A recycled core comes back with OutQuad, so Linear has to be set for each new tween. Apply
    // already fades the offsets, and another ease would space the shakes unevenly.
    core->ease = Ease::Linear;
    // Vibrato is a rate per second here: 10 over 0.5 seconds gives 5 segments, stored as 6 offsets
    // with 4 random ones between the two zeros. The minimum of 2 keeps at least one random offset
    // in very short shakes.
    const int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
    core->offsets.reserve(static_cast<std::size_t>(shakes) + 1);
    core->offsets.emplace_back();
    float angle = Random::Range(0.0f, 360.0f);
    // The spread sets how far a turn may stray from a half circle: 0 alternates along one line, 90
    // turns by 90 to 270 degrees, and 180 allows any direction.
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    for (int i = 1; i < shakes; ++i) {
        // Each new direction turns roughly away from the last one, so the jitter reads as a shake.
        angle += 180.0f + Random::Range(-spread, spread);
        const float r = angle * Mathf::Deg2Rad;
        core->offsets.emplace_back(std::cos(r) * strength, std::sin(r) * strength, 0.0f);
    }
    // The closing zero brings the last segment back to the start value without a snap.
    core->offsets.emplace_back();
    return Start(std::move(core), duration, &t);
}

Tween MakePunch(Transform& t, bool scale, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto core = System().Acquire<detail::PunchTween>();
    BindVec3(*core, t, scale ? VecProp::LocalScale : VecProp::LocalPosition);
    // Swings are evenly spaced only under a linear ease. Vibrato counts half waves over the whole
    // duration, not per second as in a shake: 10 gives five swings towards the punch and five
    // away.
    core->ease = Ease::Linear;
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = Mathf::Clamp01(elasticity);
    return Start(std::move(core), duration, &t);
}

Tween MakeJump(Transform& t, bool local, Vec3 end, float power, int count, float duration) {
    auto core = System().Acquire<detail::JumpTween>();
    BindVec3(*core, t, local ? VecProp::LocalPosition : VecProp::Position);
    core->endValue = end;
    core->power = power;
    // At least one hop, since a count of 0 would flatten the arc to a straight line. With 2 hops
    // the peaks come at eased 0.25 and 0.75, where 4 * 0.5 * 0.5 = 1 gives the full `power`.
    core->count = std::max(count, 1);
    return Start(std::move(core), duration, &t);
}

Tween MakeRotate(Transform& t, bool local, float end, float duration, RotateMode mode) {
    auto core = System().Acquire<detail::AngleTween>();
    if (local) {
        core->getter = [&t] { return t.localRotation(); };
        core->setter = [&t](float v) { t.SetLocalRotation(v); };
    } else {
        core->getter = [&t] { return t.rotation(); };
        core->setter = [&t](float v) { t.SetRotation(v); };
    }
    core->endValue = end;
    // From 350 to 10 degrees the default turns 20 forwards, while FastBeyond360 turns the full
    // difference, 340 backwards.
    core->beyond360 = mode == RotateMode::FastBeyond360;
    return Start(std::move(core), duration, &t);
}

Tween MakePath(Transform& t, bool local, std::vector<Vec3> waypoints, float duration) {
    auto core = System().Acquire<detail::PathTween>();
    BindVec3(*core, t, local ? VecProp::LocalPosition : VecProp::Position);
    core->points.reserve(waypoints.size() + 1);
    // Placeholder for the start point, which Begin overwrites with the position at that time. It
    // must be present even without waypoints, because Begin writes points[0]; the path then simply
    // stays at its start.
    core->points.emplace_back();
    for (const Vec3& w : waypoints) core->points.push_back(w);
    // Reserved now so that filling the distances in Begin does not allocate during the Tween
    // phase.
    core->cumul.reserve(core->points.size());
    return Start(std::move(core), duration, &t);
}

// One axis of a position or scale, the others left as they are at each step. The step functions
// capture only the transform and two small numbers, so they fit a std::function's own storage
// and making the tween allocates nothing once a core of its kind is spare.
Vec3 ReadVec(const Transform& t, int what) { return what == 0 ? t.position() : what == 1 ? t.localPosition() : t.localScale(); }
void WriteVec(Transform& t, int what, Vec3 v) {
    if (what == 0) t.SetPosition(v);
    else if (what == 1) t.SetLocalPosition(v);
    else t.SetLocalScale(v);
}

// Writing back a freshly read vector lets tweens on different axes of one transform run together,
// such as MoveX with MoveY, without undoing each other.
Tween MakeAxis(Transform& t, int axis, int what, float end, float duration) {
    // what: 0 world position, 1 local position, 2 local scale.
    auto axisGet = [&t, what, axis] {
        const Vec3 v = ReadVec(t, what);
        return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    };
    auto axisSet = [&t, what, axis](float x) {
        Vec3 v = ReadVec(t, what);
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
        WriteVec(t, what, v);
    };
    return MakeValue<float>(axisGet, axisSet, end, duration, &t);
}

}  // namespace

// The To overloads have no target, so whatever the two functions refer to must outlive the tween,
// or the caller must kill it through its handle.
Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return MakeValue<float>(std::move(g), std::move(s), end, d, nullptr);
}
Tween Tweens::To(std::function<int()> g, std::function<void(int)> s, int end, float d) {
    return MakeValue<int>(std::move(g), std::move(s), end, d, nullptr);
}
Tween Tweens::To(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 end, float d) {
    return MakeValue<Vec2>(std::move(g), std::move(s), end, d, nullptr);
}
Tween Tweens::To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float d) {
    return MakeValue<Vec3>(std::move(g), std::move(s), end, d, nullptr);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return MakeValue<Color>(std::move(g), std::move(s), end, d, nullptr);
}

// Both functions must be set: AlphaTween calls them without the empty check that ValueTween makes.
Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
    auto core = System().Acquire<detail::AlphaTween>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endAlpha;
    return Start(std::move(core), duration, nullptr);
}

Tween Tweens::Value(float from, float to, float d, std::function<void(float)> f) { return MakeFromTo(from, to, d, std::move(f)); }
Tween Tweens::Value(int from, int to, float d, std::function<void(int)> f) { return MakeFromTo(from, to, d, std::move(f)); }
Tween Tweens::Value(Vec2 from, Vec2 to, float d, std::function<void(Vec2)> f) { return MakeFromTo(from, to, d, std::move(f)); }
Tween Tweens::Value(Vec3 from, Vec3 to, float d, std::function<void(Vec3)> f) { return MakeFromTo(from, to, d, std::move(f)); }
Tween Tweens::Value(Color from, Color to, float d, std::function<void(Color)> f) { return MakeFromTo(from, to, d, std::move(f)); }

Tween Tweens::ValueTo(GameObject& target, float from, float to, float duration, std::string_view onStepMessage) {
    // The name is interned once here, so each step sends just the id.
    const NameId message = InternName(onStepMessage);
    GameObject* go = &target;
    return MakeValue<float>([from] { return from; }, [go, message](float v) { SendMessage(go, message, MessageArg(v)); },
                            to, duration, &target);
}

// Writes all three axes from its own start value, so it overrides a MoveX or MoveY running on the
// same transform.
Tween Tweens::Move(Transform& t, Vec3 end, float d) {
    return MakeValue<Vec3>([&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, end, d, &t);
}
// The two numbers are axis and property, in that order: 1, 0 means y of the world position.
Tween Tweens::MoveX(Transform& t, float end, float d) { return MakeAxis(t, 0, 0, end, d); }
Tween Tweens::MoveY(Transform& t, float end, float d) { return MakeAxis(t, 1, 0, end, d); }
Tween Tweens::MoveZ(Transform& t, float end, float d) { return MakeAxis(t, 2, 0, end, d); }
Tween Tweens::LocalMove(Transform& t, Vec3 end, float d) {
    return MakeValue<Vec3>([&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, end, d, &t);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float d) { return MakeAxis(t, 0, 1, end, d); }
Tween Tweens::LocalMoveY(Transform& t, float end, float d) { return MakeAxis(t, 1, 1, end, d); }
Tween Tweens::Scale(Transform& t, Vec3 end, float d) {
    return MakeValue<Vec3>([&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, end, d, &t);
}
Tween Tweens::Scale(Transform& t, float end, float d) { return Scale(t, Vec3{end, end, end}, d); }
Tween Tweens::ScaleX(Transform& t, float end, float d) { return MakeAxis(t, 0, 2, end, d); }
Tween Tweens::ScaleY(Transform& t, float end, float d) { return MakeAxis(t, 1, 2, end, d); }
Tween Tweens::Rotate(Transform& t, float end, float d, RotateMode mode) { return MakeRotate(t, false, end, d, mode); }
Tween Tweens::LocalRotate(Transform& t, float end, float d, RotateMode mode) { return MakeRotate(t, true, end, d, mode); }
Tween Tweens::Jump(Transform& t, Vec3 end, float power, int n, float d) { return MakeJump(t, false, end, power, n, d); }
Tween Tweens::LocalJump(Transform& t, Vec3 end, float power, int n, float d) { return MakeJump(t, true, end, power, n, d); }
// Punches and shakes of position work in local space, so the object still follows a moving parent
// meanwhile.
Tween Tweens::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, false, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, true, punch, d, vibrato, elasticity);
}
Tween Tweens::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness) {
    return MakeShake(t, false, d, strength, vibrato, randomness);
}
Tween Tweens::ShakeScale(Transform& t, float d, float strength, int vibrato, float randomness) {
    return MakeShake(t, true, d, strength, vibrato, randomness);
}
Tween Tweens::Path(Transform& t, std::vector<Vec3> waypoints, float d) { return MakePath(t, false, std::move(waypoints), d); }
Tween Tweens::LocalPath(Transform& t, std::vector<Vec3> waypoints, float d) { return MakePath(t, true, std::move(waypoints), d); }

// Touches alpha alone, so tint changes made meanwhile stay; ToColor below writes alpha too and
// would compete with a fade.
Tween Tweens::Fade(SpriteRenderer& r, float endAlpha, float d) {
    return MakeValue<float>([&r] { return r.color.a; }, [&r](float a) { r.color.a = a; }, endAlpha, d, &r);
}
Tween Tweens::ToColor(SpriteRenderer& r, Color end, float d) {
    return MakeValue<Color>([&r] { return r.color; }, [&r](Color c) { r.color = c; }, end, d, &r);
}

// The sequence is registered at once with duration 0. Unless it is delayed or paused, it must be
// given some length before the next Tween phase, or it completes there.
Sequence Tweens::CreateSequence() { return Sequence(Start(System().Acquire<detail::SequenceCore>(), 0.0f, nullptr)); }

// A null target kills nothing. Tweens adopted by a sequence have left the running list, so they
// are not matched by their own target.
int Tweens::Kill(const Object* target, bool complete) {
    if (!target || !Engine::Exists()) return 0;
    TweenSystem* s = Engine::Get().FindSystem<TweenSystem>();
    return s ? s->KillTarget(target->handle(), complete) : 0;
}

// Repeats until no live tween is left in the running list, so tweens started by callbacks along
// the way are killed and counted too.
int Tweens::KillAll(bool complete) {
    if (!Engine::Exists()) return 0;
    TweenSystem* s = Engine::Get().FindSystem<TweenSystem>();
    return s ? s->KillAll(complete) : 0;
}

// Paused and delayed tweens count as tweening; those driven by a sequence do not.
bool Tweens::IsTweening(const Object* target) {
    if (!target || !Engine::Exists()) return false;
    TweenSystem* s = Engine::Get().FindSystem<TweenSystem>();
    return s && s->HasTarget(target->handle());
}

// A sequence counts as one, however many tweens it drives.
std::size_t Tweens::ActiveCount() {
    if (!Engine::Exists()) return 0;
    TweenSystem* s = Engine::Get().FindSystem<TweenSystem>();
    return s ? s->activeCount() : 0;
}

}  // namespace ln
