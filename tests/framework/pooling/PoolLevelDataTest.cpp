/*
 * Loads a level text that puts a pool controller and two other managers on one object, and checks
 * that the pools and the shared instances come out of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "framework/core/RoutineHost.h"
#include "framework/events/EventController.h"
#include "framework/pooling/PoolController.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::PoolController;
using framework::PooledObjectType;

class PoolLevelData : public testing_support::TestWorld {
protected:
    // The level text names its component types, so they must be in the registry before the loader
    // reads it.
    PoolLevelData() { app::RegisterAllComponents(registry); }

    engine::types::TypeRegistry registry;
};

TEST_F(PoolLevelData, ThePoolControllerIsBuiltFromItsEditorListInTypeOrder) {
    const engine::level::LevelText text{"pools.json", R"({
        "format": "station-level", "version": 1,
        "scene": [
            {"name": "Popups"},
            {"name": "Managers", "components": [
                {"type": "EventController"},
                {"type": "RoutineHost"},
                {"type": "PoolController", "fields": {"itemsToPool": [
                    {"pooledObject": {"template": "JobPopup"}, "pooledAmount": 2, "parent": {"object": "/Popups"}},
                    {"pooledObject": {"template": "PricePopup"}, "pooledAmount": 1}
                ]}}
            ]}
        ],
        "templates": {"JobPopup": {"name": "JobPopup"}, "PricePopup": {"name": "PricePopup"}},
        "assets": {}
    })"};
    engine::level::LevelLoader(registry).Load(text, world);

    PoolController* pool = PoolController::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Object().Name(), "Managers");
    ASSERT_EQ(pool->PoolCount(), 2);
    const auto& jobPopups = pool->GetAllPooledObjects(0);
    ASSERT_EQ(jobPopups.size(), 2u);
    EXPECT_EQ(jobPopups[0]->Name(), "JobPopup");
    EXPECT_EQ(jobPopups[0]->Node().Parent(), &world.FindObject("Popups")->Node());
    EXPECT_FALSE(jobPopups[1]->IsActive());
    // The type's number is the index into itemsToPool: PurchaseAreaPopup picks the second entry,
    // index 1. Reordering the list would change what a type yields.
    EXPECT_EQ(pool->GetPooledElement(PooledObjectType::PurchaseAreaPopup)->Name(), "PricePopup");

    // Comparing addresses shows that these instances are the components the level put on Managers,
    // not ones living on objects of their own.
    EXPECT_EQ(&framework::EventController::Instance()->Object(), &pool->Object());
    EXPECT_EQ(&framework::RoutineHost::Instance()->Object(), &pool->Object());
}

}  // namespace
