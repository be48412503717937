/*
 * Loads a level written inline as JSON and checks that its storage assets arrive as typed objects
 * with their lists filled. The fixture registers the component types first, since the loader looks
 * up the names in the level text through that registry. The test then draws from the loaded
 * storages, one initialized and one not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "framework/storages/StringSeededStorage.h"
#include "framework/storages/WeightedObjectStorage.h"
#include "tests/support/TestWorld.h"

namespace {

class StorageLevelData : public testing_support::TestWorld {
protected:
    StorageLevelData() { app::RegisterAllComponents(registry); }

    engine::types::TypeRegistry registry;
};

TEST_F(StorageLevelData, StoragesAreNamedAssetsWithTheirLists) {
    const auto level = engine::level::LevelLoader(registry).Load({"storages.json", R"({
            "format": "station-level", "version": 1,
            "scene": [],
            "templates": {"Sedan": {"name": "Sedan"}, "Truck": {"name": "Truck"}},
            "assets": {
                "Cars": {"type": "WeightedObjectStorage", "fields": {
                    "elements": [{"template": "Sedan"}, {"template": "Truck"}], "percentages": [70, 30]}},
                "Names": {"type": "StringSeededStorage", "fields": {"elements": ["Ada", "Bob"]}}
            }
        })"},
                                                                 world);

    auto* cars = level.Asset<framework::WeightedObjectStorage>("Cars");
    ASSERT_NE(cars, nullptr);
    // An assertion rather than an expectation, because the lines below index both elements.
    ASSERT_EQ(cars->ElementCount(), 2);
    EXPECT_EQ(cars->elements[0], level.Template("Sedan"));
    EXPECT_EQ(cars->elements[1], level.Template("Truck"));
    EXPECT_EQ(cars->percentages, (std::vector<float>{70, 30}));
    // The roll of 38.7 falls within the first 70 percent, so the second template is not reached.
    cars->InitializeData(12345);  // first roll 38.7: the first template
    EXPECT_EQ(cars->GetElement(), level.Template("Sedan"));

    auto* names = level.Asset<framework::StringSeededStorage>("Names");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->elements, (std::vector<std::string>{"Ada", "Bob"}));

    // A storage knows its name in the level, which its errors report.
    EXPECT_EQ(names->GetElement(), std::nullopt);
    // The names storage was not given a seed through InitializeData, so it returns no element and
    // logs instead. The match is exact: one error, including the trailing space.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Storage Names was not initialized "));
}

}  // namespace
