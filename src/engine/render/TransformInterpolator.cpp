#include "engine/render/TransformInterpolator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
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
    valid_ = false;
    Engine::Get().System<TransformInterpolation>().Add(*this);
}

void TransformInterpolator::OnDisable() {
    if (auto* s = Engine::Get().FindSystem<TransformInterpolation>()) s->Remove(*this);
}

TransformInterpolation::TransformInterpolation() {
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
        t->prev_ = t->curr_;
        t->prevRot_ = t->currRot_;
        t->curr_ = tr.position();
        t->currRot_ = tr.rotation();
        if (!t->valid_) {
            t->prev_ = t->curr_;
            t->prevRot_ = t->currRot_;
            t->valid_ = true;
        }
    }
}

void TransformInterpolation::BeforeDraw(float alpha) {
    for (TransformInterpolator* t : items_) {
        t->applied_ = false;
        if (!t->valid_) continue;
        Transform& tr = t->transform();
        const Vec3 now = tr.position();
        if (now.x != t->curr_.x || now.y != t->curr_.y || tr.rotation() != t->currRot_) {
            t->valid_ = false;  // moved outside the ticks: draw it where it is
            continue;
        }
        t->savedLocal_ = tr.localPosition();
        t->savedLocalRot_ = tr.localRotation();
        const Vec3 p = Vec3::Lerp(t->prev_, t->curr_, alpha);
        tr.SetPosition({p.x, p.y, now.z});
        if (t->prevRot_ != t->currRot_) tr.SetRotation(t->prevRot_ + Mathf::DeltaAngle(t->prevRot_, t->currRot_) * alpha);
        t->applied_ = true;
    }
}

void TransformInterpolation::AfterDraw() {
    // Back to the simulated pose: the saved local values, exactly as they were.
    for (TransformInterpolator* t : items_) {
        if (!t->applied_) continue;
        Transform& tr = t->transform();
        tr.SetLocalPosition(t->savedLocal_);
        tr.SetLocalRotation(t->savedLocalRot_);
        t->applied_ = false;
    }
}

}  // namespace ln
