/*
 * Checks a description for mistakes and reports them as text, changing nothing and never stopping
 * at the first one. Problems looks at the parameter names, then at each layer's states and
 * transitions, and the helpers append to one shared list. Every line starts with where the fault
 * is, such as "layer 0 state 'Run'", so that it can be read on its own.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// The result points into the controller's own vector, so it holds only while that vector is
// unchanged. With a repeated name the first declaration is found.
const AnimatorParameter* FindParameter(const AnimatorController& controller, const std::string& name) {
    const auto it = std::find_if(controller.parameters.begin(), controller.parameters.end(),
                                 [&](const AnimatorParameter& parameter) { return parameter.name == name; });
    return it == controller.parameters.end() ? nullptr : &*it;
}

bool HasState(const AnimatorLayer& layer, const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(),
                       [&](const AnimatorState& state) { return state.name == name; });
}

void CheckStates(const AnimatorLayer& layer, const std::string& where, std::vector<std::string>& problems) {
    std::set<std::string> seen;
    for (const AnimatorState& state : layer.states) {
        const std::string at = where + " state '" + state.name + "'";
        // insert reports false in its second member when the name is already there, so a name used
        // three times gives two lines.
        if (!seen.insert(state.name).second) {
            problems.push_back(at + ": named twice");
        }
        // Written as a negation so that a NaN duration is reported too; a plain test for 0 or less
        // would let it through.
        if (!(state.duration > 0)) {
            problems.push_back(at + ": duration must be above 0");
        }
        for (const AnimationEvent& event : state.events) {
            // Both ends are allowed: with a duration of 1, events at 0 and 1 pass and one at 1.2
            // is reported.
            if (event.time < 0 || event.time > state.duration) {
                problems.push_back(at + ": event '" + event.name + "' at " + std::to_string(event.time) +
                                   " s lies outside the state's duration");
            }
            if (event.name.empty()) {
                problems.push_back(at + ": an event without a method name");
            }
        }
    }
    // An empty default is no mistake, as the layer then starts in its first state.
    if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState)) {
        problems.push_back(where + ": default state '" + layer.defaultState +
                           "' is not a state of the layer");
    }
}

void CheckTransitions(const AnimatorController& controller, const AnimatorLayer& layer,
                      const std::string& where, std::vector<std::string>& problems) {
    for (const AnimatorTransition& transition : layer.transitions) {
        const std::string at = where + " transition '" +
                               (transition.from.empty() ? "(any)" : transition.from) + "' -> '" +
                               transition.to + "'";
        // An empty source means any state, so there is no name to look up. The target has no such
        // meaning and is looked up in every case.
        if (!transition.from.empty() && !HasState(layer, transition.from)) {
            problems.push_back(at + ": no state '" + transition.from + "'");
        }
        if (!HasState(layer, transition.to)) {
            problems.push_back(at + ": no state '" + transition.to + "'");
        }
        // With nothing to wait for, the transition would be taken in the first step that finds the
        // layer in its source state.
        if (transition.conditions.empty() && !transition.afterEnd) {
            problems.push_back(at + ": needs a condition or afterEnd, or it is taken at once");
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            const AnimatorParameter* parameter = FindParameter(controller, condition.parameter);
            if (parameter == nullptr) {
                // The unknown name is handled first, because the next test reads the parameter's
                // type through the pointer.
                problems.push_back(at + ": no parameter '" + condition.parameter + "'");
            } else if (parameter->type == AnimatorParameterType::Trigger && !condition.value) {
                problems.push_back(at + ": trigger '" + condition.parameter +
                                   "' can only be asked to be set");
            }
        }
    }
}

}  // namespace

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    std::set<std::string> parameterNames;
    for (const AnimatorParameter& parameter : parameters) {
        if (!parameterNames.insert(parameter.name).second) {
            problems.push_back("parameter '" + parameter.name + "': named twice");
        }
    }
    // Layers are told apart by index, counted from 0 as in Animator::Play, since nothing here
    // requires their names to be present or unique.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string where = "layer " + std::to_string(i);
        CheckStates(layers[i], where, problems);
        CheckTransitions(*this, layers[i], where, problems);
    }
    return problems;
}

}  // namespace engine
