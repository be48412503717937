/*
 * Pins the text form of floats, ints and flags: shortest digits that read back to the same float,
 * plain decimal ints, and capitalised flags.
 */
#include "framework/parsing/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using framework::NumberText;

TEST(NumberTextTest, FloatsTakeTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {150.0f, "150"},  {0.25f, "0.25"},
        {0.1f, "0.1"},    {-2.5f, "-2.5"},
        {0.0f, "0"},      {1.0f / 3.0f, "0.33333334"},
        {1e-5f, "1e-05"}, {16777216.0f, "16777216"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value), c.text);
        // Reading the text back must give the identical float; a third needs eight digits for
        // that.
        EXPECT_EQ(std::stof(NumberText::Format(c.value)), c.value);
    }
    EXPECT_EQ(NumberText::Format(-std::numeric_limits<float>::max()), "-3.4028235e+38");
}

TEST(NumberTextTest, IntsAndFlags) {
    EXPECT_EQ(NumberText::Format(0), "0");
    EXPECT_EQ(NumberText::Format(-12), "-12");
    // The smallest int has no positive counterpart, so negating it before formatting would
    // overflow.
    EXPECT_EQ(NumberText::Format(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(NumberText::Format(true), "True");
    EXPECT_EQ(NumberText::Format(false), "False");
}

}  // namespace
