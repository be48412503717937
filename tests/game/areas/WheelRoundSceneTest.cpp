/*
 * Plays one round through three real areas: wheels are taken from a supply stand, put down at a
 * deposit stand and the rest thrown away. Unlike a test that places the player directly, this one
 * steers him by published joystick input, so movement, area entry, stacking, player state and
 * animation work together. Each stop leaves the stack as the next one needs it, so the order of
 * the walks matters.
 */
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "tests/game/areas/AreaFixture.h"
#include "tests/support/Steering.h"

namespace game {
namespace {

using testing_support::Steering;

class WheelRoundSceneTest : public test_support::AreaFixture {
protected:
    static constexpr engine::Vec3 SUPPLY{0, 0, 6};
    static constexpr engine::Vec3 DEPOSIT{7, 0, 6};
    static constexpr engine::Vec3 DUMPSTER{7, 0, -2};

    Steering* steering = nullptr;

    // Walks there by published input, then stands for `stay` seconds.
    void WalkTo(const engine::Vec3& destination, float stay) {
        // Gives up after 1200 frames, 20 seconds at 60 frames a second, so a blocked walk fails
        // and does not hang.
        steering->destination = destination;
        for (int frame = 0; frame < 60 * 20 && !steering->Arrived(); ++frame) {
            Frames(1);
        }
        ASSERT_TRUE(steering->Arrived());
        Seconds(stay);
    }
};

// The numbers follow from the capacities: the player carries 6, the deposit stand has room for 4,
// and 2 are left for the dumpster.
TEST_F(WheelRoundSceneTest, SixNewWheelsFetchedFourDepositedTwoThrownAway) {
    test_support::Player player = MakePlayer({0, 0, 0});
    player.movement->movementSpeed = 4;
    steering = &Object("Joystick").Add<Steering>();
    steering->walker = player.object;

    StackItemStand& supplyStand =
        Stand(StackItemType::NewWheel, 6, SUPPLY + engine::Vec3(-1.5f, 0, 2), "SupplyStand");
    auto& supply = Area<RegenerativeItemGrabArea>(SUPPLY, {3, 2, 3}, "SupplyArea");
    supply.linkedItemStand = &supplyStand;
    supply.stackItemTemplate = &ItemTemplate(StackItemType::NewWheel, "NewWheel");
    supply.stackItemsParent = &supplyStand.Object();
    supply.Object().SetActive(true);

    StackItemStand& depositStand =
        Stand(StackItemType::NewWheel, 4, DEPOSIT + engine::Vec3(-1, 0, 2), "WheelStand");
    auto& deposit = Area<DepositItemArea>(DEPOSIT, {3, 2, 3}, "DepositArea");
    deposit.linkedItemStand = &depositStand;
    deposit.Object().SetActive(true);

    auto& dumpster = Area<DumpsterArea>(DUMPSTER, {3, 2, 3}, "Dumpster");
    dumpster.Object().SetActive(true);
    Start();
    // The counts below rest on this capacity, so the test stops here if it differs.
    ASSERT_EQ(player.stack->StackCapacity(), 6);

    WalkTo(SUPPLY, 2);
    EXPECT_EQ(player.stack->StackItemCount(), 6);
    EXPECT_TRUE(player.marker->IsActive());
    EXPECT_EQ(player.state->CurrentState(), PlayerState::HoldsItems);

    WalkTo(DEPOSIT, 2.5f);
    EXPECT_EQ(depositStand.StandAvailableItemsCount(), 4);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    // The marker is on with 6 of 6 wheels and off again with 2.
    EXPECT_FALSE(player.marker->IsActive());

    WalkTo(DUMPSTER, 0.6f);
    EXPECT_EQ(player.stack->StackItemCount(), 0);
    EXPECT_EQ(player.state->CurrentState(), PlayerState::Idle);
    EXPECT_EQ(player.animation->currentIkState, AnimationControllerBase::IKState::None);
    EXPECT_FALSE(player.animator->Bool(PlayerAnimationController::IS_RUNNING_BOOL_NAME));
    // The totals must balance: 6 picked up equals 4 put down plus 2 thrown away.
    EXPECT_EQ(player.stack->PickedUpCount(), 6);
    EXPECT_EQ(player.stack->PutDownCount(), 4);
    EXPECT_EQ(player.stack->ThrownAwayCount(), 2);
    // Meanwhile the supply stand has been refilling itself.
    EXPECT_GT(supplyStand.StandAvailableItemsCount(), 0);
}

}  // namespace
}  // namespace game
