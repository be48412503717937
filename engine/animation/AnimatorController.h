#pragma once

#include <string>
#include <vector>

namespace engine {

// A character's animation description, as level data gives it (usually one named asset shared by
// every copy of a character). Plain records; Animator reads them.

enum class AnimatorParameterType { Bool, Trigger };

// A flag the game sets by name. A trigger stays set until a transition that asks for it is taken
// (which clears it) or the game resets it.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

// At `time` seconds into its state, calls the method `name` on the animator's object (every
// component there that implements AnimationEventReceiver hears it).
struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimatorState {
    std::string name;
    // Seconds; a looping state starts over after it, any other state stays at its end.
    float duration = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// Holds when the parameter has the value (a trigger condition asks for true).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// Moves a layer from `from` (empty: from any state but `to` itself) to `to` when every condition
// holds and, with `afterEnd`, once the state has played to its end (a looping one: once round).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool afterEnd = false;
};

struct AnimatorLayer {
    std::string name;
    // The state the layer starts in; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // What is wrong with the description, one line each (unknown states and parameters, triggers
    // asked to be false, durations and event times out of range, transitions that can never wait).
    std::vector<std::string> Problems() const;
};

}  // namespace engine
