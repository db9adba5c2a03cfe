// Making tweens. Each function returns a Tween handle (see Tween.h) for chaining settings and
// callbacks. Advancing a tween never allocates; making one reuses the state of a finished tween
// of its kind when there is one (TweenSystem::Acquire), so it allocates only while more tweens
// of its kind run at once than ever before.
//
//   ln::Tweens::Value(0.0f, 100.0f, 1.0f, [this](float v) { ShowCount(v); });
//   ln::Tweens::To([&] { return hp; }, [&](float v) { hp = v; }, 0.0f, 0.3f);   // typed end value
//   ln::Tweens::Jump(transform(), {0, 0, 0}, 0.1f, 1, 0.6f).SetRelative();
//   ln::Tweens::Kill(&transform());   // everything moving this transform
//
// Shortcut tweens take their transform or renderer as target, so they stop by themselves when it
// is destroyed. Tweens over a getter and setter have no target unless SetTarget is called; give
// one whenever the setter touches an object, so the tween dies with it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace ln {

class GameObject;
class Object;
class SpriteRenderer;
class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end angle (never more than 180 degrees)
    FastBeyond360,  // the full difference (720 turns twice)
};

class Tweens {
public:
    // Value tweens over a getter and a setter; the start value is read when the tween starts.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Tweens only the alpha of a colour reached through getter and setter (UI images and texts).
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);

    // From a fixed start to an end, calling onStep with each value.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onStep);
    static Tween Value(int from, int to, float duration, std::function<void(int)> onStep);
    static Tween Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onStep);
    static Tween Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onStep);
    static Tween Value(Color from, Color to, float duration, std::function<void(Color)> onStep);
    // From a fixed start to an end, sending each value as the by-name message onStepMessage (one
    // float argument) to the target object, which is also the tween's target. A missing receiver
    // is logged.
    static Tween ValueTo(GameObject& target, float from, float to, float duration, std::string_view onStepMessage);

    // Transform shortcuts. Move* work on the world position, LocalMove* on the local one.
    static Tween Move(Transform& t, Vec3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vec3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, Vec3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);  // all three axes
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    // Turns to a z angle in degrees (world / local).
    static Tween Rotate(Transform& t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    // Moves to end in a straight line while hopping numJumps times, jumpPower units high.
    static Tween Jump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
    // Springs the local position / scale by punch and back: vibrato swings, elasticity 0..1 says
    // how far the swings go past the start the other way. Ends exactly where it began.
    static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Random jitter of the local position / scale up to strength units on x and y (vibrato
    // changes of direction per second; randomness 0..180 degrees between successive directions),
    // dying out; ends where it began. Random draws come from ln::Random.
    static Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f);
    static Tween ShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f);
    // Through the waypoints in order (world / local positions), in straight lines at constant
    // speed: the whole path takes duration seconds.
    static Tween Path(Transform& t, std::vector<Vec3> waypoints, float duration);
    static Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float duration);

    // Sprite renderer shortcuts.
    static Tween Fade(SpriteRenderer& r, float endAlpha, float duration);
    static Tween ToColor(SpriteRenderer& r, Color end, float duration);

    static Sequence CreateSequence();

    // Kills the tweens whose target is this object (for a game object also those of its
    // components); with complete = true they first jump to their end values. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens alive and playing on their own (children of sequences are not counted).
    static std::size_t ActiveCount();
};

}  // namespace ln
