/*
 * Checks requests made on components and behaviours and passes them on. SetEnabled hands the
 * switch to the owning GameObject, while routines and invokes go to the Engine's scheduler under
 * an interned name id. The string and MessageName overloads meet in StartRoutineById and
 * InvokeById, which look the id up in the type's table before anything is scheduled.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

const TypeInfo& Component::StaticType() {
    static const TypeInfo info = TypeBuilder<Component>::Build("Component");
    return info;
}

void Component::Describe(TypeBuilder<Component>& t) { t.Property("enabled", &Component::enabled, &Component::SetEnabled); }

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

// Reads the recorded callback state, not the flag: after SetEnabled(true) on an inactive object,
// enabled() is true and this is still false.
bool Component::isActiveAndEnabled() const { return enabledState_; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is stored before this test, so a change on an inactive or not yet awoken component
    // is kept without a callback. A component being destroyed is not enabled or disabled again.
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy() || destroying_) return;
    if (value) gameObject_->EnableComponent(*this);
    else gameObject_->DisableComponent(*this);
}

LN_DEFINE_TYPE(Behaviour)
void Behaviour::Describe(TypeBuilder<Behaviour>&) {}

Behaviour::~Behaviour() {
    if (Engine::Exists()) {
        Engine& e = Engine::Get();
        // The scheduler and the behaviour list refer to this object, so both must drop it before
        // its memory goes.
        e.scheduler().StopAll(*this);
        e.UnregisterBehaviour(*this);
    }
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Error("a routine of " + GetType().name() + " could not start: '" + gameObject().name + "' is inactive");
        return 0;
    }
    // Name id 0: a routine handed over directly has no name to stop it by, only its returned id or
    // StopAllRoutines.
    return Engine::Get().scheduler().Start(*this, std::move(routine), 0);
}

RoutineId Behaviour::StartRoutine(std::string_view name, const MessageArg& arg) { return StartRoutineById(InternName(name), arg); }

RoutineId Behaviour::StartRoutine(const MessageName& name, const MessageArg& arg) { return StartRoutineById(name, arg); }

RoutineId Behaviour::StartRoutineById(NameId id, const MessageArg& arg) {
    const RoutineInfo* info = GetType().FindRoutine(id);
    if (!info) {
        Log::Error(GetType().name() + " has no routine named " + NameOf(id));
        return 0;
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Error("routine " + info->name + " could not start: '" + gameObject().name + "' is inactive");
        return 0;
    }
    Routine r;
    // start builds the routine into r and returns false for an argument it cannot take, so nothing
    // reaches the scheduler then.
    if (!info->start(*this, arg, r)) {
        Log::Error("routine " + info->name + " of " + GetType().name() + " got a " + MessageArgKindName(arg) + " argument it cannot take");
        return 0;
    }
    return Engine::Get().scheduler().Start(*this, std::move(r), id);
}

void Behaviour::StopRoutine(RoutineId id) {
    // Skips 0, which a failed start returns, so a stored id can be passed without a check.
    if (id) Engine::Get().scheduler().Stop(id);
}

void Behaviour::StopRoutine(std::string_view name) { Engine::Get().scheduler().StopByName(*this, InternName(name)); }
void Behaviour::StopRoutine(const MessageName& name) { Engine::Get().scheduler().StopByName(*this, name); }

void Behaviour::StopAllRoutines() { Engine::Get().scheduler().StopAll(*this); }

// A negative interval means a single call.
void Behaviour::Invoke(std::string_view name, float delay) { InvokeById(InternName(name), delay, -1.0f); }
void Behaviour::Invoke(const MessageName& name, float delay) { InvokeById(name, delay, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view name, float firstDelay, float every) {
    if (every <= 0.0f) {
        Log::Error("InvokeRepeating " + std::string(name) + ": the interval must be above 0; invoking once");
        every = -1.0f;
    }
    InvokeById(InternName(name), firstDelay, every);
}

void Behaviour::InvokeRepeating(const MessageName& name, float firstDelay, float every) {
    if (every <= 0.0f) {
        Log::Error("InvokeRepeating " + name.text() + ": the interval must be above 0; invoking once");
        every = -1.0f;
    }
    InvokeById(name, firstDelay, every);
}

void Behaviour::InvokeById(NameId id, float firstDelay, float every) {
    // Checked when scheduling, so a wrong name is logged at the call and not after the delay.
    if (!GetType().FindMessage(id)) {
        Log::Error("Trying to Invoke method: " + GetType().name() + "." + NameOf(id) + " couldn't be called.");
        return;
    }
    Engine::Get().scheduler().Invoke(*this, id, firstDelay, every);
}

// Name id 0 stands for all names.
void Behaviour::CancelInvoke() { Engine::Get().scheduler().CancelInvoke(*this, 0); }
void Behaviour::CancelInvoke(std::string_view name) { Engine::Get().scheduler().CancelInvoke(*this, InternName(name)); }
void Behaviour::CancelInvoke(const MessageName& name) { Engine::Get().scheduler().CancelInvoke(*this, name); }
bool Behaviour::IsInvoking() const { return Engine::Get().scheduler().IsInvoking(*this, 0); }
bool Behaviour::IsInvoking(std::string_view name) const {
    return Engine::Get().scheduler().IsInvoking(*this, InternName(name));
}
bool Behaviour::IsInvoking(const MessageName& name) const { return Engine::Get().scheduler().IsInvoking(*this, name); }

}  // namespace ln
