/*
 * Applies the operation to a and b first and adds initialValue last: with initialValue 10, a 2 and
 * b 3, Multiplication gives 16, not 36.
 */
#include "game/services/ValueCalculator.h"

namespace game {

float ValueCalculator::Evaluate(float b) const {
    switch (operationType) {
        case OperationType::Addition:
            return initialValue + (a + b);
        case OperationType::Subtraction:
            return initialValue + (a - b);
        case OperationType::Multiplication:
            return initialValue + a * b;
        case OperationType::Division:
            return initialValue + a / b;
    }
    // Reached only when operationType holds a number that matches no enumerator.
    return UNKNOWN_OPERATION_RESULT;
}

}  // namespace game
