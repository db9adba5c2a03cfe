// An animator controller: the parameters, states, transitions and clips of one animation state
// machine, loaded from a JSON file under assets/anim/ (the format is in docs/animation.md).
// Controllers are shared: Find loads each file once and keeps it for the whole run, so animators
// hold them as plain `const AnimatorController*`.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Type.h"

namespace ln {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    NameId id = 0;  // the name interned (Animator::StringToHash), for look-ups by id
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  // -1: AnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    bool canTransitionToSelf = false;  // AnyState transitions only
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // -1: no clip (a state for behaviours only; it counts 1 s a loop)
    float speed = 1.0f;
    // A float parameter that multiplies the state's speed (-1: none). A negative value plays the
    // clip backwards (a walk played in reverse while stepping back); its events do not fire then.
    int speedParameter = -1;
    std::vector<std::string> behaviours;  // class names (StateBehaviours)
    // The designer values of each behaviour (parallel to behaviours; null: none given).
    std::vector<std::shared_ptr<const nlohmann::json>> behaviourFields;
    std::vector<AnimatorTransition> transitions;
    int behaviourBase = 0;  // index of its first behaviour in an animator's table
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's
    std::vector<AnimationClip> clips;
    int defaultState = 0;
    int bindingCount = 0;    // tracks over all clips
    int behaviourCount = 0;  // behaviours over all states

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    int FindParameter(NameId parameterId) const;
    const AnimationClip* ClipOf(const AnimatorState& s) const { return s.clip >= 0 ? &clips[static_cast<std::size_t>(s.clip)] : nullptr; }
    // Seconds of one loop of a state at speed 1.
    float StateLength(const AnimatorState& s) const;

    // Builds a controller from its JSON; null with err naming the clip, state or key at fault.
    // Sprite names must exist in the atlases and behaviour classes must be registered.
    static std::unique_ptr<AnimatorController> Parse(const nlohmann::json& j, std::string name, std::string& err);
    // The controller named `name` (a file anim/**/<name>.json), loaded on first use and shared.
    // Null when it does not exist or does not load; the reason is logged once.
    static const AnimatorController* Find(std::string_view name);
    // Makes a controller findable by its name (controllers built in code or tests); replaces one
    // of the same name. Animators holding the replaced one keep a dangling pointer: only for
    // set-up before scenes run.
    static const AnimatorController* Add(std::unique_ptr<AnimatorController> controller);
    // Forgets every loaded controller (tests).
    static void Clear();
};

}  // namespace ln
