/*
 * Checks that registering a field with a number range succeeds where the field holds numbers and
 * throws std::logic_error where it does not.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/level/types/TypeRegistry.h"

namespace {

class Gauge : public engine::Component {
public:
    std::string label;
    bool on = false;
    std::vector<float> durations;
    engine::Vec2 size{0, 0};
};

TEST(FieldRange, OnlyFieldsWithNumbersTakeOne) {
    engine::types::TypeRegistry registry;
    auto gauge = registry.Component<Gauge>("Gauge");
    constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;
    EXPECT_THROW(gauge.Field("label", &Gauge::label, NON_NEGATIVE), std::logic_error);
    EXPECT_THROW(gauge.Field("on", &Gauge::on, NON_NEGATIVE), std::logic_error);
    // A range is accepted for a list of floats and for a vector, not just for a single number.
    EXPECT_NO_THROW(gauge.Field("durations", &Gauge::durations, NON_NEGATIVE));
    EXPECT_NO_THROW(gauge.Field("size", &Gauge::size, NON_NEGATIVE));
}

}  // namespace
