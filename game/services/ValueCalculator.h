#pragma once

#include "game/services/OperationType.h"

namespace game {

// A designer-configured formula: initialValue combined with a and the given value.
class ValueCalculator {
public:
    // What an operation outside OperationType yields.
    static constexpr float UNKNOWN_OPERATION_RESULT = -1;

    float initialValue = 0;
    float a = 0;
    OperationType operationType = OperationType::Addition;

    float CalculateValue(float b) const { return Evaluate(b); }

private:
    float Evaluate(float b) const;
};

}  // namespace game
