/*
 * Times how grab areas hand items from a linked stand to whoever stands inside, and how the
 * regenerative kind refills its stand. Each test sets up the stand and area, activates the area,
 * starts the world and moves bodies in and out. Entering begins a routine whose handle is kept in
 * getItemsTask, and a leave ends it. The fixture journals arrivals on the player's stack, which
 * tests compare with the player's last entry, expecting the first item after 0.15 seconds and
 * later ones 0.25 apart.
 */
#include <vector>

#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/areas/SimpleItemGrabArea.h"
#include "tests/game/areas/AreaFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// One simulated frame, the finest step at which an arrival can be seen.
constexpr float FRAME = 1.0f / 60.0f;

class GrabAreaTest : public test_support::AreaFixture {
protected:
    static constexpr engine::Vec3 AREA_CENTRE{0, 0, 10};

    test_support::Player player;
    test_support::EntryClock* clock = nullptr;
    std::vector<float> arrivals;
    // Only a positive first argument counts as an arrival, so taking an item off the stack does
    // not add a time.
    std::function<void(int, int)> arrivalJournal = [this](int count, int) {
        if (count > 0) {
            arrivals.push_back(world.Time());
        }
    };
    int completions = 0;
    std::function<void()> completionJournal = [this] { ++completions; };

    void SetUp() override {
        AreaFixture::SetUp();
        player = MakePlayer(OUTSIDE);
        clock = &player.object->Add<test_support::EntryClock>();
        player.stack->OnStackItemCountChanged.Subscribe(engine::Callback<int, int>::Of(arrivalJournal));
    }

    // Callers activate the returned area themselves, once they have set whatever else its type
    // needs.
    template <class A>
    A& GrabArea(StackItemStand& stand) {
        A& area = Area<A>(AREA_CENTRE, {3, 2, 3});
        area.linkedItemStand = &stand;
        area.OnInteractionCompleted.Subscribe(engine::Callback<>::Of(completionJournal));
        return area;
    }

    // Seconds from the player's last entry into a volume to each item's arrival on its stack.
    std::vector<float> SinceEntry() const {
        // Needs at least one recorded entry, since back() on an empty vector is undefined.
        // Arrivals from an earlier visit would come out negative, because all times are measured
        // from the latest entry.
        std::vector<float> result;
        for (float t : arrivals) {
            result.push_back(t - clock->entries.back());
        }
        return result;
    }
};

MATCHER_P(Around, seconds, "") {
    return std::abs(arg - seconds) <= FRAME + 1e-4f;
}

TEST_F(GrabAreaTest, HandsOutTheLastPlacedItemAfterTheStartDelayThenEveryInterval) {
    StackItemStand& stand = Stand(StackItemType::NewWheel, 4, AREA_CENTRE + engine::Vec3(0, 0, 3));
    Fill(stand, StackItemType::NewWheel, 4);
    // Noted before the hand-out empties the stand; the first item on the player's stack is later
    // compared with it.
    const engine::Ref<StackItem> last = stand.standAvailableItems.back();
    GrabArea<SimpleItemGrabArea>(stand).Object().SetActive(true);
    Start();

    PlaceAt(*player.object, AREA_CENTRE);
    // Long enough to include the turn at 0.15 + 4 * 0.25 = 1.15, when the stand is empty and
    // nothing may be handed out or counted.
    Seconds(1.2f);
    EXPECT_THAT(SinceEntry(), ElementsAre(Around(0.15f), Around(0.40f), Around(0.65f), Around(0.90f)));
    EXPECT_EQ(player.stack->stackItems.front(), last);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 0);
    // One completion per item handed out, and one pulse each.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 4u);
}

TEST_F(GrabAreaTest, AFullStackGetsNothingUntilItLeavesAndComesBack) {
    // Limits the stack to two items, so the turns from 0.65 seconds onwards find it full.
    stackCapacityTable = UpgradeValueStorage{{{2, -1}}};
    StackItemStand& stand = Stand(StackItemType::NewWheel, 4, AREA_CENTRE + engine::Vec3(0, 0, 3));
    Fill(stand, StackItemType::NewWheel, 4);
    SimpleItemGrabArea& area = GrabArea<SimpleItemGrabArea>(stand);
    area.Object().SetActive(true);
    Start();

    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(1.5f);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 2);
    // The routine keeps polling while the stack is full; it has not ended just because it has
    // nothing to give.
    EXPECT_FALSE(area.getItemsTask.IsEmpty());

    // Room made elsewhere: the running routine hands the next item out on its own poll.
    StackItem* taken = nullptr;
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken));
    // A little more than one 0.25 interval, so a poll falls within it and refills the stack from
    // the stand without a new entry.
    Seconds(0.3f);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 1);

    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    EXPECT_TRUE(area.getItemsTask.IsEmpty());
}

TEST_F(GrabAreaTest, TheFirstToEnterIsServedAndAnyLeaveStopsTheService) {
    StackItemStand& stand = Stand(StackItemType::NewWheel, 6, AREA_CENTRE + engine::Vec3(0, 0, 3));
    Fill(stand, StackItemType::NewWheel, 6);
    GrabArea<SimpleItemGrabArea>(stand).Object().SetActive(true);
    HelperStackController& helper = MakeHelper(OUTSIDE + engine::Vec3(5, 0, 0));
    Start();

    PlaceAt(*player.object, AREA_CENTRE);
    Frames(3);
    PlaceAt(helper.Object(), AREA_CENTRE + engine::Vec3(0.5f, 0, 0));
    // With the three frames before, 0.75 seconds have passed: hand-outs at 0.15, 0.40 and 0.65,
    // and the next one not before 0.90.
    Seconds(0.7f);
    EXPECT_EQ(player.stack->StackItemCount(), 3);
    EXPECT_EQ(helper.StackItemCount(), 0);

    // The helper leaves: the player, still inside, gets nothing more.
    PlaceAt(helper.Object(), OUTSIDE + engine::Vec3(5, 0, 0));
    // The leave of any body ends the routine, and the player, who never left, causes no new entry
    // that would start another.
    Seconds(1);
    EXPECT_EQ(player.stack->StackItemCount(), 3);
    EXPECT_EQ(helper.StackItemCount(), 0);
}

TEST_F(GrabAreaTest, ADeactivatedAreaKeepsItsHandleAndIgnoresEntriesUntilSomeBodyLeaves) {
    StackItemStand& stand = Stand(StackItemType::NewWheel, 6, AREA_CENTRE + engine::Vec3(0, 0, 3));
    Fill(stand, StackItemType::NewWheel, 6);
    SimpleItemGrabArea& area = GrabArea<SimpleItemGrabArea>(stand);
    area.Object().SetActive(true);
    Start();

    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.2f);
    EXPECT_EQ(player.stack->StackItemCount(), 1);
    // Deactivation stops the routine but leaves its handle set, and the area takes a set handle to
    // mean that it is already serving.
    area.Object().SetActive(false);
    Frames(2);
    area.Object().SetActive(true);
    // Reactivation inside the volume reports a new entry, which the remembered handle ignores.
    Seconds(1);
    EXPECT_EQ(player.stack->StackItemCount(), 1);
    EXPECT_FALSE(area.getItemsTask.IsEmpty());

    // A leave is what clears the handle, so the next entry is served again after the usual 0.15
    // seconds.
    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.2f);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
}

TEST_F(GrabAreaTest, WithoutTheTriggerFlagOnlySolidContactCounts) {
    StackItemStand& stand = Stand(StackItemType::NewWheel, 2, AREA_CENTRE + engine::Vec3(0, 0, 3));
    Fill(stand, StackItemType::NewWheel, 2);
    SimpleItemGrabArea& area = GrabArea<SimpleItemGrabArea>(stand);
    // This is the area's own flag; the collider has another of the same name, which stays a
    // trigger until further down. While the two differ, entering the volume starts nothing.
    area.isTrigger = false;
    area.Object().SetActive(true);
    Start();

    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.5f);
    EXPECT_EQ(player.stack->StackItemCount(), 0);

    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    area.Object().Get<engine::BoxCollider>()->isTrigger = false;
    // With the collider solid too, the player is set off centre to touch it, and that contact
    // takes the place of the volume entry.
    PlaceAt(*player.object, AREA_CENTRE + engine::Vec3(0, 0, 1.7f));
    Seconds(0.5f);
    EXPECT_GE(player.stack->StackItemCount(), 1);
}

TEST_F(GrabAreaTest, ARegenerativeStandStartsFullAndRefillsOneItemPerInterval) {
    StackItemStand& stand = Stand(StackItemType::NewWheel, 6, AREA_CENTRE + engine::Vec3(0, 0, 3));
    engine::SceneObject& origin = Object("Origin");
    origin.Node().SetPosition(AREA_CENTRE + engine::Vec3(4, 0, 3));
    auto& area = GrabArea<RegenerativeItemGrabArea>(stand);
    area.stackItemTemplate = &ItemTemplate(StackItemType::NewWheel);
    area.stackItemsParent = &stand.Object();
    area.itemRegenerationOrigin = &origin;
    // Activation alone fills the stand, which is why the checks below come before Start.
    area.Object().SetActive(true);

    // The initial fill: one copy per slot, placed like the slot.
    ASSERT_EQ(stand.StandAvailableItemsCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const engine::SceneNode& slot = stand.stackItemSlots[i]->Node();
        const engine::SceneNode& item = stand.standAvailableItems[i]->Node();
        EXPECT_LT(engine::Distance(item.Position(), slot.Position()), 1e-4f);
        EXPECT_NEAR(item.Euler().y, 30, 1e-3);
        EXPECT_TRUE(item.IsChildOf(stand.Node()));
    }

    Start();
    // Emptied at once: quick hand-outs, then the player walks off.
    area.itemGrabInterval = 0.05f;
    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.5f);
    ASSERT_EQ(player.stack->StackItemCount(), 6);
    // The player has to be gone before refills arrive, or they would be handed out again and the
    // counts below would not hold.
    PlaceAt(*player.object, OUTSIDE);
    const float firstHandOut = arrivals.front();
    EXPECT_TRUE(area.regenerationInProgress);

    // A new item every second after the first hand-out, available a quarter second after it appears.
    Seconds(firstHandOut + 1.0f + 0.1f - world.Time());
    EXPECT_EQ(stand.StandAvailableItemsCount(), 0);
    EXPECT_EQ(stand.Node().ChildCount(), 7u);  // six slots and the new item in flight
    Seconds(0.2f);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 1);
    // At 6.1 the sixth item, made at 6.0, is still in flight, so five are available; by 6.3 it has
    // landed.
    Seconds(firstHandOut + 6.1f - world.Time());
    EXPECT_EQ(stand.StandAvailableItemsCount(), 5);
    Seconds(0.2f);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(engine::Distance(stand.standAvailableItems[i]->Node().Position(),
                                   stand.stackItemSlots[i]->Node().Position()),
                  1e-4f);
    }
    // The routine finds no free slot at its next turn and ends there; nothing more is made.
    Seconds(1);
    EXPECT_FALSE(area.regenerationInProgress);
    // Six slots and six items; a thirteenth child would mean that the routine made one item too
    // many.
    EXPECT_EQ(stand.Node().ChildCount(), 12u);
}

TEST_F(GrabAreaTest, ARefillStoppedByDeactivationStartsAgainAtTheNextHandOut) {
    StackItemStand& stand = Stand(StackItemType::NewWheel, 3, AREA_CENTRE + engine::Vec3(0, 0, 3));
    auto& area = GrabArea<RegenerativeItemGrabArea>(stand);
    area.stackItemTemplate = &ItemTemplate(StackItemType::NewWheel);
    area.Object().SetActive(true);
    Start();

    PlaceAt(*player.object, AREA_CENTRE);
    // Hand-outs at 0.15 and 0.40 leave one of the three items on the stand, and the first refill
    // is not due until about 1.15.
    Seconds(0.6f);
    ASSERT_EQ(player.stack->StackItemCount(), 2);
    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    area.Object().SetActive(false);
    EXPECT_FALSE(area.regenerationInProgress);
    area.Object().SetActive(true);
    // Time enough for several refills, but reactivation neither resumes the stopped routine nor
    // repeats the initial fill.
    Seconds(3);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 1);

    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.2f);
    ASSERT_EQ(player.stack->StackItemCount(), 3);
    PlaceAt(*player.object, OUTSIDE);
    // The hand-out of the last item restarts the refill: new items appear 1, 2 and 3 seconds after
    // it, and the third lands at 3.25.
    Seconds(3.5f);
    EXPECT_EQ(stand.StandAvailableItemsCount(), 3);
}

}  // namespace
}  // namespace game
