/*
 * Turns one layer's description into indexed states and transitions, then plays them against a
 * clock. Advance fires the events the clock passes, takes at most one transition, and fires the
 * new state's opening events in the same step. Event receivers may call Play in the middle of
 * this, so Enter raises a generation number and the event loops give up as soon as it differs.
 * States and events are kept as pointers into the description, which must stay alive and unchanged
 * while the player exists.
 */
#include "engine/animation/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorParameters.h"

namespace engine {

namespace {

// A looping state goes round at most this often in one step (a step far longer than the state).
constexpr int MAX_ROUNDS_PER_STEP = 64;
// State clocks add up frame times in single precision; a moment counts as reached this close to it.
constexpr float TIME_TOLERANCE = 1e-5f;

const std::string NO_NAME;

}  // namespace

AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorLayer* description, AnimatorParameters& parameters) {
    if (description == nullptr) {
        return;
    }
    for (const AnimatorState& state : description->states) {
        State& resolved = states_.emplace_back(State{&state, {}});
        for (const AnimationEvent& event : state.events) {
            resolved.events.push_back(&event);
        }
        // A stable sort, so that events at the same time fire in the order the description lists
        // them.
        std::stable_sort(resolved.events.begin(), resolved.events.end(),
                         [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    }
    // Transitions from any state are looked at first; names that lead nowhere are left out (the
    // controller's problems name them).
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : description->transitions) {
            if (transition.from.empty() != fromAny) {
                continue;
            }
            const int from = fromAny ? ANY_STATE : FindState(transition.from);
            const int to = FindState(transition.to);
            if (to == NO_STATE || (!fromAny && from == NO_STATE)) {
                continue;
            }
            Transition& resolved = transitions_.emplace_back(Transition{from, to, transition.afterEnd, {}});
            for (const AnimatorCondition& condition : transition.conditions) {
                // IndexOf adds a name it does not know, so each condition gets a valid index. A
                // parameter nobody declared or set reads as false.
                resolved.conditions.push_back({parameters.IndexOf(condition.parameter), condition.value});
            }
        }
    }
    if (!states_.empty()) {
        // A default that matches no state gives -1, which max turns into 0, the first state.
        Enter(std::max(0, FindState(description->defaultState)));
    }
}

int AnimatorLayerPlayer::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].description->name == name) {
            return static_cast<int>(i);
        }
    }
    return NO_STATE;
}

bool AnimatorLayerPlayer::Play(const std::string& stateName) {
    const int state = FindState(stateName);
    if (state == NO_STATE) {
        return false;
    }
    Enter(state);
    return true;
}

const std::string& AnimatorLayerPlayer::StateName() const {
    return state_ == NO_STATE ? NO_NAME : states_[static_cast<std::size_t>(state_)].description->name;
}

// Also restarts the state when it is the current one. The new generation lets a running event loop
// notice that case, which comparing state indices would miss.
void AnimatorLayerPlayer::Enter(int state) {
    state_ = state;
    time_ = 0;
    entered_ = true;
    finished_ = false;
    ++generation_;
}

void AnimatorLayerPlayer::Advance(float deltaTime, Animator& animator, AnimatorParameters& parameters) {
    if (state_ == NO_STATE) {
        return;
    }
    // A state just entered spends this step on its events at time 0 and does not use deltaTime.
    // The negative start is what lets an event at exactly 0 fire.
    const bool played =
        entered_ ? PlayEvents(-1, 0, animator) : PlayEvents(time_, time_ + deltaTime, animator);
    // The receiver's own choice of state stands, so no transition is taken on top of it. Its
    // events at time 0 fire in the next step.
    if (!played) {
        return;
    }
    TakeTransition(parameters);
    if (entered_) {
        PlayEvents(-1, 0, animator);
    }
}

// Takes one round per pass. For a looping state of 1 s at 0.9 with a step of 0.3, `to` is 1.2: the
// first pass fires events after 0.9 up to 1, the second those from 0 to 0.2, and the clock ends at
// 0.2.
bool AnimatorLayerPlayer::PlayEvents(float from, float to, Animator& animator) {
    entered_ = false;
    const AnimatorState& state = *states_[static_cast<std::size_t>(state_)].description;
    const float duration = std::max(0.0f, state.duration);
    // A looping state without length is played as a plain one, since going round would never use
    // up any time.
    const bool loops = state.loop && duration > 0;
    for (int round = 0;; ++round) {
        if (!loops || to + TIME_TOLERANCE < duration) {
            const float end = loops ? to : std::min(to, duration);
            if (!PlayEventsWithin(from, end, animator)) {
                return false;
            }
            time_ = end;
            finished_ = finished_ || (!loops && to + TIME_TOLERANCE >= duration);
            return true;
        }
        if (!PlayEventsWithin(from, duration, animator)) {
            return false;
        }
        finished_ = true;
        // The end counts as reached slightly early, so the difference can fall just below 0.
        to = std::max(0.0f, to - duration);
        from = -1;
        if (round == MAX_ROUNDS_PER_STEP) {
            // Past the limit the remaining rounds are dropped with their events, but the clock
            // still lands where it would have been.
            time_ = std::fmod(to, duration);
            return true;
        }
    }
}

bool AnimatorLayerPlayer::PlayEventsWithin(float from, float to, Animator& animator) {
    // Remembered before the first event, as a receiver may enter another state and the list being
    // walked would then belong to the old one.
    const std::uint32_t generation = generation_;
    for (const AnimationEvent* event : states_[static_cast<std::size_t>(state_)].events) {
        if (event->time > to + TIME_TOLERANCE) {
            break;
        }
        // The same tolerance is used at both ends, so an event fires once. One at 0.5 fires in a
        // step that ends at 0.499995, and the next step skips it because it lies within the
        // tolerance of that start.
        if (from < 0 ? event->time < 0 : event->time <= from + TIME_TOLERANCE) {
            continue;
        }
        // Set before the call, so that a receiver asking for StateTime reads the event's own time.
        time_ = event->time;
        if (!animator.DispatchEvent(event->name) || generation_ != generation) {
            return false;
        }
    }
    return true;
}

bool AnimatorLayerPlayer::Holds(const Transition& transition, const AnimatorParameters& parameters) {
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [&](const Condition& condition) { return parameters.Get(condition.parameter) == condition.value; });
}

void AnimatorLayerPlayer::TakeTransition(AnimatorParameters& parameters) {
    for (const Transition& transition : transitions_) {
        // A transition from any state does not restart its own target; one that names its source
        // may lead back to it.
        const bool leaves =
            transition.from == ANY_STATE ? transition.to != state_ : transition.from == state_;
        if (!leaves || (transition.afterEnd && !finished_) || !Holds(transition, parameters)) {
            continue;
        }
        for (const Condition& condition : transition.conditions) {
            // Only the triggers this transition asked for are used up; others stay set for later
            // steps or other layers.
            if (parameters.IsTrigger(condition.parameter)) {
                parameters.Clear(condition.parameter);
            }
        }
        Enter(transition.to);
        return;
    }
}

}  // namespace engine
