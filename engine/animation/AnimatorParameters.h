#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// The flags of one animator by name. Names the controller does not declare are made on first
// use, so that game code may set a flag before (or without) a description that reads it.
class AnimatorParameters {
public:
    // Takes the controller's declarations and defaults; values the game already set are kept.
    void Declare(const std::vector<AnimatorParameter>& declared);

    // Index of the parameter, made as a bool (or a trigger) when it is new.
    std::size_t IndexOf(std::string_view name, bool trigger = false);
    bool Get(std::string_view name) const;
    bool Get(std::size_t index) const { return parameters_[index].value; }
    // Setting a name as a trigger makes it one, even if a transition met it first as a bool.
    void Set(std::string_view name, bool value, bool trigger = false);
    bool IsTrigger(std::size_t index) const { return parameters_[index].trigger; }
    void Clear(std::size_t index) { parameters_[index].value = false; }

private:
    struct Parameter {
        std::string name;
        bool value = false;
        bool trigger = false;
    };

    std::vector<Parameter> parameters_;
};

}  // namespace engine
