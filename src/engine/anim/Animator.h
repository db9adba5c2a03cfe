// Plays an animator controller on its object: keeps the controller's parameters, runs its state
// machine, drives the sprites and poses of the clips, fires animation events and calls state
// behaviours. Animators update in the engine's Animate phase (after Update and the routines, before
// the tweens), so parameters set in Update take effect in the same frame; an AnimatePhysics
// animator updates in each physics tick instead (after the physics step and its callbacks).
//
// One animator update, for the current state:
//   1. a Play requested since the last update takes effect (exit the old state, enter the new);
//   2. the state's clock advances by the frame's time (game time, or real time with
//      UpdateMode::UnscaledTime) times the animator's and the state's speed; the clip's sprites and
//      poses are set for the new time;
//   3. events whose clip time the clock passed fire, in time order, once per loop (also when one
//      frame jumps over them or across the loop point);
//   4. OnStateUpdate of the state's behaviours;
//   5. transitions: the AnyState transitions first, then the state's own, each group in the order
//      they are written; the first whose exit time is reached (if it has one) and whose
//      conditions all hold fires. It consumes the triggers it tested, calls OnStateExit of the old
//      state, enters the new one at time 0 (its first frame is shown at once: transitions are
//      instant) and calls OnStateEnter. At most one transition fires per update.
//
// A disabled animator (enabled = false) stands still and keeps its state. Deactivating its object
// resets it to the default state and default parameter values when it is next activated, unless
// keepAnimatorStateOnDisable is set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace ln {

// When an animator updates: Normal, once a frame in the Animate phase by game time (it stands at
// time scale 0); UnscaledTime, once a frame by real time (pause menus); AnimatePhysics, once per
// physics tick by the fixed step, after the physics step and its callbacks (so state behaviours
// that move bodies move them by exactly one step per tick, whatever the frame rate).
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1, AnimatePhysics = 2 };

class Animator : public Component {
    LN_TYPE(Animator, Component)

public:
    Animator();
    ~Animator() override;

    // Multiplies the speed of every state (0 freezes the clock; events and transitions by exit
    // time wait).
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    const AnimatorController* runtimeAnimatorController() const { return controller_; }
    // Swaps the controller: parameters take the new controller's defaults, new state behaviour
    // instances are made and the default state is entered on the next update. Null stops the
    // animator.
    void SetRuntimeAnimatorController(const AnimatorController* controller);
    // By name (AnimatorController::Find); false, with the controller unchanged, when it does not load.
    bool SetRuntimeAnimatorController(std::string_view name);

    // Parameters by name. An unknown name or a parameter of another type is an error, logged once
    // per name for this animator; setters then do nothing and getters return the zero value.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    // A trigger stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // The same by id: a parameter's name interned once (keep it in a constant,
    //   static const ln::NameId kGrounded = ln::Animator::StringToHash("Grounded");
    // and a frame's calls compare ids, no strings).
    static NameId StringToHash(std::string_view name) { return InternName(name); }
    void SetBool(NameId id, bool value);
    void SetInteger(NameId id, int value);
    void SetFloat(NameId id, float value);
    void SetTrigger(NameId id);
    void ResetTrigger(NameId id);
    bool GetBool(NameId id) const;
    int GetInteger(NameId id) const;
    float GetFloat(NameId id) const;

    // Switches to a state by name at the next update (this frame's Animate phase when called
    // before it), at a normalised time (0: its start). An unknown state is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    bool HasState(std::string_view stateName) const;

    // The current state (layer 0 is the only layer). Empty name without a controller.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // Transitions are instant: never in one.
    bool IsInTransition(int /*layer*/ = 0) const { return false; }

    // Back to the default state and parameter values (state behaviours keep their instances).
    void Rebind();
    // Advances by deltaTime seconds now (the Animate phase calls it; tests and tools may too).
    void Tick(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void Bind();
    void ResetParameters();
    int Param(NameId id, AnimatorParameterType type) const;
    void ReportOnce(std::string message, std::string_view key) const;
    bool Alive() const;
    AnimatorStateInfo InfoFor(int state) const;
    void ChangeState(int to, float normalizedTime, bool exitOld);
    void ApplyPose();
    void ResolveBindings(const AnimationClip& clip);
    bool FireEvents(const AnimationClip& clip, float from, float to);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorTransition& t, float n0, float n1) const;
    void EvaluateTransitions(float n0, float n1);
    template <class F>
    bool ForBehaviours(int state, F&& f);

    const AnimatorController* controller_ = nullptr;
    std::vector<ParamValue> params_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::vector<Ref<Component>> bindings_;
    std::vector<std::uint8_t> bindingState_;  // 0 unresolved, 1 found, 2 missing (reported)
    int state_ = -1;
    float time_ = 0.0f;           // seconds into the current state (grows across loops)
    bool entered_ = false;        // OnStateEnter of the current state has run
    bool resetOnEnable_ = false;
    int pendingPlay_ = -1;
    float pendingTime_ = 0.0f;
    std::uint32_t serial_ = 0;  // bumped on each state change or rebind; callbacks check it
    int busy_ = 0;              // inside events or behaviour callbacks
    bool hasPendingController_ = false;
    const AnimatorController* pendingController_ = nullptr;
    mutable std::vector<std::string> reported_;
    std::size_t tickIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace ln
