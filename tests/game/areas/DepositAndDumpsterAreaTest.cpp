/*
 * Checks the area that unloads a carried stack onto a stand item by item, and the one that throws
 * a whole stack away. On an accepted entry the deposit area raises its completion at once, then
 * sends a matching item every half second, and its depositItemTask keeps it busy until a body
 * leaves. Tests set up the scene, call Start, load characters and move them by teleport. Times
 * count from the player's EntryClock, because an entry is reported a little after the teleport.
 */
#include <vector>

#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "tests/game/areas/AreaFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class DepositAndDumpsterAreaTest : public test_support::AreaFixture {
protected:
    static constexpr engine::Vec3 AREA_CENTRE{0, 0, 10};

    test_support::Player player;
    test_support::EntryClock* clock = nullptr;
    std::vector<float> departures;
    std::function<void(int, int)> departureJournal = [this](int, int) { departures.push_back(world.Time()); };
    int completions = 0;
    std::function<void()> completionJournal = [this] { ++completions; };

    void SetUp() override {
        AreaFixture::SetUp();
        // The longest load below has eight items, so the stack needs a capacity of 8; the table is
        // set before the player that uses it is made.
        stackCapacityTable = UpgradeValueStorage{{{8, -1}}};
        player = MakePlayer(OUTSIDE);
        clock = &player.object->Add<test_support::EntryClock>();
    }

    // A NewWheel stand with 6 slots, 2 of them taken, and its deposit area.
    DepositItemArea& DepositArea(StackItemStand*& standOut) {
        StackItemStand& stand = Stand(StackItemType::NewWheel, 6, AREA_CENTRE + engine::Vec3(0, 0, 3));
        // Four slots stay free, so a load of more than four wheels can show that unloading stops
        // at a full stand.
        Fill(stand, StackItemType::NewWheel, 2);
        auto& area = Area<DepositItemArea>(AREA_CENTRE, {3, 2, 3});
        area.linkedItemStand = &stand;
        area.OnInteractionCompleted.Subscribe(engine::Callback<>::Of(completionJournal));
        area.Object().SetActive(true);
        standOut = &stand;
        return area;
    }

    // Stacks the types bottom first; returns the items in that order.
    std::vector<StackItem*> Carry(std::initializer_list<StackItemType> types) {
        std::vector<StackItem*> items;
        for (StackItemType type : types) {
            // The items start at the player, and their pointers are kept so that a test can tell
            // which of them landed where.
            items.push_back(&Item(type, player.Node().Position()));
            EXPECT_TRUE(player.stack->TryRegisterStackedItem(*items.back()));
        }
        return items;
    }
};

MATCHER_P(Around, seconds, "") {
    // Events fall on frames, so a time may be off by one frame at 60 per second, plus a little for
    // rounding: for 0.5 s, 0.51 passes and 0.52 does not.
    return std::abs(arg - seconds) <= 1.0f / 60.0f + 1e-4f;
}

TEST_F(DepositAndDumpsterAreaTest, UnloadsMatchingItemsTopmostFirstUntilTheStandIsFull) {
    StackItemStand* stand = nullptr;
    DepositItemArea& area = DepositArea(stand);
    Start();
    using T = StackItemType;
    // Six wheels meet four free slots, with old wheels in between. From the top, indexes 7, 6, 4
    // and 3 go to the stand and the old wheel at 5 is passed over, which leaves 0, 1, 2 and 5 on
    // the stack.
    std::vector<StackItem*> carried = Carry({T::NewWheel, T::OldWheel, T::NewWheel, T::NewWheel, T::NewWheel,
                                             T::OldWheel, T::NewWheel, T::NewWheel});
    Seconds(0.5f);
    // Subscribed after the stack is loaded, because the journal notes each change of the count
    // without asking which way it went.
    player.stack->OnStackItemCountChanged.Subscribe(engine::Callback<int, int>::Of(departureJournal));

    PlaceAt(*player.object, AREA_CENTRE);
    Frames(1);
    // The first at once on entry, counted on the stand only when its flight ends.
    ASSERT_EQ(departures.size(), 1u);
    // Completion marks the accepted entry; it does not wait for an item to land or for the
    // unloading to end.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stand->StandAvailableItemsCount(), 2);
    // The flight to the stand lasts between 0.2 and 0.3 s: the count is still 2 after the first
    // wait and 3 after the second.
    Seconds(0.2f);
    EXPECT_EQ(stand->StandAvailableItemsCount(), 2);
    Seconds(0.1f);
    EXPECT_EQ(stand->StandAvailableItemsCount(), 3);

    // The last of four departures comes at 1.5 s and lands within this wait. A fifth would leave
    // at 2 s and show up in the list too.
    Seconds(2);
    std::vector<float> sinceEntry;
    for (float t : departures) {
        sinceEntry.push_back(t - clock->entries.back());
    }
    EXPECT_THAT(sinceEntry, ElementsAre(Around(0.0f), Around(0.5f), Around(1.0f), Around(1.5f)));
    EXPECT_EQ(stand->StandAvailableItemsCount(), 6);
    // Slots 0 and 1 were filled beforehand, so the topmost carried wheel takes slot 2 and the
    // fourth one sent takes slot 5.
    EXPECT_EQ(stand->standAvailableItems[2], carried[7]);
    EXPECT_EQ(stand->standAvailableItems[5], carried[3]);
    EXPECT_THAT(TypesOn(*player.stack), ElementsAre(T::NewWheel, T::OldWheel, T::NewWheel, T::OldWheel));
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(engine::Distance(stand->standAvailableItems[i]->Node().Position(),
                                   stand->stackItemSlots[i]->Node().Position()),
                  1e-4f);
        EXPECT_TRUE(stand->standAvailableItems[i]->Node().IsChildOf(stand->Node()));
    }
    // Once per entry, one pulse per item.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 4u);
    // The task stays set after the last item has gone, and it is what makes the area ignore
    // further entries.
    EXPECT_FALSE(area.depositItemTask.IsEmpty());
}

TEST_F(DepositAndDumpsterAreaTest, AnEndedDepositKeepsTheAreaBusyUntilSomeBodyLeaves) {
    StackItemStand* stand = nullptr;
    DepositItemArea& area = DepositArea(stand);
    Start();
    Carry({StackItemType::OldWheel});
    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.5f);
    // Nothing of the stand's type: nothing deposited, yet the area stays busy.
    EXPECT_EQ(player.stack->StackItemCount(), 1);
    EXPECT_FALSE(area.depositItemTask.IsEmpty());
    // A matching wheel now turns up while the player is inside, but the ended unloading does not
    // look at the stack again.
    Carry({StackItemType::NewWheel});
    Seconds(1);
    EXPECT_EQ(player.stack->StackItemCount(), 2);

    // Deactivation is no leave: reactivated inside, the area still ignores the entry.
    area.Object().SetActive(false);
    Frames(2);
    area.Object().SetActive(true);
    // A second is long enough for a departure to show, had the entry on reactivation been
    // accepted.
    Seconds(1);
    EXPECT_EQ(player.stack->StackItemCount(), 2);

    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    // The leave is what empties the task, so the next entry is accepted and the wheel goes at
    // once.
    EXPECT_TRUE(area.depositItemTask.IsEmpty());
    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.5f);
    EXPECT_THAT(TypesOn(*player.stack), ElementsAre(StackItemType::OldWheel));
    // One completion per accepted entry; the ignored one raised none.
    EXPECT_EQ(completions, 2);
}

TEST_F(DepositAndDumpsterAreaTest, AnItemStillFlyingOntoTheStackLandsOnItsSlot) {
    StackItemStand* stand = nullptr;
    DepositArea(stand);
    Start();
    // The area's box is 3 deep and reaches 1.5 from its centre, so at 2.5 the player stands just
    // outside.
    PlaceAt(*player.object, AREA_CENTRE + engine::Vec3(0, 0, -2.5f));
    Carry({StackItemType::OldWheel});
    Frames(1);
    // Picked up just before the entry: its half-second flight to the stack has barely begun.
    StackItem& wheel = *Carry({StackItemType::NewWheel}).front();
    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(1);
    ASSERT_EQ(stand->StandAvailableItemsCount(), 3);
    EXPECT_EQ(stand->standAvailableItems[2], &wheel);
    // The wheel is sent on at once, while still on its way to the stack. If that first flight kept
    // moving it, it could not come to rest within 1e-4 of the slot.
    EXPECT_LT(engine::Distance(wheel.Node().Position(), stand->stackItemSlots[2]->Node().Position()), 1e-4f);
}

TEST_F(DepositAndDumpsterAreaTest, ASecondCharacterIsIgnoredAndTheFirstLeavingStopsBoth) {
    StackItemStand* stand = nullptr;
    DepositArea(stand);
    HelperStackController& helper = MakeHelper(OUTSIDE + engine::Vec3(5, 0, 0));
    Start();
    Carry({StackItemType::NewWheel, StackItemType::NewWheel, StackItemType::NewWheel});
    // The helper carries a wheel the stand would take, so its unchanged count shows that the busy
    // area ignored it.
    ASSERT_TRUE(helper.TryRegisterStackedItem(Item(StackItemType::NewWheel)));

    PlaceAt(*player.object, AREA_CENTRE);
    Frames(2);
    PlaceAt(helper.Object(), AREA_CENTRE + engine::Vec3(0.5f, 0, 0));
    // This ends before the second departure at 0.5 s, so the player has given one of its three
    // wheels.
    Seconds(0.3f);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    EXPECT_EQ(helper.StackItemCount(), 1);

    PlaceAt(*player.object, OUTSIDE);
    // Departures at 0.5, 1 and 1.5 s after the entry would fall into this time. Unchanged counts
    // show that the player's unloading has stopped and that the helper, still inside, gets no turn
    // without a new entry.
    Seconds(1.5f);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    EXPECT_EQ(helper.StackItemCount(), 1);
}

TEST_F(DepositAndDumpsterAreaTest, TheDumpsterThrowsAnyStackAwayInOneGo) {
    engine::SceneObject& end = Object("DisposalEnd");
    end.Node().SetPosition(AREA_CENTRE + engine::Vec3(0, 1, 2));
    auto& dumpster = Area<DumpsterArea>(AREA_CENTRE);
    dumpster.disposalEndPosition = &end;
    dumpster.Object().SetActive(true);
    Start();

    // An empty stack: nothing, no pulse.
    PlaceAt(*player.object, AREA_CENTRE);
    Frames(2);
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 0u);
    PlaceAt(*player.object, OUTSIDE);
    Frames(2);

    std::vector<StackItem*> carried =
        Carry({StackItemType::NewWheel, StackItemType::OldDoor, StackItemType::FuelCanister});
    // Throwing the item away destroys its object. A Ref then compares equal to null, where a plain
    // pointer would dangle.
    const engine::Ref<engine::SceneObject> canister = &carried[2]->Object();
    PlaceAt(*player.object, AREA_CENTRE);
    Frames(1);
    // One pulse for the whole load of three, against one per item at the deposit area.
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
    // The flight takes about half a second: here the canister is within 0.2 of the end point, and
    // 0.1 s later it is gone.
    Seconds(0.45f);
    EXPECT_LT(engine::Distance(canister->Node().Position(), end.Node().Position()), 0.2f);
    Seconds(0.1f);
    EXPECT_EQ(player.stack->StackItemCount(), 0);
    EXPECT_EQ(canister, nullptr);
    // Leaving does nothing.
    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
}

}  // namespace
}  // namespace game
