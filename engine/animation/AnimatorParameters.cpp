/*
 * Keeps an animator's flags in a vector that is searched by name or read by index. New names are
 * added at the end, so an index stays good until Declare rebuilds the list, after which the layers
 * must look theirs up again.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>
#include <utility>

namespace engine {

void AnimatorParameters::Declare(const std::vector<AnimatorParameter>& declared) {
    std::vector<Parameter> previous = std::move(parameters_);
    parameters_.clear();
    for (const AnimatorParameter& parameter : declared) {
        const bool trigger = parameter.type == AnimatorParameterType::Trigger;
        // A trigger starts unset whatever default it declares.
        parameters_.push_back({parameter.name, trigger ? false : parameter.defaultValue, trigger});
    }
    for (const Parameter& old : previous) {
        const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                     [&](const Parameter& parameter) { return parameter.name == old.name; });
        if (it != parameters_.end()) {
            // A flag set to true before its description arrived stays true over a declared default
            // of false. Whether it is a trigger follows the new declaration.
            it->value = old.value;
        } else {
            parameters_.push_back(old);
        }
    }
}

std::size_t AnimatorParameters::IndexOf(std::string_view name, bool trigger) {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return i;
        }
    }
    parameters_.push_back({std::string(name), false, trigger});
    return parameters_.size() - 1;
}

void AnimatorParameters::Set(std::string_view name, bool value, bool trigger) {
    Parameter& parameter = parameters_[IndexOf(name, trigger)];
    parameter.value = value;
    parameter.trigger = parameter.trigger || trigger;
}

// Unlike IndexOf, a lookup by name adds nothing, so asking for an unknown flag leaves the list as
// it was.
bool AnimatorParameters::Get(std::string_view name) const {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [&](const Parameter& parameter) { return parameter.name == name; });
    return it != parameters_.end() && it->value;
}

}  // namespace engine
