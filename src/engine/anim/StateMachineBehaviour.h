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
// Designer values: a controller file may give a state's instance values of its own
// ({"class": "Shooter", "fields": {"fireRate": 0.7}}, docs/animation.md). SetFields receives them
// once, right after the instance is made and before any callback; the controller's loader also
// calls it on a probe instance, so a misspelt field or a value of the wrong type fails when the
// file loads. Read them with BehaviourFields (anim/BehaviourFields.h).
//
// The callbacks run inside the animator's update (the Animate phase, or the physics tick for an
// AnimatePhysics animator): OnStateEnter when the state is entered (also the default state on the
// animator's first update), OnStateUpdate once per animator update while the state stays current
// (not in the update that entered it), and OnStateExit when a transition or Play leaves it (before
// the next state's OnStateEnter). Inside them a behaviour may set parameters, call Play, move,
// create, deactivate or destroy objects; the animator stops its update at once when its own object
// goes inactive.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ln {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    // The designer values of this instance (a JSON object). False, with err naming the field, when
    // one is unknown or of the wrong type. The default takes none.
    virtual bool SetFields(const nlohmann::json& fields, std::string& err);
};

}  // namespace ln
