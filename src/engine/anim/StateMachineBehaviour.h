// A state behaviour: code attached to one state of an animator controller by class name.
//
//   class WolfMain : public ln::StateMachineBehaviour {
//   public:
//       void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) override;
//   };
//   ln::StateBehaviours::Register<WolfMain>("WolfMain");   // once, before controllers load
//
// Lifetime: each animator makes one instance per state that names the class, when its controller
// is bound (first enable, or a controller swap). The instance lives as long as the animator keeps
// that controller, so its fields carry over from one visit of the state to the next.
//
// The callbacks run in the engine's Animate phase, inside the animator's update: OnStateEnter when
// the state is entered (also the default state on the animator's first update), OnStateUpdate once
// per animator update while the state stays current (not in the update that entered it), and
// OnStateExit when a transition or Play leaves it (before the next state's OnStateEnter). Inside
// them a behaviour may set parameters, call Play, move, create, deactivate or destroy objects;
// the animator stops its update at once when its own object goes inactive.
#pragma once

namespace ln {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace ln
