/*
 * Checks the calculator's result for each operation and for a value outside the enumeration.
 */
#include "game/services/ValueCalculator.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct CalculationCase {
    OperationType operation;
    float expected;
};

class ValueCalculatorTest : public testing::TestWithParam<CalculationCase> {};

TEST_P(ValueCalculatorTest, CombinesTheInitialValueWithAAndB) {
    // With 10 as the initial value, 6 and the argument 3 are combined first and the result is
    // added: 10 + 6 * 3 = 28 and 10 + 6 / 3 = 12. An unknown operation gives -1, without the 10.
    const ValueCalculator calculator{10, 6, GetParam().operation};

    EXPECT_FLOAT_EQ(calculator.CalculateValue(3), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Operations, ValueCalculatorTest,
                         testing::Values(CalculationCase{OperationType::Addition, 19},
                                         CalculationCase{OperationType::Subtraction, 13},
                                         CalculationCase{OperationType::Multiplication, 28},
                                         CalculationCase{OperationType::Division, 12},
                                         CalculationCase{static_cast<OperationType>(4), -1}));

}  // namespace
}  // namespace game
