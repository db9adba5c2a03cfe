/*
 * Runs a controller's state machine for one object. Bind sizes the parameter, behaviour and
 * binding tables from the controller, and the other methods index them with numbers the controller
 * supplies. Setters and Play only store values; Tick then enters a pending state, moves the clock,
 * writes the pose through the bindings, fires events, calls behaviours and tests transitions, in
 * that order. Events and behaviours can call back into the same animator, so serial_ tells a
 * running step that its state has been replaced, and busy_ holds back a controller swap until the
 * outermost Tick ends.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimCodec.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/StateBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace ln {

LN_DEFINE_TYPE(Animator)
void Animator::Describe(TypeBuilder<Animator>& t) {
    // The cast picks the pointer overload over the one that takes a name. Going through the setter
    // means that assigning the property also binds the controller.
    t.Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
               static_cast<void (Animator::*)(const AnimatorController*)>(&Animator::SetRuntimeAnimatorController))
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
}

Animator::Animator() = default;

// OnDisable removes the animator from the system too; this covers one destroyed without it, so
// Remove has to accept an animator that is no longer listed. The engine may already be gone at
// shutdown.
Animator::~Animator() {
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<AnimatorSystem>()) s->Remove(*this);
}

// ---- controller and parameters ----

void Animator::SetRuntimeAnimatorController(const AnimatorController* controller) {
    if (busy_ > 0) {
        // Swapping from inside an event or a state behaviour would free the behaviour that is
        // running: do it when the update ends.
        hasPendingController_ = true;
        // A later request in the same update replaces an earlier one. Null is a valid request (it
        // stops the animator), which is why a separate flag marks that one is waiting.
        pendingController_ = controller;
        return;
    }
    controller_ = controller;
    Bind();
    if (isActiveAndEnabled()) ApplyPose();
}

bool Animator::SetRuntimeAnimatorController(std::string_view name) {
    const AnimatorController* c = AnimatorController::Find(name);
    if (!c) return false;
    SetRuntimeAnimatorController(c);
    return true;
}

// Rebuilds all per-controller state. The old behaviours are destroyed without OnStateExit, and the
// default state's OnStateEnter waits for the next Tick. Clearing reported_ lets the new controller
// log its own errors, and pendingPlay_ must go because it is an index into the old controller's
// states. Without a controller state_ is -1, which makes Tick and ApplyPose return at once.
void Animator::Bind() {
    ++serial_;
    reported_.clear();
    behaviours_.clear();
    bindings_.clear();
    bindingState_.clear();
    pendingPlay_ = -1;
    time_ = 0.0f;
    entered_ = false;
    resetOnEnable_ = false;
    if (!controller_) {
        params_.clear();
        state_ = -1;
        return;
    }
    params_.assign(controller_->parameters.size(), ParamValue{});
    ResetParameters();
    behaviours_.resize(static_cast<std::size_t>(controller_->behaviourCount));
    for (const AnimatorState& s : controller_->states)
        for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
            std::unique_ptr<StateMachineBehaviour> b = StateBehaviours::Create(s.behaviours[i]);
            // The loader has tried these values on a probe instance already.
            std::string err;
            if (b && i < s.behaviourFields.size() && s.behaviourFields[i] && !b->SetFields(*s.behaviourFields[i], err))
                Log::Error("Animator on '" + gameObject().name + "': state '" + s.name + "': behaviour '" + s.behaviours[i] + "': " + err);
            // All states share one flat table: with behaviourBase 3, a state's second behaviour
            // sits in slot 4. A behaviour that could not be created leaves a null slot, which
            // ForBehaviours skips, so the later slots keep their places.
            behaviours_[static_cast<std::size_t>(s.behaviourBase) + i] = std::move(b);
        }
    bindings_.assign(static_cast<std::size_t>(controller_->bindingCount), Ref<Component>());
    bindingState_.assign(static_cast<std::size_t>(controller_->bindingCount), 0);
    state_ = controller_->defaultState;
}

void Animator::ResetParameters() {
    if (!controller_) return;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters[i];
        params_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
}

// Unlike Bind, this keeps the behaviour instances, the resolved bindings and the list of reported
// errors. The state being left gets no OnStateExit. The new serial_ stops an event or behaviour
// loop that is running when a callback calls this.
void Animator::Rebind() {
    if (!controller_) return;
    ++serial_;
    ResetParameters();
    state_ = controller_->defaultState;
    time_ = 0.0f;
    entered_ = false;
    pendingPlay_ = -1;
    if (isActiveAndEnabled()) ApplyPose();
}

// Parameter and state names share this list, so the first error under a name silences later ones
// under it until Bind clears the list. The list is mutable because the const getters report too.
void Animator::ReportOnce(std::string message, std::string_view key) const {
    for (const auto& r : reported_)
        if (r == key) return;
    reported_.emplace_back(key);
    Log::Error(message);
}

// The gate for the typed getters and setters: it returns an index into params_ only when the
// parameter exists with the type asked for, else -1 after reporting.
int Animator::Param(NameId id, AnimatorParameterType type) const {
    const std::string& name = NameOf(id);
    if (!controller_) {
        ReportOnce("Animator on '" + gameObject().name + "' has no controller (parameter '" + name + "')", name);
        return -1;
    }
    const int i = controller_->FindParameter(id);
    if (i < 0) {
        ReportOnce("Animator on '" + gameObject().name + "': parameter '" + name + "' does not exist in controller '" +
                       controller_->name + "'",
                   name);
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters[static_cast<std::size_t>(i)].type;
    if (actual != type) {
        // Indexed by the enum's value, so the order here must follow AnimatorParameterType.
        static const char* const kNames[] = {"float", "int", "bool", "trigger"};
        ReportOnce("Animator on '" + gameObject().name + "': parameter '" + name + "' of controller '" +
                       controller_->name + "' is a " + kNames[static_cast<int>(actual)] + ", not a " + kNames[static_cast<int>(type)],
                   name);
        return -1;
    }
    return i;
}

void Animator::SetBool(NameId n, bool v) {
    if (const int i = Param(n, AnimatorParameterType::Bool); i >= 0) params_[static_cast<std::size_t>(i)].b = v;
}
void Animator::SetInteger(NameId n, int v) {
    if (const int i = Param(n, AnimatorParameterType::Int); i >= 0) params_[static_cast<std::size_t>(i)].i = v;
}
void Animator::SetFloat(NameId n, float v) {
    if (const int i = Param(n, AnimatorParameterType::Float); i >= 0) params_[static_cast<std::size_t>(i)].f = v;
}
// A trigger is stored in the same b as a bool; the type check in Param keeps the two apart.
void Animator::SetTrigger(NameId n) {
    if (const int i = Param(n, AnimatorParameterType::Trigger); i >= 0) params_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(NameId n) {
    if (const int i = Param(n, AnimatorParameterType::Trigger); i >= 0) params_[static_cast<std::size_t>(i)].b = false;
}
bool Animator::GetBool(NameId n) const {
    const int i = Param(n, AnimatorParameterType::Bool);
    return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(NameId n) const {
    const int i = Param(n, AnimatorParameterType::Int);
    return i >= 0 ? params_[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(NameId n) const {
    const int i = Param(n, AnimatorParameterType::Float);
    return i >= 0 ? params_[static_cast<std::size_t>(i)].f : 0.0f;
}

// By name: the name interned, then as by id.
void Animator::SetBool(std::string_view n, bool v) { SetBool(InternName(n), v); }
void Animator::SetInteger(std::string_view n, int v) { SetInteger(InternName(n), v); }
void Animator::SetFloat(std::string_view n, float v) { SetFloat(InternName(n), v); }
void Animator::SetTrigger(std::string_view n) { SetTrigger(InternName(n)); }
void Animator::ResetTrigger(std::string_view n) { ResetTrigger(InternName(n)); }
bool Animator::GetBool(std::string_view n) const { return GetBool(InternName(n)); }
int Animator::GetInteger(std::string_view n) const { return GetInteger(InternName(n)); }
float Animator::GetFloat(std::string_view n) const { return GetFloat(InternName(n)); }
// Asks without reporting, so code can probe for an optional parameter.
bool Animator::HasParameter(std::string_view n) const { return controller_ && controller_->FindParameter(n) >= 0; }

// ---- states ----

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // Only stores the request, and the last valid one before the next Tick wins; an unknown name
    // leaves an earlier request in place. Times above 1 are kept: 1.5 in a 2 s state starts its
    // clock at 3 s.
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        ReportOnce("Animator on '" + gameObject().name + "': Play: no state '" + std::string(stateName) + "'" +
                       (controller_ ? " in controller '" + controller_->name + "'" : std::string(" (no controller)")),
                   stateName);
        return;
    }
    pendingPlay_ = s;
    pendingTime_ = std::max(normalizedTime, 0.0f);
}

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->FindState(stateName) >= 0; }

AnimatorStateInfo Animator::InfoFor(int state) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    const AnimationClip* clip = controller_->ClipOf(s);
    info.name = s.name;
    info.length = controller_->StateLength(s);
    // Grows past 1 as the clock does: 3 s into a 2 s state gives 1.5. A state other than the
    // current one has no clock and gives 0.
    info.normalizedTime = state == state_ ? time_ / info.length : 0.0f;
    // The animator's own speed is not included.
    info.speed = s.speedParameter >= 0 ? s.speed * params_[static_cast<std::size_t>(s.speedParameter)].f : s.speed;
    info.loop = clip && clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int) const { return InfoFor(state_); }

bool Animator::Alive() const { return isActiveAndEnabled(); }

// Calls f on each behaviour of a state. The result is false when a callback changed the state,
// rebound or disabled the animator; the remaining behaviours are then skipped, and the caller must
// not go on with the old state. The info is taken once, so they all see the same clock.
template <class F>
bool Animator::ForBehaviours(int state, F&& f) {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    if (s.behaviours.empty()) return true;
    const AnimatorStateInfo info = InfoFor(state);
    const std::uint32_t serial = serial_;
    ++busy_;
    bool ok = true;
    for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
        StateMachineBehaviour* b = behaviours_[static_cast<std::size_t>(s.behaviourBase) + i].get();
        if (!b) continue;
        f(*b, info);
        if (serial_ != serial || !Alive()) {
            ok = false;
            break;
        }
    }
    --busy_;
    return ok;
}

// The order matters. OnStateExit runs while state_ and time_ still describe the old state, so its
// info is right. The pose is written before OnStateEnter, so a behaviour finds the new state's
// first frame already in place. A transition from a state to itself goes through the same exit and
// enter.
void Animator::ChangeState(int to, float normalizedTime, bool exitOld) {
    if (exitOld && entered_ && state_ >= 0) {
        ForBehaviours(state_, [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateExit(*this, i); });
    }
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(to)];
    state_ = to;
    time_ = normalizedTime * controller_->StateLength(s);
    entered_ = true;
    // Bumped after the exit callbacks and before the enter callbacks: loops started for the old
    // state see the change, while the ForBehaviours call below starts from the new value.
    ++serial_;
    if (const AnimationClip* clip = controller_->ClipOf(s)) ResolveBindings(*clip);
    ApplyPose();
    if (Alive()) ForBehaviours(to, [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateEnter(*this, i); });
}

// ---- clips ----

void Animator::ResolveBindings(const AnimationClip& clip) {
    auto resolve = [&](std::size_t slot, const std::string& path, bool wantsRenderer) {
        // A live binding is kept. One whose target has been destroyed, or was missing before, is
        // looked up again each time its clip is resolved, but a target that stays missing is
        // logged once.
        if (bindings_[slot]) return;
        Transform* t = path.empty() ? &transform() : transform().Find(path);
        Component* c = nullptr;
        // The kind of component stored here must match the static_casts in ApplyPose: a
        // SpriteRenderer for sprite, colour and alpha tracks, the Transform for the rest.
        if (t) c = wantsRenderer ? static_cast<Component*>(t->gameObject().GetComponent<SpriteRenderer>()) : t;
        if (c) {
            bindings_[slot] = c;
            bindingState_[slot] = 1;
        } else if (bindingState_[slot] != 2) {
            bindingState_[slot] = 2;
            Log::Error("Animator on '" + gameObject().path() + "': clip '" + clip.name + "' of controller '" + controller_->name +
                       "' animates " + (path.empty() ? std::string("the object itself") : "'" + path + "'") + ", which has no " +
                       (wantsRenderer ? "SpriteRenderer" : "object at that path"));
        }
    };
    // Slots run through the sprite tracks, then the pose tracks, and ApplyPose must walk them in
    // the same order. With bindingBase 4 and two sprite tracks, the first pose track uses slot 6.
    std::size_t slot = static_cast<std::size_t>(clip.bindingBase);
    for (const SpriteTrack& t : clip.spriteTracks) resolve(slot++, t.path, true);
    for (const PoseTrack& t : clip.poseTracks)
        resolve(slot++, t.path, t.property == PoseProperty::Color || t.property == PoseProperty::Alpha);
}

void Animator::ApplyPose() {
    if (!controller_ || state_ < 0) return;
    const AnimationClip* clip = controller_->ClipOf(controller_->states[static_cast<std::size_t>(state_)]);
    if (!clip) return;
    if (!entered_) ResolveBindings(*clip);  // the default state before its first update
    const float ct = clip->ClipTime(time_);
    std::size_t slot = static_cast<std::size_t>(clip->bindingBase);
    for (const SpriteTrack& t : clip->spriteTracks) {
        if (auto* r = static_cast<SpriteRenderer*>(bindings_[slot++].get())) r->sprite = AnimationClip::Sample(t, ct);
    }
    for (const PoseTrack& t : clip->poseTracks) {
        // The slot advances before the null check, so a missing target skips its own track without
        // shifting the others.
        Component* c = bindings_[slot++].get();
        if (!c) continue;
        float v[4] = {0, 0, 0, 1};
        AnimationClip::Sample(t, ct, v);
        switch (t.property) {
            case PoseProperty::Position: {
                auto* tr = static_cast<Transform*>(c);
                const Vec3 p = tr->localPosition();
                // 2D tracks carry no z, so the object keeps its own depth.
                tr->SetLocalPosition({v[0], v[1], p.z});
                break;
            }
            case PoseProperty::Rotation: static_cast<Transform*>(c)->SetLocalRotation(v[0]); break;
            case PoseProperty::Scale: {
                auto* tr = static_cast<Transform*>(c);
                const Vec3 s = tr->localScale();
                tr->SetLocalScale({v[0], v[1], s.z});
                break;
            }
            case PoseProperty::Color: static_cast<SpriteRenderer*>(c)->color = Color(v[0], v[1], v[2], v[3]); break;
            case PoseProperty::Alpha: static_cast<SpriteRenderer*>(c)->color.a = v[0]; break;
        }
    }
}

// Fires the events in the half-open range from <= time < to, so an event on the boundary between
// two updates fires once, in the later one, and an event at 0 fires in a state's first step. A
// clock that stands still or runs backwards fires none. Returns false when a receiver changed the
// state or disabled the animator; later events are then dropped.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || !(to > from)) return true;
    const std::uint32_t serial = serial_;
    auto fire = [&](const AnimationEvent& e) {
        ++busy_;
        // A missing receiver is not required here because the code below logs it with the clip and
        // controller names.
        const int n = SendMessage(&gameObject(), e.functionId, e.argument, SendMessageOptions::DontRequireReceiver);
        --busy_;
        if (n == 0 && Alive())
            Log::Error("animation event '" + e.function + "' of clip '" + clip.name + "' (controller '" + controller_->name +
                       "') on '" + gameObject().path() + "' has no receiver");
        return serial_ == serial && Alive();
    };
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if (e.time >= from && e.time < to && !fire(e)) return false;
        return true;
    }
    const float len = clip.length;
    auto k = static_cast<long long>(std::floor(from / len));
    const auto last = static_cast<long long>(std::floor(to / len));
    // A huge step (a hitch, a fast-forward) fires at most the last 64 loops' worth.
    if (last - k > 64) k = last - 64;
    for (; k <= last; ++k)
        for (const AnimationEvent& e : clip.events) {
            // Event times are laid out along the unwrapped clock. In a 1 s loop stepping from 0.9
            // to 1.2, an event at 0.1 is tried at 0.1 (too early) and at 1.1, where it fires.
            const float at = static_cast<float>(k) * len + e.time;
            if (at >= from && at < to && !fire(e)) return false;
        }
    return true;
}

// ---- transitions ----

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = params_[static_cast<std::size_t>(c.parameter)];
        const AnimatorParameterType type = controller_->parameters[static_cast<std::size_t>(c.parameter)].type;
        const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = x > c.threshold; break;
            case AnimatorConditionMode::Less: ok = x < c.threshold; break;
            // Equality compares whole numbers, with the threshold rounded to the nearest one, and
            // reads only the int value.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorTransition& t, float n0, float n1) const {
    const float e = t.exitTime;
    // From 1 up the exit time is a single point on the unwrapped clock, and it stays reached: with
    // 1.5, every update that ends at or after 1.5 passes, so the conditions may come true later.
    if (e >= 1.0f) return n1 >= e;
    // Below 1 the exit time comes round once per loop: it is reached in the update whose step
    // passes loop + e.
    if (!(n1 > n0)) return false;
    // k is the first loop whose exit point lies after n0. With e = 0.75, a step from 1.7 to 1.8
    // gives k = 1 and 1.75 is reached; a step from 1.8 to 1.9 gives k = 2 and 2.75 is not. If the
    // conditions fail in the update that passes the point, the transition waits for the next loop.
    const float k = std::max(0.0f, std::floor(n0 - e) + 1.0f);
    return k + e <= n1;
}

void Animator::EvaluateTransitions(float n0, float n1) {
    auto tryList = [&](const std::vector<AnimatorTransition>& list, bool any) {
        for (const AnimatorTransition& t : list) {
            // Without this, an AnyState transition whose conditions stay true would restart its
            // own target in every update.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !ExitReached(t, n0, n1)) continue;
            if (!ConditionsHold(t)) continue;
            // Only the transition that is taken uses up its triggers; those of rejected
            // transitions stay set. They are cleared before ChangeState, so a trigger set again by
            // OnStateExit or OnStateEnter survives for a later update.
            for (const AnimatorCondition& c : t.conditions)
                if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                    params_[static_cast<std::size_t>(c.parameter)].b = false;
            ChangeState(t.to, 0.0f, true);
            return true;
        }
        return false;
    };
    if (tryList(controller_->anyStateTransitions, true)) return;
    tryList(controller_->states[static_cast<std::size_t>(state_)].transitions, false);
}

// ---- the update ----

void Animator::Tick(float dt) {
    if (!controller_ || state_ < 0 || !Alive()) return;
    ++busy_;
    bool justEntered = false;
    if (pendingPlay_ >= 0) {
        const int to = pendingPlay_;
        pendingPlay_ = -1;
        ChangeState(to, pendingTime_, true);
        justEntered = true;
    } else if (!entered_) {
        // Entering the default state is not a state change, so serial_ stays the same and no
        // OnStateExit runs.
        entered_ = true;
        if (const AnimationClip* clip = controller_->ClipOf(controller_->states[static_cast<std::size_t>(state_)])) ResolveBindings(*clip);
        ForBehaviours(state_, [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateEnter(*this, i); });
        justEntered = true;
    }
    // Taken after the entry above, which may have bumped serial_ itself, so only changes made from
    // here on stop the update.
    const std::uint32_t serial = serial_;
    // A controller swap asked for by an entry callback skips the rest of the update, as the old
    // controller is about to be dropped.
    if (Alive() && !hasPendingController_) {
        const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
        const AnimationClip* clip = controller_->ClipOf(s);
        const float len = controller_->StateLength(s);
        const float t0 = time_;
        const float multiplier = s.speedParameter >= 0 ? params_[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
        // The factors multiply: dt 0.02 with animator speed 2, state speed 1.5 and a parameter of
        // 0.5 moves the clock by 0.03 s. The clock is not wrapped here; ClipTime does that when
        // sampling.
        time_ += dt * speed * s.speed * multiplier;
        const float t1 = time_;
        // Posed before the events, so a receiver sees the object as it stands at the new time.
        ApplyPose();
        const bool go = !clip || FireEvents(*clip, t0, t1);
        // The update that enters a state skips OnStateUpdate but still tests transitions. An event
        // or OnStateUpdate that changed the state ends the update here, since t0, t1 and len
        // belong to the old one.
        if (go && serial_ == serial && Alive() &&
            (justEntered || ForBehaviours(state_, [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateUpdate(*this, i); })))
            EvaluateTransitions(t0 / len, t1 / len);
    }
    --busy_;
    // A Tick called from inside a callback leaves busy_ above 0, so the swap waits for the
    // outermost one.
    if (hasPendingController_ && busy_ == 0) {
        hasPendingController_ = false;
        SetRuntimeAnimatorController(pendingController_);
    }
}

// ---- lifecycle ----

void Animator::Awake() {
    if (controller_ && state_ < 0) Bind();
}

void Animator::OnEnable() {
    // The reset happens here, not on deactivation, so parameters set while the object was inactive
    // are replaced by the defaults.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        Rebind();
    }
    Engine::Get().System<AnimatorSystem>().Add(*this);
    // Shows the current frame at once, without waiting for the first Tick.
    ApplyPose();
}

void Animator::OnDisable() {
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<AnimatorSystem>()) s->Remove(*this);
    // Only a deactivated object or parent asks for the reset. With enabled = false the object is
    // still active in the hierarchy, so state, clock and parameters stay.
    if (!gameObject().activeInHierarchy() && !keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

}  // namespace ln
