/*
 * Describes the animator's data types to the type registry, pairing each field name with a pointer
 * to the member it fills. Registration goes from the inside out: the enum and the smallest records
 * come first, then the states, transitions and layers that hold them, then the controller, and
 * last the component that points to it.
 */
#include "engine/animation/RegisterAnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/level/types/TypeRegistry.h"

namespace engine {

void RegisterAnimationComponents(types::TypeRegistry& registry) {
    registry.Enum<AnimatorParameterType>(
        "AnimatorParameterType",
        {{"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}});
    registry.Record<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultValue", &AnimatorParameter::defaultValue);
    // The range bounds the time from below only; 0 is allowed and fires in the step that enters
    // the state.
    registry.Record<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time, types::FieldRange::NonNegative)
        .Field("name", &AnimationEvent::name);
    registry.Record<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("duration", &AnimatorState::duration, types::FieldRange::NonNegative)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events);
    registry.Record<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("value", &AnimatorCondition::value);
    registry.Record<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("afterEnd", &AnimatorTransition::afterEnd);
    registry.Record<AnimatorLayer>("AnimatorLayer")
        .Field("name", &AnimatorLayer::name)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions);
    registry.Record<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
    // Only the description pointer is a field. Clocks, flags and hand goals are running state,
    // which each animator builds for itself even when several share one controller.
    registry.Component<Animator>("Animator").Field("controller", &Animator::controller);
}

}  // namespace engine
