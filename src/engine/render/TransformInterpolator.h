// Smooth drawing between physics ticks. Objects that move on the 50 Hz ticks (bodies, the camera
// that follows them, platforms moved in FixedUpdate) would be drawn in steps on a 60 Hz screen;
// with a TransformInterpolator the object is drawn interpolationAlpha() of the way from its pose
// after the last tick but one to its pose after the last tick, and put back to its simulated pose
// right after the frame is drawn, so the simulation, queries, scripts and replays never see the
// drawn pose.
//
// The poses are taken relative to the object's parent, so an object carried by a parent that
// moves in the frame tick (the ninja on the root that follows a moving platform) is drawn where
// the parent is, plus its own smoothed motion. Re-parenting in a tick carries the last pose over
// into the new parent's space. A move of more than kTeleportDistance in one tick, or any move made
// outside the ticks (a script placing the object in Update), is drawn as it is, without a glide.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace ln {

class Transform;

class TransformInterpolator : public Component {
    LN_TYPE(TransformInterpolator, Component)

public:
    // Farther than any body moves in one 0.02 s step (Box2D caps it at 2 units): a teleport.
    static constexpr float kTeleportDistance = 2.0f;

    ~TransformInterpolator() override;
    // Forgets the last tick's pose: the next frame draws the object where it is.
    void Teleported() { valid_ = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TransformInterpolation;
    Vec3 prev_{}, curr_{};              // local positions after the last two ticks
    float prevRot_ = 0.0f, currRot_ = 0.0f;  // local rotations
    Vec3 currWorld_{};                   // world position after the last tick
    float currWorldRot_ = 0.0f;
    const Transform* parent_ = nullptr;  // the parent at the last tick
    bool valid_ = false;
    Vec3 savedLocal_{};
    float savedLocalRot_ = 0.0f;
    bool applied_ = false;
    bool registered_ = false;
};

// Samples every interpolator after each tick and moves them around each drawn frame.
class TransformInterpolation : public EngineSystem {
public:
    TransformInterpolation();
    ~TransformInterpolation() override;
    void LateFixedStep() override;
    void Add(TransformInterpolator& t);
    void Remove(TransformInterpolator& t);
    // The draw hooks (public for tests that draw without a window).
    void BeforeDraw(float alpha);
    void AfterDraw();

private:
    std::vector<TransformInterpolator*> items_;
    int hooks_ = -1;
};

}  // namespace ln
