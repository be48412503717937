#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

class Animator;
class AnimatorParameters;

// Plays one layer of an animator: the current state and its clock, its timed events, and the
// transitions out of it. A state entered (by Play or a transition) fires its events at time 0 in
// the step that enters it; its clock runs from the next step on.
class AnimatorLayerPlayer {
public:
    // Resolves the layer's names to indices; a missing description gives a layer without states.
    AnimatorLayerPlayer(const AnimatorLayer* description, AnimatorParameters& parameters);

    bool Play(const std::string& stateName);
    const std::string& StateName() const;
    float StateTime() const { return time_; }

    // One animation step: the state's clock and events, then at most one transition. Stops early
    // when an event's receiver changes this layer's state or stops the animator.
    void Advance(float deltaTime, Animator& animator, AnimatorParameters& parameters);

private:
    struct Condition {
        std::size_t parameter = 0;
        bool value = true;
    };
    struct Transition {
        int from = ANY_STATE;
        int to = 0;
        bool afterEnd = false;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* description = nullptr;
        std::vector<const AnimationEvent*> events;  // by time
    };
    static constexpr int ANY_STATE = -1;
    static constexpr int NO_STATE = -1;

    int FindState(const std::string& name) const;
    void Enter(int state);
    // Fires the current state's events after `from` (at or after 0 when `from` is negative) up to
    // `to`, going round a looping state. False when a receiver changed the layer or stopped the animator.
    bool PlayEvents(float from, float to, Animator& animator);
    bool PlayEventsWithin(float from, float to, Animator& animator);
    void TakeTransition(AnimatorParameters& parameters);
    static bool Holds(const Transition& transition, const AnimatorParameters& parameters);

    std::vector<State> states_;
    std::vector<Transition> transitions_;  // from any state first, then in the description's order
    int state_ = NO_STATE;
    float time_ = 0;
    bool entered_ = false;   // events at time 0 still to fire
    bool finished_ = false;  // played to its end (a looping state: once round)
    std::uint32_t generation_ = 0;
};

}  // namespace engine
