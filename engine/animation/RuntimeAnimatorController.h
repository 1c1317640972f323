#pragma once
// The authored data of an animator, a plain record built in code and shared by the animators
// that use it:
//
//   auto c = std::make_shared<RuntimeAnimatorController>();
//   c->parameters = {{"IsMove", AnimatorControllerParameterType::Bool}};
//   c->states = {{"Idle", {"idle", 1, true}}, {"Move", {"run", 0.8f, true}}};
//   c->states[0].transitions = {{"Move", {{AnimatorConditionMode::If, "IsMove"}}}};
//   animator->SetRuntimeAnimatorController(c);
#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"

namespace engine {

struct RuntimeAnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;  // the state machine of layer 0
    std::string defaultState;           // empty: the first state
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's
    // Layer names; only layer 0 has states, the others carry a weight.
    std::vector<std::string> layers{"Base Layer"};
};

}  // namespace engine
