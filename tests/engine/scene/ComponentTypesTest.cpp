#include "engine/scene/ComponentTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

struct Tagged : engine::Component {
    int tag = 0;
};

// Each world copies with the descriptions it was given: registering a type for one world (as a
// level's registry does when the level is built into it) changes nothing for another.
TEST(ComponentTypes, EachWorldCopiesWithItsOwnDescriptions) {
    engine::World copiesTags;
    copiesTags.ComponentTypes().Register<Tagged>(
        "Tagged", [](const engine::Component& from, engine::Component& to, const engine::CloneMap&) {
            static_cast<Tagged&>(to).tag = static_cast<const Tagged&>(from).tag;
        });
    engine::World keepsDefaults;
    keepsDefaults.ComponentTypes().Register<Tagged>("Tagged");
    engine::World knowsNothing;

    const auto copyOf = [](engine::World& world) {
        auto& original = world.CreateTemplateObject("Original");
        original.Add<Tagged>().tag = 7;
        return world.Instantiate(original).Get<Tagged>()->tag;
    };

    EXPECT_EQ(copyOf(copiesTags), 7);
    EXPECT_EQ(copyOf(keepsDefaults), 0);
    EXPECT_THAT([&] { copyOf(knowsNothing); }, testing::ThrowsMessage<std::logic_error>(
                                                   testing::HasSubstr("component type is not registered")));
}

}  // namespace
