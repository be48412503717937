/*
 * Supplies the characters, items and areas that player tests put together in a test world. SetUp
 * registers the component types and creates the stats controller with one-row upgrade tables; a
 * test then makes its objects and calls Start, whose single frame delivers the capacities to the
 * stacks. The Make functions return handles to objects in the world, and input is simulated by
 * publishing events. FakeHoseHandle stands in for a nozzle and records the calls it gets.
 */
#pragma once

#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/animation/Animator.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"
#include "game/player/HelperStackController.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStackController.h"
#include "game/player/PlayerStateController.h"
#include "game/player/StackItem.h"
#include "game/services/GameStatsController.h"
#include "tests/support/TestWorld.h"

namespace game::test_support {

// The player's components on one object, the way the level builds them.
struct Player {
    // These are plain pointers that own nothing: copying a Player copies the handles, not the
    // character, and they are of use only as long as the world keeps the object.
    engine::SceneObject* object = nullptr;
    PlayerStackController* stack = nullptr;
    PlayerStateController* state = nullptr;
    PlayerHoseController* hose = nullptr;
    PlayerAnimationController* animation = nullptr;
    PlayerMovementController* movement = nullptr;
    engine::Animator* animator = nullptr;
    engine::RigidBody* body = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::SceneObject* rightHand = nullptr;
    engine::SceneObject* leftHand = nullptr;

    engine::SceneNode& Node() const { return object->Node(); }
};

// The nozzle as the hose holder sees it, recording what it is asked to do.
class FakeHoseHandle : public IHoseHandle {
public:
    // Method names in call order, so a test can check the sequence as well as the calls
    // themselves.
    std::vector<std::string> calls;
    // The parent set last, or null after ResetParent. The two move calls leave it alone.
    engine::SceneNode* parent = nullptr;

    // An empty reference: this nozzle belongs to no tank.
    engine::Ref<FuelTank> LinkedTank() const override { return {}; }
    void SetParent(engine::SceneNode& target) override {
        parent = &target;
        calls.emplace_back("SetParent");
    }
    void MoveToPlayer() override { calls.emplace_back("MoveToPlayer"); }
    void ResetParent() override {
        parent = nullptr;
        calls.emplace_back("ResetParent");
    }
    void MoveToInitialPosition() override { calls.emplace_back("MoveToInitialPosition"); }
};

// Characters and items in a world whose stats controller hands out the given stack capacities
// (level 0 of each table).
class CharacterFixture : public testing_support::TestWorld {
protected:
    static constexpr engine::Vec3 STACK_GAP{0, 0.5f, 0};

    // One row per table, so level 0 is the only level there is: a player carries 6 items and a
    // helper 3, and helper speed is 2.
    UpgradeValueStorage stackCapacityTable{{{6, -1}}};
    UpgradeValueStorage helperSpeedTable{{{2, -1}}};
    UpgradeValueStorage helperStackCapacityTable{{{3, -1}}};

    void SetUp() override {
        // Copies of templates need the game's component types.
        engine::types::TypeRegistry registry;
        app::RegisterAllComponents(registry);
        registry.AddComponentTypesTo(world);
        engine::SceneObject& object = Object("GameStatsController");
        // Off until the three tables are linked, so the controller doesn't become active without
        // them.
        object.SetActive(false);
        auto& stats = object.Add<GameStatsController>();
        // The controller is given the address of the fixture's table and not a copy.
        stats.stackCapacityUpgradeValueStorage = &stackCapacityTable;
        stats.helperSpeedUpgradeValueStorage = &helperSpeedTable;
        stats.helperStackCapacityUpgradeValueStorage = &helperStackCapacityTable;
        object.SetActive(true);
    }

    // Delivers the capacities: stacks subscribe on their first frame.
    void Start() { Frames(1); }

    Player MakePlayer(const engine::Vec3& position = {0, 0, 0}, const char* name = "Player") {
        Player player;
        engine::SceneObject& object = Object(name);
        // The player is put together while switched off, so its components become active only once
        // their links to the hands, the stack origin and the popup are set.
        object.SetActive(false);
        object.Node().SetPosition(position);
        player.object = &object;
        player.body = &object.Add<engine::RigidBody>();
        // Without gravity the player stays where the test puts it, with no floor needed.
        player.body->useGravity = false;
        auto& capsule = object.Add<engine::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        // Half of the height of 1.8, so the capsule reaches from 0 to 1.8 above the object's
        // position and the position marks the feet.
        capsule.center = {0, 0.9f, 0};
        player.animator = &object.Add<engine::Animator>();
        engine::SceneObject& origin = Object("StackOrigin", &object.Node());
        // Local to the player: for an unrotated player at (2, 0, 3) the stack starts at (2, 1,
        // 3.5).
        origin.Node().SetLocalPosition({0, 1, 0.5f});
        player.marker = &Object("MaxCapacityPopup", &object.Node());
        player.rightHand = &Object("RightHand", &object.Node());
        player.rightHand->Node().SetLocalPosition({0.3f, 1, 0.4f});
        player.leftHand = &Object("LeftHand", &object.Node());
        player.leftHand->Node().SetLocalPosition({-0.3f, 1, 0.4f});
        player.stack = &object.Add<PlayerStackController>();
        player.stack->stackOrigin = &origin;
        player.stack->stackItemGap = STACK_GAP;
        player.stack->maxCapacityPopup = player.marker;
        player.state = &object.Add<PlayerStateController>();
        player.hose = &object.Add<PlayerHoseController>();
        // The hose and the right hand's animation target share this object, so moving it affects
        // both.
        player.hose->hoseTarget = player.rightHand;
        player.animation = &object.Add<PlayerAnimationController>();
        player.animation->ikRightHandTarget = player.rightHand;
        player.animation->ikLeftHandTarget = player.leftHand;
        player.movement = &object.Add<PlayerMovementController>();
        object.SetActive(true);
        return player;
    }

    // Unlike the player, a helper is active from the beginning, so its fields are set after Add.
    // No frame may run in between, and none does here.
    HelperStackController& MakeHelper(const engine::Vec3& position, const char* name = "Helper") {
        engine::SceneObject& object = Object(name);
        object.Node().SetPosition(position);
        object.Add<engine::RigidBody>().useGravity = false;
        object.Add<engine::SphereCollider>().radius = 0.3f;
        auto& stack = object.Add<HelperStackController>();
        stack.stackItemGap = STACK_GAP;
        return stack;
    }

    StackItem& Item(StackItemType type, const engine::Vec3& position = {0, 0, 0}, const char* name = "Item") {
        engine::SceneObject& object = Object(name);
        object.Node().SetPosition(position);
        // An item gets neither body nor collider, so tests hand it to a stack directly instead of
        // having it touched.
        auto& item = object.Add<StackItem>();
        item.stackItemType = type;
        return item;
    }

    // A box volume of `size` around `position` carrying the area component A.
    template <class A>
    A& Area(const engine::Vec3& position, const engine::Vec3& size = {2, 2, 2}, const char* name = "Area") {
        engine::SceneObject& object = Object(name);
        // Handed back still switched off: the caller fills in the area's own fields and then
        // activates the object, or the area takes no part in the test.
        object.SetActive(false);
        object.Node().SetPosition(position);
        auto& box = object.Add<engine::BoxCollider>();
        // A trigger reports bodies that enter it instead of pushing them out, so a character can
        // stand inside the area.
        box.isTrigger = true;
        // The full edge lengths, not half of them: the default of 2 around the origin covers -1 to
        // 1 on each axis.
        box.size = size;
        A& area = object.Add<A>();
        return area;
    }

    static std::vector<StackItemType> TypesOn(const StackControllerBase& stack) {
        std::vector<StackItemType> types;
        for (const auto& item : stack.stackItems) {
            // Keeps the stack's own order, so comparing the result checks the sequence too. An
            // empty stack gives an empty list.
            types.push_back(item->StackItemType());
        }
        return types;
    }

    static void PublishInput(const engine::Vec2& input) {
        // Publishes one event per call and nothing repeats it over later frames. Listeners get the
        // vector as the event's payload, so its type has to stay Vec2.
        framework::EventController::TriggerEvent(framework::ObservedEventType::InputCommencing, input);
    }
    static void PublishInputStopped() {
        // Carries no payload, so listeners to this event have no direction to read.
        framework::EventController::TriggerEvent(framework::ObservedEventType::InputStopped);
    }
};

}  // namespace game::test_support
