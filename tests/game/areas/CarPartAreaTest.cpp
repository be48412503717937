/*
 * Walks a player into the areas that take a part off a car and put one on, and checks when an
 * entry is accepted, what moves where, and how the completion event and the marker are ordered.
 * Each area raises its event into recordCompletion, which adds a line to the journal, so an empty
 * journal means a refused entry and a second line would mean a repeated one. References and
 * listener are set before an area is activated, and Start runs before the player moves.
 */
#include <string>
#include <vector>

#include "game/areas/InstallCarPartArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "tests/game/areas/AreaFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class CarPartAreaTest : public test_support::AreaFixture {
protected:
    static constexpr engine::Vec3 AREA_CENTRE{0, 0, 10};

    test_support::Player player;
    engine::SceneObject* car = nullptr;
    engine::SceneObject* marker = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        AreaFixture::SetUp();
        player = MakePlayer(OUTSIDE);
        car = &Object("Car");
        car->Node().SetPosition(AREA_CENTRE + engine::Vec3(2, 0, 0));
        marker = &Object("Marker", &car->Node());
    }

    RemoveCarPartArea& RemovalArea(StackItem& oldPart) {
        auto& area = Area<RemoveCarPartArea>(AREA_CENTRE);
        area.oldPart = &oldPart;
        area.targetMarker = marker;
        area.OnInteractionCompleted.Subscribe(engine::Callback<>::Of(recordCompletion));
        area.Object().SetActive(true);
        return area;
    }

    // The new part is to hang under partInstallParent, while partInstallTarget gives the pose it
    // flies to.
    InstallCarPartArea& InstallationArea(engine::SceneObject& target) {
        auto& area = Area<InstallCarPartArea>(AREA_CENTRE);
        area.partInstallParent = car;
        area.partInstallTarget = &target;
        area.installedItemType = StackItemType::NewWheel;
        area.targetMarker = marker;
        area.OnInteractionCompleted.Subscribe(engine::Callback<>::Of(recordCompletion));
        area.Object().SetActive(true);
        return area;
    }

    // The move is a teleport that a later physics step reports, so two frames are run before the
    // test looks at the result.
    void Enter() {
        PlaceAt(*player.object, AREA_CENTRE);
        Frames(2);
    }
    void Leave() {
        PlaceAt(*player.object, OUTSIDE);
        Frames(2);
    }

    // What the completed event sees when it is raised.
    std::function<void()> recordCompletion = [this] {
        // The text is built while the event is being raised, so it freezes the stack count and the
        // marker's state at that moment and shows which steps came before it.
        journal.push_back("completed: " + std::to_string(player.stack->StackItemCount()) +
                          " on the stack, marker " + (marker->IsActive() ? "shown" : "hidden"));
    };
};

TEST_F(CarPartAreaTest, RemovalIsRefusedWithAFullStackOrTheHose) {
    StackItem& oldWheel = Item(StackItemType::OldWheel, car->Node().Position(), "OldWheel");
    oldWheel.Node().SetParent(&car->Node());
    RemoveCarPartArea& area = RemovalArea(oldWheel);
    Start();

    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    test_support::FakeHoseHandle hose;
    StackItem* taken = nullptr;
    // Each case sets up one obstacle and clears it again, so a refusal can be put down to that
    // obstacle alone and the entry after the loop meets none.
    const std::vector<Case> cases = {
        {"full stack",
         [&] {
             // With the capacity down to 1, a single door fills the stack. Unblocking takes the
             // door off but leaves the capacity at 1.
             player.stack->UpdateStackCapacity(0, UpgradeData{1, -1});
             ASSERT_TRUE(player.stack->TryRegisterStackedItem(Item(StackItemType::NewDoor)));
         },
         [&] { ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewDoor, taken)); }},
        {"hose held", [&] { ASSERT_TRUE(player.hose->TryGrabHose(hose)); },
         [&] { player.hose->ReleaseHose(hose); }},
    };
    for (const Case& c : cases) {
        c.block();
        Enter();
        EXPECT_TRUE(journal.empty()) << c.name;
        // A refusal must not use the area up, or the accepted entry after the loop could not
        // succeed.
        EXPECT_TRUE(area.isInteractable) << c.name;
        EXPECT_TRUE(oldWheel.Node().IsChildOf(car->Node())) << c.name;
        // The player leaves before the obstacle is cleared, so the area is not freed with the
        // player still inside.
        Leave();
        c.unblock();
    }

    Enter();
    // Raised with the part on the stack's list and the marker still shown.
    EXPECT_THAT(journal, ElementsAre("completed: 1 on the stack, marker shown"));
    EXPECT_FALSE(marker->IsActive());
    EXPECT_FALSE(area.isInteractable);
    EXPECT_TRUE(oldWheel.Node().IsChildOf(player.stack->stackOrigin->Node()));
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);

    // A done area ignores a second entry.
    Leave();
    // Makes room again, as the capacity is still 1; otherwise a full stack could explain the
    // refusal instead of the area being done.
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::OldWheel, taken));
    Enter();
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(player.stack->StackItemCount(), 0);
}

TEST_F(CarPartAreaTest, InstallationTakesTheTopmostItemOfItsTypeOnce) {
    engine::SceneObject& target = Object("WheelMount", &car->Node());
    target.Node().SetLocalPosition({0.8f, 0.4f, 1.2f});
    target.Node().SetLocalEuler({0, 0, 90});
    target.Node().SetLocalScale({1.5f, 1.5f, 1.5f});
    InstallCarPartArea& area = InstallationArea(target);
    Start();

    // Nothing of its type: nothing happens.
    ASSERT_TRUE(player.stack->TryRegisterStackedItem(Item(StackItemType::OldWheel)));
    Enter();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(area.isInteractable);
    Leave();

    // From the bottom the stack becomes OldWheel, Lower, Upper, so Upper is the topmost wheel of
    // the wanted type.
    StackItem& lower = Item(StackItemType::NewWheel, {}, "Lower");
    StackItem& upper = Item(StackItemType::NewWheel, {}, "Upper");
    ASSERT_TRUE(player.stack->TryRegisterStackedItem(lower));
    ASSERT_TRUE(player.stack->TryRegisterStackedItem(upper));
    // Items need half a second to fly onto the stack, so both are at rest before one is taken.
    Seconds(0.5f);
    Enter();
    // The marker goes first, then completion.
    EXPECT_THAT(journal, ElementsAre("completed: 2 on the stack, marker hidden"));
    // Three items were carried and the event saw 2, so the wheel had already left the stack by
    // then.
    EXPECT_TRUE(upper.Node().IsChildOf(car->Node()));
    EXPECT_TRUE(lower.Node().IsChildOf(player.stack->stackOrigin->Node()));
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
    // The flight must be over by now, with the wheel in the mount's pose and at its local scale of
    // 1.5.
    Seconds(0.3f);
    EXPECT_LT(engine::Distance(upper.Node().Position(), target.Node().Position()), 1e-4f);
    EXPECT_NEAR(upper.Node().Euler().z, 90, 1e-2);
    EXPECT_LT(engine::Distance(upper.Node().LocalScale(), engine::Vec3(1.5f, 1.5f, 1.5f)), 1e-4f);

    Leave();
    Enter();
    // Lower is still on the stack and would fit, so the unchanged journal shows that the area is
    // done, not that it lacked an item.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
}

}  // namespace
}  // namespace game
