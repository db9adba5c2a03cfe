// Smooth drawing between physics ticks. Objects that move on the 50 Hz ticks (bodies, the camera
// that follows them) would be drawn in steps on a 60 Hz screen; with a TransformInterpolator the
// object is drawn at its pose interpolationAlpha() of the way from the last tick's pose to this
// tick's, and put back to its simulated pose right after the frame is drawn, so the simulation,
// queries and scripts never see the drawn pose. An object moved outside the ticks (a teleport in
// Update) is drawn where it is. Interpolated objects are placed in the order they were enabled, so
// a parent enabled before its interpolated child carries the child along.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace ln {

class TransformInterpolator : public Component {
    LN_TYPE(TransformInterpolator, Component)

public:
    ~TransformInterpolator() override;
    // Forgets the last tick's pose: the next frame draws the object where it is.
    void Teleported() { valid_ = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TransformInterpolation;
    Vec3 prev_{}, curr_{};
    float prevRot_ = 0.0f, currRot_ = 0.0f;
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
