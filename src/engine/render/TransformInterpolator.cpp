/*
 * Smooths motion between fixed ticks by drawing objects at a blend of their last two simulated
 * poses. Enabled components register with one shared system, which records a pose in each
 * LateFixedStep. Its draw hooks put the blended pose into the transform before drawing and take it
 * out afterwards, so the simulation never works from a blended pose.
 */
#include "engine/render/TransformInterpolator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace ln {

LN_DEFINE_TYPE(TransformInterpolator)
void TransformInterpolator::Describe(TypeBuilder<TransformInterpolator>&) {}

TransformInterpolator::~TransformInterpolator() {
    if (registered_ && Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<TransformInterpolation>()) s->Remove(*this);
}

void TransformInterpolator::OnEnable() {
    // Poses recorded before a disable are stale; this makes the next tick start afresh instead of
    // blending from them.
    valid_ = false;
    Engine::Get().System<TransformInterpolation>().Add(*this);
}

void TransformInterpolator::OnDisable() {
    if (auto* s = Engine::Get().FindSystem<TransformInterpolation>()) s->Remove(*this);
}

TransformInterpolation::TransformInterpolation() {
    // The hooks capture this, so the destructor has to remove them while the renderer still
    // exists.
    if (Renderer* r = Engine::Get().FindSystem<Renderer>())
        hooks_ = r->AddDrawHooks([this] { BeforeDraw(Renderer::interpolationAlpha()); }, [this] { AfterDraw(); });
}

TransformInterpolation::~TransformInterpolation() {
    if (hooks_ >= 0 && Engine::Exists())
        if (Renderer* r = Engine::Get().FindSystem<Renderer>()) r->RemoveDrawHooks(hooks_);
}

void TransformInterpolation::Add(TransformInterpolator& t) {
    if (t.registered_) return;
    t.registered_ = true;
    items_.push_back(&t);
}

void TransformInterpolation::Remove(TransformInterpolator& t) {
    if (!t.registered_) return;
    t.registered_ = false;
    std::erase(items_, &t);
}

void TransformInterpolation::LateFixedStep() {
    for (TransformInterpolator* t : items_) {
        const Transform& tr = t->transform();
        const Transform* parent = tr.parent();
        const Vec3 local = tr.localPosition();
        const float localRot = tr.localRotation();
        // Local poses under different parents cannot be blended. If the object last stood at world
        // x 5 and its new parent is at x 3, unturned and unscaled, the old pose becomes local x 2.
        if (t->valid_ && parent != t->parent_) {
            // Re-parented in this tick: the last pose, as it stood in the world, in the new
            // parent's space.
            t->curr_ = parent ? parent->InverseTransformPoint(t->currWorld_) : t->currWorld_;
            t->currRot_ = parent ? t->currWorldRot_ - parent->rotation() : t->currWorldRot_;
        }
        t->prev_ = t->curr_;
        t->prevRot_ = t->currRot_;
        t->curr_ = local;
        t->currRot_ = localRot;
        t->currWorld_ = tr.position();
        t->currWorldRot_ = tr.rotation();
        t->parent_ = parent;
        const Vec2 step{t->curr_.x - t->prev_.x, t->curr_.y - t->prev_.y};
        // A first pose or a long jump has nothing sensible to blend from, so both poses are made
        // equal and the object appears at once in its new place. Only x and y count toward the
        // distance.
        if (!t->valid_ || step.SqrMagnitude() > TransformInterpolator::kTeleportDistance * TransformInterpolator::kTeleportDistance) {
            t->prev_ = t->curr_;
            t->prevRot_ = t->currRot_;
            t->valid_ = true;
        }
    }
}

void TransformInterpolation::BeforeDraw(float alpha) {
    for (TransformInterpolator* t : items_) {
        // Cleared first, so that whichever way this round is left, AfterDraw restores only poses
        // saved for this draw.
        t->applied_ = false;
        if (!t->valid_) continue;
        Transform& tr = t->transform();
        const Vec3 now = tr.localPosition();
        // Exact comparison works because curr_ and currRot_ were copied from these same getters in
        // the last tick.
        if (tr.parent() != t->parent_ || now.x != t->curr_.x || now.y != t->curr_.y || tr.localRotation() != t->currRot_) {
            t->valid_ = false;  // moved outside the ticks: draw it where it is
            continue;
        }
        if (t->prev_.x == t->curr_.x && t->prev_.y == t->curr_.y && t->prevRot_ == t->currRot_) continue;  // at rest
        t->savedLocal_ = now;
        t->savedLocalRot_ = tr.localRotation();
        // From x 2 to x 4 at alpha 0.25 the object is drawn at 2.5. Depth is not blended.
        tr.SetLocalPosition({t->prev_.x + (t->curr_.x - t->prev_.x) * alpha, t->prev_.y + (t->curr_.y - t->prev_.y) * alpha, now.z});
        if (t->prevRot_ != t->currRot_) tr.SetLocalRotation(t->prevRot_ + Mathf::DeltaAngle(t->prevRot_, t->currRot_) * alpha);
        t->applied_ = true;
    }
}

void TransformInterpolation::AfterDraw() {
    // Back to the simulated pose: the saved local values, exactly as they were.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        TransformInterpolator* t = *it;
        if (!t->applied_) continue;
        Transform& tr = t->transform();
        // The saved values are written back rather than computed: any rounding difference would
        // look like an outside move to the next BeforeDraw and stop the blending.
        tr.SetLocalPosition(t->savedLocal_);
        tr.SetLocalRotation(t->savedLocalRot_);
        t->applied_ = false;
    }
}

}  // namespace ln
