/*
 * Checks how a character's stack accepts, hands out and throws away items, mostly on the player. A
 * journal subscribed to the stack's count event records what was reported and in which order. An
 * item counts as soon as it is registered but takes time to fly to its place, so positions are
 * checked after the scene has run for half a second. Capacity comes from a stat and may change
 * while items are carried. Two tests set a helper beside the player to compare how their stacks
 * vibrate.
 */
#include "game/player/StackControllerBase.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/game/player/CharacterFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StackControllerTest : public test_support::CharacterFixture {
protected:
    test_support::Player player;
    std::vector<std::pair<int, int>> counts;
    // Keeps every event as a (count, capacity) pair, so the tests can check the number and order
    // of events as well as their values.
    std::function<void(int, int)> countJournal = [this](int count, int capacity) {
        counts.emplace_back(count, capacity);
    };

    void SetUp() override {
        CharacterFixture::SetUp();
        player = MakePlayer();
        Start();
        // Subscribed after Start(), so the journal begins empty and holds only what the test
        // itself causes.
        player.stack->OnStackItemCountChanged.Subscribe(engine::Callback<int, int>::Of(countJournal));
    }

    // Puts an item on the player's stack from a spot away from it, so that its flight can be told
    // from its arrival. It uses EXPECT because gtest's ASSERT macros work only in functions
    // returning void.
    StackItem& Stack(StackItemType type, const char* name = "Item") {
        StackItem& item = Item(type, {3, 0, 3}, name);
        EXPECT_TRUE(player.stack->TryRegisterStackedItem(item));
        return item;
    }

    // Measured from the item's parent, which is the stack's origin once the item is registered.
    engine::Vec3 LocalPlace(const StackItem& item) const { return item.Node().LocalPosition(); }
};

MATCHER_P(Near, expected, "") {
    return engine::Distance(arg, expected) < 1e-4f;
}

TEST_F(StackControllerTest, CapacityComesFromTheStatTruncatedAndIsLogged) {
    EXPECT_EQ(player.stack->StackCapacity(), 6);
    EXPECT_TRUE(log.Contains("Object Player - capacity set to 6"));

    struct Case {
        float statValue;
        int capacity;
    };
    // The stat is cut towards zero, not rounded or floored: 7.9 gives 7, 0.4 gives 0 and -1.7
    // gives -1, not -2. Negative results are kept as they are.
    for (const Case& c : {Case{7.9f, 7}, Case{3.0f, 3}, Case{0.4f, 0}, Case{-1.7f, -1}}) {
        player.stack->UpdateStackCapacity(0, UpgradeData{c.statValue, -1});
        EXPECT_EQ(player.stack->StackCapacity(), c.capacity) << c.statValue;
        EXPECT_EQ(log.Texts().back(), "Object Player - capacity set to " + std::to_string(c.capacity));
        // A capacity update raises the count event as well, even though the count stays 0.
        EXPECT_EQ(counts.back(), std::make_pair(0, c.capacity));
    }
}

TEST_F(StackControllerTest, EachItemKeepsThePlaceItWasGivenAndCountsAtOnce) {
    StackItem& bottom = Stack(StackItemType::NewWheel, "Bottom");
    // Counted while it still flies.
    EXPECT_EQ(player.stack->StackItemCount(), 1);
    EXPECT_THAT(counts, ElementsAre(std::make_pair(1, 6)));
    // The item becomes a child of the origin at once, but its local position is not yet zero
    // because it is still on its way.
    EXPECT_TRUE(bottom.Node().IsChildOf(player.stack->stackOrigin->Node()));
    EXPECT_THAT(LocalPlace(bottom), ::testing::Not(Near(engine::Vec3(0, 0, 0))));

    StackItem& middle = Stack(StackItemType::OldWheel, "Middle");
    StackItem& top = Stack(StackItemType::NewWheel, "Top");
    // Long enough for all three flights to end. The places are then 0, 1 and 2 times the gap, from
    // the bottom up.
    Seconds(0.5f);
    EXPECT_THAT(LocalPlace(bottom), Near(engine::Vec3(0, 0, 0)));
    EXPECT_THAT(LocalPlace(middle), Near(STACK_GAP));
    EXPECT_THAT(LocalPlace(top), Near(2.0f * STACK_GAP));

    // Topmost of the type, whatever lies above or below; the rest stay where they are.
    StackItem* taken = nullptr;
    // Two new wheels are on the stack, at the bottom and at the top; the upper one has to come
    // off.
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken));
    EXPECT_EQ(taken, &top);
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::OldWheel, taken));
    EXPECT_EQ(taken, &middle);
    EXPECT_THAT(TypesOn(*player.stack), ElementsAre(StackItemType::NewWheel));
    EXPECT_THAT(LocalPlace(bottom), Near(engine::Vec3(0, 0, 0)));

    // Not on the stack: nothing handed out, no event.
    const std::size_t events = counts.size();
    // Preset to a real item, so the null found afterwards proves that the failed call cleared it.
    taken = &bottom;
    EXPECT_FALSE(player.stack->TryRetrieveStackedItem(StackItemType::FuelCanister, taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_EQ(counts.size(), events);
}

TEST_F(StackControllerTest, PlacesFollowTheCountNotTheItemsBelow) {
    Stack(StackItemType::NewWheel);
    StackItem& middle = Stack(StackItemType::OldWheel);
    StackItem& top = Stack(StackItemType::NewWheel);
    StackItem* taken = nullptr;
    // Leaves items at places 0 and 2 with a count of 2, which no longer matches the highest place
    // in use.
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::OldWheel, taken));
    EXPECT_EQ(taken, &middle);

    // Two items left: the next goes to place 2, where the top one still sits.
    StackItem& next = Stack(StackItemType::FuelCanister);
    // With its own spacing, the fourth item sits at 3 times it, whatever the gap.
    StackItem& spaced = Item(StackItemType::NewDoor, {3, 0, 3});
    // The item's own spacing replaces the gap for this item alone. Three items lie on the stack,
    // so it lands at 3 * 0.3 = 0.9.
    spaced.forceStackSpace = true;
    spaced.stackSpaceValue = {0, 0.3f, 0};
    spaced.forceScale = true;
    spaced.stackScaleValue = {0.5f, 0.5f, 0.5f};
    // Unlike spacing and scale, the rotation takes effect here without a flag being set.
    spaced.stackRotationValue = {0, 90, 0};
    ASSERT_TRUE(player.stack->TryRegisterStackedItem(spaced));
    Seconds(0.5f);
    EXPECT_THAT(LocalPlace(next), Near(LocalPlace(top)));
    EXPECT_THAT(LocalPlace(spaced), Near(engine::Vec3(0, 0.9f, 0)));
    EXPECT_THAT(spaced.Node().LocalScale(), Near(engine::Vec3(0.5f, 0.5f, 0.5f)));
    EXPECT_NEAR(spaced.Node().LocalEuler().y, 90, 1e-3);
}

TEST_F(StackControllerTest, AFullStackRefusesAndShowsItsMarker) {
    player.stack->UpdateStackCapacity(0, UpgradeData{3, -1});
    EXPECT_FALSE(player.marker->IsActive());
    Stack(StackItemType::NewWheel);
    Stack(StackItemType::NewWheel);
    EXPECT_FALSE(player.marker->IsActive());
    Stack(StackItemType::OldWheel);
    EXPECT_TRUE(player.marker->IsActive());

    StackItem& extra = Item(StackItemType::NewWheel, {3, 0, 3});
    const std::size_t events = counts.size();
    EXPECT_FALSE(player.stack->TryRegisterStackedItem(extra));
    // A refused item is left untouched: it gets no parent, stays where it was and causes no event.
    EXPECT_EQ(extra.Node().Parent(), nullptr);
    EXPECT_THAT(extra.Node().Position(), Near(engine::Vec3(3, 0, 3)));
    EXPECT_EQ(counts.size(), events);

    StackItem* taken = nullptr;
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::OldWheel, taken));
    // With 2 of 3 places taken the stack is no longer full, so the marker goes off again.
    EXPECT_FALSE(player.marker->IsActive());

    // A lowered capacity throws nothing off; it only refuses until the count is below it.
    player.stack->UpdateStackCapacity(0, UpgradeData{1, -1});
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    EXPECT_FALSE(player.stack->TryRegisterStackedItem(extra));
    // The marker stands for a count equal to the capacity; 2 items over a capacity of 1 do not
    // show it.
    EXPECT_FALSE(player.marker->IsActive());

    // Capacity 0 with nothing on the stack counts as full.
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken));
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken));
    player.stack->UpdateStackCapacity(0, UpgradeData{0, -1});
    EXPECT_TRUE(player.marker->IsActive());
}

TEST_F(StackControllerTest, NothingIsTakenWhileTheHoseIsHeld) {
    test_support::FakeHoseHandle hose;
    ASSERT_TRUE(player.hose->TryGrabHose(hose));
    StackItem& item = Item(StackItemType::NewWheel);
    // The refusal comes from the held hose, as the stack itself is empty. It changes neither the
    // count nor the journal.
    EXPECT_FALSE(player.stack->TryRegisterStackedItem(item));
    EXPECT_EQ(player.stack->StackItemCount(), 0);
    EXPECT_THAT(counts, IsEmpty());
}

TEST_F(StackControllerTest, DisposalReportsTheOldCountAtOnceAndZeroHalfASecondLater) {
    // With nothing to throw away the call reports failure and raises no event.
    EXPECT_FALSE(player.stack->TryDisposeStackItems({5, 0, 5}));
    EXPECT_THAT(counts, IsEmpty());

    // Held as Ref, not as plain pointers, because these objects are destroyed during the test and
    // a Ref then compares equal to null.
    std::vector<engine::Ref<engine::SceneObject>> thrown;
    for (StackItemType type :
         {StackItemType::NewWheel, StackItemType::OldDoor, StackItemType::FuelCanister}) {
        thrown.emplace_back(&Stack(type).Object());
    }
    // Lets the items land; clearing the journal afterwards drops the three events of their
    // registration.
    Seconds(0.5f);
    counts.clear();
    ASSERT_TRUE(player.stack->TryDisposeStackItems({5, 0, 5}));
    // The first event still carries the old count of 3, although the items have already left the
    // stack's node.
    EXPECT_THAT(counts, ElementsAre(std::make_pair(3, 6)));
    EXPECT_EQ(thrown[0]->Node().Parent(), nullptr);

    // Just short of the half second: the last item has already shrunk to nothing, yet the count is
    // still 3 and no second event has come.
    Seconds(0.45f);
    EXPECT_THAT(counts, ElementsAre(std::make_pair(3, 6)));
    EXPECT_EQ(player.stack->StackItemCount(), 3);
    EXPECT_THAT(thrown[2]->Node().LocalScale(), Near(engine::Vec3(0, 0, 0)));

    // Now 0.55 s after the disposal: the count falls to 0, the second event is raised and the
    // items are gone.
    Seconds(0.1f);
    EXPECT_THAT(counts, ElementsAre(std::make_pair(3, 6), std::make_pair(0, 6)));
    EXPECT_EQ(player.stack->StackItemCount(), 0);
    for (const auto& item : thrown) {
        EXPECT_EQ(item, nullptr);
    }
    EXPECT_EQ(player.stack->ThrownAwayCount(), 3);
}

TEST_F(StackControllerTest, OnlyThePlayerVibrates) {
    HelperStackController& helper = MakeHelper({4, 0, 0});
    // Run again because the helper was created after the Start() in SetUp().
    Start();
    // The pulse counter belongs to the world and is shared by both characters, so the test
    // compares it with its earlier value.
    const auto before = world.Haptics().MediumPulseCount();
    EXPECT_FALSE(helper.TryVibrate());
    EXPECT_EQ(world.Haptics().MediumPulseCount(), before);
    EXPECT_TRUE(player.stack->TryVibrate());
    EXPECT_EQ(world.Haptics().MediumPulseCount(), before + 1);
    // The helper's stack follows its own stat.
    EXPECT_EQ(helper.StackCapacity(), 3);
    EXPECT_TRUE(log.Contains("Object Helper - capacity set to 3"));
}

// The vibration flag is shown to whoever asks and gates nothing: each stack vibrates as its kind does.
TEST_F(StackControllerTest, TheVibrationFlagIsReadableAndChangesNoStacksVibration) {
    HelperStackController& helper = MakeHelper({4, 0, 0});
    Start();
    // The flag starts out true for both kinds, even for the helper, which does not vibrate.
    EXPECT_TRUE(player.stack->IsCausingVibration());
    EXPECT_TRUE(helper.IsCausingVibration());

    player.stack->isCausingVibration = false;
    helper.isCausingVibration = false;
    EXPECT_FALSE(player.stack->IsCausingVibration());
    EXPECT_FALSE(helper.IsCausingVibration());
    const auto before = world.Haptics().MediumPulseCount();
    // With both flags off the results are the same as with them on: the player pulses once and the
    // helper not at all.
    EXPECT_TRUE(player.stack->TryVibrate());
    EXPECT_FALSE(helper.TryVibrate());
    EXPECT_EQ(world.Haptics().MediumPulseCount(), before + 1);
}

}  // namespace
}  // namespace game
