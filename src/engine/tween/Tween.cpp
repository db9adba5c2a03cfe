/*
 * Implements the tween handle by looking its core up anew on every call, so the handle never holds
 * a pointer to it. When Core finds nothing, which includes having no engine or no TweenSystem,
 * setters and controls do nothing and queries return false or 0. Setters write straight into the
 * core and return the handle for chaining, while Kill and Complete are passed to the TweenSystem.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace ln {
namespace {

TweenSystem* System() { return Engine::Exists() ? Engine::Get().FindSystem<TweenSystem>() : nullptr; }

detail::TweenCore* Core(const Tween& t) {
    TweenSystem* s = System();
    return s ? s->Resolve(t) : nullptr;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Core(*this)) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative values become 0, and so does NaN, since it fails the comparison.
    if (auto* c = Core(*this)) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Core(*this)) {
        // Any negative count is stored as -1, so -5 loops endlessly just as -1 does.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* c = Core(*this)) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Core(*this)) c->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (auto* c = Core(*this)) {
        c->target = target ? target->handle() : ObjectHandle{};
        // Cleared first, so changing the target from a component to another kind of object, or to
        // null, does not leave the old owner behind.
        c->targetOwner = {};
        if (auto* comp = dynamic_cast<const Component*>(target)) c->targetOwner = comp->gameObject().handle();
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // There is one slot per event: a second call replaces the earlier callback, and an empty
    // function removes it. The four setters below work the same way.
    if (auto* c = Core(*this)) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = Core(*this)) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* c = Core(*this)) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Core(*this)) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* c = Core(*this)) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // System() cannot be null here, because Core has just found the core through it.
    if (auto* c = Core(*this)) System()->Kill(*c, complete);
}

void Tween::Complete() {
    if (auto* c = Core(*this)) System()->Complete(*c);
}

void Tween::Pause() {
    // A flag and not a counter, so one Play undoes any number of Pause calls.
    if (auto* c = Core(*this)) c->paused = true;
}

void Tween::Play() {
    if (auto* c = Core(*this)) c->paused = false;
}

bool Tween::IsActive() const { return Core(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const auto* c = Core(*this);
    return c && !c->paused;
}

float Tween::Duration() const {
    const auto* c = Core(*this);
    // 0 is also the answer for a tween that is gone; IsActive tells the two apart.
    return c ? c->duration : 0.0f;
}

float Tween::Elapsed() const {
    const auto* c = Core(*this);
    return c ? c->elapsed : 0.0f;
}

}  // namespace ln
