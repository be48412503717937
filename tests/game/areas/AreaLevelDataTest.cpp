/*
 * Loads small levels from inline JSON and checks how area components receive their fields,
 * references and callbacks. The fixture registers the component types before a test loads its
 * level, and the loader then builds the scene straight into the fixture's world. Objects are
 * looked up by name afterwards, so names within a level are kept distinct. One test reads back the
 * values of the car part areas; the other follows a callback from one purchase area to another.
 */
#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class AreaLevelData : public testing_support::TestWorld {
protected:
    AreaLevelData() { app::RegisterAllComponents(registry); }

    engine::types::TypeRegistry registry;
};

// The car part areas come only with the cars' templates, so the default station does not show them.
TEST_F(AreaLevelData, CarPartAreasAndItemsTakeTheirEditorValues) {
    // Object references are written as paths from the scene root, such as /Car/Marker, while the
    // checks below find the same objects by their bare names.
    const engine::level::LevelText text{"car.json", R"({
        "format": "station-level", "version": 1,
        "scene": [
            {"name": "Car", "position": [4, 0, 0], "children": [
                {"name": "OldWheel", "components": [{"type": "StackItem", "fields": {
                    "stackItemType": "OldWheel", "stackRotationValue": [0, 0, 90], "forceScale": true,
                    "stackScaleValue": [0.5, 0.5, 0.5], "forceStackSpace": true, "stackSpaceValue": [0, 0.4, 0]}}]},
                {"name": "Mount", "position": [1, 0.4, 0]},
                {"name": "Marker"},
                {"name": "Removal", "components": [
                    {"type": "BoxCollider", "fields": {"isTrigger": true}},
                    {"type": "RemoveCarPartArea", "fields": {"oldPart": {"object": "/Car/OldWheel"},
                                                            "targetMarker": {"object": "/Car/Marker"}}}]},
                {"name": "Installation", "components": [
                    {"type": "BoxCollider", "fields": {"isTrigger": false}},
                    {"type": "InstallCarPartArea", "fields": {
                        "isTrigger": false, "partInstallParent": {"object": "/Car"},
                        "partInstallTarget": {"object": "/Car/Mount"}, "installedItemType": "NewDoor",
                        "targetMarker": {"object": "/Car/Marker"}}}]}
            ]}
        ]
    })"};
    engine::level::LevelLoader(registry).Load(text, world);

    const auto* removal = world.FindObject("Removal")->Get<RemoveCarPartArea>();
    ASSERT_NE(removal, nullptr);
    ASSERT_NE(removal->oldPart, nullptr);
    // The level does not set these two on the component itself, so the checks also pin what an
    // area has when its fields leave them out.
    EXPECT_TRUE(removal->isTrigger);
    EXPECT_TRUE(removal->isInteractable);
    // The level's path names the OldWheel object, but the field gives the StackItem component on
    // it, so the item's values can be read directly.
    const StackItem& part = *removal->oldPart;
    EXPECT_EQ(part.StackItemType(), StackItemType::OldWheel);
    EXPECT_EQ(part.StackRotationValue(), engine::Vec3(0, 0, 90));
    EXPECT_TRUE(part.ForceScale());
    EXPECT_EQ(part.StackScaleValue(), engine::Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(part.ForceStackSpace());
    EXPECT_EQ(part.StackSpaceValue(), engine::Vec3(0, 0.4f, 0));
    EXPECT_EQ(removal->targetMarker, world.FindObject("Marker"));

    const auto* installation = world.FindObject("Installation")->Get<InstallCarPartArea>();
    ASSERT_NE(installation, nullptr);
    // Here the component's own field is set to false, the opposite of the removal area above,
    // which shows that the value comes from the level.
    EXPECT_FALSE(installation->isTrigger);
    EXPECT_EQ(installation->installedItemType, StackItemType::NewDoor);
    EXPECT_EQ(installation->partInstallParent, world.FindObject("Car"));
    EXPECT_EQ(installation->partInstallTarget, world.FindObject("Mount"));
}

// Level data may wire one area's purchase to lock another's targets by the method's name.
TEST_F(AreaLevelData, APurchaseLocksTheTargetsItsCallbacksNameAndLeavesThatAreaBought) {
    // The callback entry has three parts: the object's path, the component type on it and the
    // method's name. Gate's list points at Shed, so one area's event acts on another area.
    const engine::level::LevelText text{"gate.json", R"({
        "format": "station-level", "version": 1,
        "scene": [
            {"name": "ShedStand"},
            {"name": "ShedFence"},
            {"name": "Shed", "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true}},
                {"type": "PurchaseArea", "fields": {"purchaseAreaIndex": 1,
                    "purchaseTargets": [{"object": "/ShedStand"}], "replacedObjects": [{"object": "/ShedFence"}]}}]},
            {"name": "Gate", "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true}},
                {"type": "PurchaseArea", "fields": {"purchaseAreaIndex": 2, "OnAreaPurchased": [
                    {"object": "/Shed", "component": "PurchaseArea", "method": "DisablePurchaseTarget"}]}}]}
        ]
    })"};
    engine::level::LevelLoader(registry).Load(text, world);
    auto* shed = world.FindObject("Shed")->Get<PurchaseArea>();
    const auto* gate = world.FindObject("Gate")->Get<PurchaseArea>();
    ASSERT_NE(shed, nullptr);
    ASSERT_NE(gate, nullptr);
    // The shed is unlocked first so that its stand is active. Without the assertion on the next
    // line, the later check for an inactive stand could pass without the callback having done
    // anything.
    shed->Unlock();
    ASSERT_TRUE(world.FindObject("ShedStand")->IsActive());

    // The event is invoked directly, without buying the gate, so the changes below come from the
    // callback alone.
    gate->OnAreaPurchased.Invoke();
    EXPECT_FALSE(world.FindObject("ShedStand")->IsActive());
    EXPECT_TRUE(world.FindObject("ShedFence")->IsActive());
    // The callback switches the stand off and the fence back on, but leaves the shed's unlocked
    // state alone: the targets' activity and the purchase are separate states.
    EXPECT_TRUE(shed->IsUnlocked());
}

}  // namespace
}  // namespace game
