/*
 * Follows a purchase area from the first coin to its unlocking, along with its saving, popup and
 * cash blocks. While the player stands inside, the area takes a coin every 0.1 s and throws a cash
 * block at every second one; after the last coin it completes at its next step or when the player
 * leaves, whichever comes first. A journal and a witness write the completion's moments into one
 * shared list, so the tests can check their order. The other tests reach the unlocked state
 * directly, through `Unlock`, `Lock` and the bought flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/level/types/CallableMethod.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/events/AreaUnlockedData.h"
#include "framework/events/EventController.h"
#include "game/services/PrefsWrapper.h"
#include "tests/game/areas/PurchaseAreaFixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Notes the moments of a completing purchase in one list: the bus event, the level data callback
// and the area's deactivation.
class PurchaseJournal : public engine::Component {
public:
    std::vector<std::string> moments;
    std::vector<engine::SceneObject*> announcedTargets;

    void OnAreaPurchased() { moments.emplace_back("OnAreaPurchased"); }

protected:
    // Listens from its creation on, so it has to exist before the purchase completes.
    void OnCreate() override {
        framework::EventController::AddListener(
            framework::ObservedEventType::AreaUnlocked,
            framework::GameEventHandler::Of<&PurchaseJournal::OnAreaUnlocked>(this));
    }

private:
    void OnAreaUnlocked(const std::any& payload) {
        moments.emplace_back("AreaUnlocked");
        // The cast throws if the event carries any other payload type. The targets are copied, so
        // they can still be checked after the event is over.
        announcedTargets = std::any_cast<const framework::AreaUnlockedData&>(payload).purchasedAreaGOs;
    }
};

// Notes when the area's object is switched off.
class DeactivationWitness : public engine::Component {
public:
    // Must be set before the object is first switched off, as `OnDisabled` uses it unchecked.
    PurchaseJournal* journal = nullptr;

protected:
    void OnDisabled() override { journal->moments.emplace_back("deactivated"); }
};

class PurchaseAreaTest : public test_support::PurchaseAreaFixture {
protected:
    // The area's callback list keeps only the address of this description, so it lives in the
    // fixture, not in `Watch`.
    const engine::types::MemberMethod<PurchaseJournal, void (PurchaseJournal::*)()> onPurchased{
        "OnAreaPurchased", {}, &PurchaseJournal::OnAreaPurchased};
    PurchaseJournal* journal = nullptr;

    // Wires the journal to the area's completion moments.
    void Watch(PurchaseArea& area) {
        journal = &Object("Journal").Add<PurchaseJournal>();
        area.OnAreaPurchased.callbacks.push_back({journal, &onPurchased, nullptr});
        area.Object().Add<DeactivationWitness>().journal = journal;
    }

    // Returns -1 when nothing is saved, which keeps a missing key apart from a saved 0.
    int SavedProgress(int index) {
        return world.Preferences().Int(
            PurchaseArea::UNLOCKABLE_AREA_PROGRESS_PREFS_KEY_PREFIX + std::to_string(index), -1);
    }
};

TEST_F(PurchaseAreaTest, ThirtyOfAHundredGoldArePaidCoinByCoinAndKeptAcrossRuns) {
    GiveGold(30);
    PurchaseArea& area = MakeArea(3, 100);
    area.Object().SetActive(true);
    Start();
    ASSERT_NE(PopupOf(area), nullptr);
    EXPECT_EQ(PopupOf(area)->current, 0);
    EXPECT_EQ(PopupOf(area)->target, 100);

    Enter(area);
    // The first coin is paid at once on entry.
    EXPECT_EQ(area.purchaseProgress, 1);
    EXPECT_EQ(Gold(), 29);
    // After the coin on entry, 2.85 s hold 28 steps of 0.1 s, so 29 coins are paid; the next 0.1 s
    // brings the thirtieth and last.
    Seconds(2.85f);
    EXPECT_EQ(area.purchaseProgress, 29);
    Seconds(0.1f);
    EXPECT_EQ(area.purchaseProgress, 30);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(PopupOf(area)->current, 30);
    EXPECT_EQ(PopupOf(area)->target, 100);
    // Every second coin throws a block, hence 15 for 30 coins.
    EXPECT_EQ(FlownCashBlocks(), 15);
    // Every coin is saved with the gold it took.
    EXPECT_EQ(SavedProgress(3), 30);

    // Without gold it keeps retrying until the player leaves.
    Seconds(1);
    EXPECT_EQ(area.purchaseProgress, 30);
    // The player has stayed inside, so new gold is taken without entering again: two coins within
    // 0.25 s.
    GiveGold(2);
    Seconds(0.25f);
    EXPECT_EQ(area.purchaseProgress, 32);
    Leave();
    // These five coins stay with the player, since leaving has stopped the payments.
    GiveGold(5);
    Seconds(1);
    EXPECT_EQ(area.purchaseProgress, 32);
    EXPECT_TRUE(area.Object().IsActive());

    world.Destroy(area.Object());
    Frames(1);
    EXPECT_EQ(SavedProgress(3), 32);
    // A new area of the same index and price stands for the next run and picks up the 32 on
    // activation.
    PurchaseArea& again = MakeArea(3, 100);
    again.Object().SetActive(true);
    EXPECT_EQ(again.purchaseProgress, 32);
}

TEST_F(PurchaseAreaTest, FromASavedProgressOfSevenTheNextCoinThrowsABlockAndTheOneAfterNot) {
    // Whether a block flies depends on the total paid, not on the coins of this visit: 8 is even
    // and throws one, 9 is not.
    world.Preferences().SetInt("UnlockableAreaProgress_0", 7);
    GiveGold(2);
    PurchaseArea& area = MakeArea(0, 100);
    area.Object().SetActive(true);
    Start();
    EXPECT_EQ(PopupOf(area)->current, 7);

    Enter(area);
    EXPECT_EQ(area.purchaseProgress, 8);
    EXPECT_EQ(FlownCashBlocks(), 1);
    Seconds(0.1f);
    EXPECT_EQ(area.purchaseProgress, 9);
    EXPECT_EQ(FlownCashBlocks(), 1);
}

TEST_F(PurchaseAreaTest, ItsSavedProgressIsReadByKeyAlone) {
    world.Preferences().SetInt("UnlockableAreaProgress_3", 12);
    PrefsWrapper::Fields().showPrefsChange = true;
    PurchaseArea& area = MakeArea(3, 100);
    // Cleared just before the activation, so that the lines checked below come from the area's own
    // reading.
    log.Clear();
    area.Object().SetActive(true);
    EXPECT_EQ(area.purchaseProgress, 12);
    EXPECT_THAT(log.Texts(), Contains("PP.GetInt(UnlockableAreaProgress_3)"));
    // A comma after the key would mean that a default value was passed along.
    EXPECT_THAT(log.Texts(), Not(Contains(HasSubstr("PP.GetInt(UnlockableAreaProgress_3,"))));
}

TEST_F(PurchaseAreaTest, ACashBlockLandsOnTheDestinationWhileThePlayerWalksOnAndGoesBackToThePool) {
    // With one coin already paid, the only coin of this test makes two and so throws the one
    // block.
    world.Preferences().SetInt("UnlockableAreaProgress_0", 1);
    GiveGold(1);
    PurchaseArea& area = MakeArea(0, 100, {4, 0, 0});
    area.Object().SetActive(true);
    Start();
    Enter(area);
    engine::SceneObject* block = nullptr;
    for (const auto& element : CashBlockPool()) {
        // Only one block is in flight, so the last active one found is the one wanted.
        block = element->IsActive() ? element.Get() : block;
    }
    ASSERT_NE(block, nullptr);
    // The block starts its flight under the player's node, so the player walking off could drag it
    // along; the landing place below shows that it does not.
    EXPECT_EQ(block->Node().Parent(), &player.Node());

    Leave();
    // The flight is still going after 0.7 s and over by 0.8 s.
    Seconds(0.7f);
    EXPECT_TRUE(block->IsActive());
    Seconds(0.1f);
    EXPECT_FALSE(block->IsActive());
    EXPECT_EQ(block->Node().Parent(), &cashBlocks->Node());
    // Back in the pool the block keeps its last world position, which makes the landing point
    // readable: the area's (4, 0, 0) plus the till's height of 1.
    const engine::Vec3 landed = block->Node().Position();
    EXPECT_NEAR(landed.x, 4, 1e-4f);
    EXPECT_NEAR(landed.y, 1, 1e-4f);
    EXPECT_NEAR(landed.z, 0, 1e-4f);
}

// The two ways a paid area can complete: by itself at its next step, or earlier because the player
// leaves.
struct CompletionCase {
    const char* what;
    bool leaveAfterLastCoin;
};

// Lets GoogleTest name the case in its output instead of printing its bytes.
void PrintTo(const CompletionCase& c, std::ostream* out) {
    *out << c.what;
}

class PurchaseCompletion : public PurchaseAreaTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(PurchaseCompletion, AnnouncesThenCallsThenDeactivatesOnce) {
    GiveGold(50);
    PurchaseArea& area = MakeArea(1, 5);
    Watch(area);
    area.Object().SetActive(true);
    Start();
    Enter(area);
    // One coin on entry and four more in 0.4 s pay the whole price of 5. Completion is one step
    // further on, so the journal is still empty here.
    Seconds(0.4f);
    ASSERT_EQ(area.purchaseProgress, 5);
    EXPECT_TRUE(journal->moments.empty());
    if (GetParam().leaveAfterLastCoin) {
        Leave();
        EXPECT_THAT(journal->moments, ElementsAre("AreaUnlocked", "OnAreaPurchased", "deactivated"));
    } else {
        Seconds(0.1f);
        EXPECT_THAT(journal->moments, ElementsAre("AreaUnlocked", "OnAreaPurchased", "deactivated"));
        Leave();
    }
    // Another second, with the player gone in both cases, would bring out a second completion or a
    // sixth coin.
    Seconds(1);
    EXPECT_EQ(journal->moments.size(), 3u);
    EXPECT_EQ(Gold(), 45);
    EXPECT_TRUE(area.IsUnlocked());
    EXPECT_TRUE(area.hasFired);
    EXPECT_FALSE(area.Object().IsActive());
    EXPECT_THAT(journal->announcedTargets, ElementsAre(area.purchaseTargets[0].Get()));
    EXPECT_TRUE(area.purchaseTargets[0]->IsActive());
    EXPECT_FALSE(area.replacedObjects[0]->IsActive());
    EXPECT_FALSE(PopupOf(area)->shown);
}

INSTANTIATE_TEST_SUITE_P(RoutineOrLeaving, PurchaseCompletion,
                         testing::Values(CompletionCase{"in its routine", false},
                                         CompletionCase{"on leaving", true}));

TEST_F(PurchaseAreaTest, BoughtTargetsPopFromZeroToTheirOwnScaleUnlessTheTweenIsOff) {
    for (const bool useTween : {true, false}) {
        GiveGold(1);
        // Each round uses its own index, or the second area would load the first one's payment and
        // count as already paid. At price 1 the coin on entry pays for everything and leaving
        // completes the purchase.
        PurchaseArea& area = MakeArea(useTween ? 1 : 2, 1);
        area.useTweenForPurchasedObjects = useTween;
        area.Object().SetActive(true);
        Start();
        Enter(area);
        Leave();
        engine::SceneNode& stand = area.purchaseTargets[0]->Node();
        EXPECT_EQ(stand.LocalScale(), useTween ? engine::Vec3(0, 0, 0) : engine::Vec3(2, 2, 2));
        Seconds(0.25f);
        // After 0.25 s the tween is still short of the full scale, while the target without a
        // tween has had it from the start; by 0.55 s both have it.
        EXPECT_EQ(stand.LocalScale() == engine::Vec3(2, 2, 2), !useTween);
        Seconds(0.3f);
        EXPECT_EQ(stand.LocalScale(), engine::Vec3(2, 2, 2));
    }
}

TEST_F(PurchaseAreaTest, AFullyPaidAreaStillActiveShowsNoPopupIgnoresEntryAndCompletesOnLeaving) {
    // This is the state a run leaves behind when it ends between the last coin and the completion:
    // paid in full, but not unlocked.
    world.Preferences().SetInt("UnlockableAreaProgress_4", 20);
    GiveGold(10);
    PurchaseArea& area = MakeArea(4, 20);
    Watch(area);
    area.Object().SetActive(true);
    Start();
    EXPECT_EQ(area.linkedPurchaseAreaPopup.Get(), nullptr);

    // Staying inside neither takes gold nor completes the purchase; only leaving does.
    Enter(area);
    Seconds(0.5f);
    EXPECT_TRUE(journal->moments.empty());
    EXPECT_EQ(Gold(), 10);
    Leave();
    EXPECT_THAT(journal->moments, ElementsAre("AreaUnlocked", "OnAreaPurchased", "deactivated"));
}

TEST_F(PurchaseAreaTest, UnlockTwiceSwitchesTheTargetsOnOnceWithoutAnnouncementEvenBeforeCreation) {
    PurchaseArea& area = MakeArea(0, 10);
    Watch(area);
    // The area has not been activated yet, so `Unlock` has to work from its set-up fields alone.
    // It switches the area off, so `Start` does not create it either.
    area.Unlock();
    area.Unlock();
    Start();
    EXPECT_FALSE(area.IsCreated());
    EXPECT_TRUE(area.IsUnlocked());
    EXPECT_FALSE(area.Object().IsActive());
    // One activation after two calls shows that the second did nothing. The target has its full
    // scale without any time having passed, so it was not popped in.
    EXPECT_EQ(area.purchaseTargets[0]->Get<test_support::ActivationCounter>()->activations, 1);
    EXPECT_EQ(area.purchaseTargets[0]->Node().LocalScale(), engine::Vec3(2, 2, 2));
    EXPECT_FALSE(area.replacedObjects[0]->IsActive());
    EXPECT_TRUE(journal->moments.empty());
    // Unlocking this way does not count as payment: the progress stays at 0.
    EXPECT_EQ(area.purchaseProgress, 0);
}

TEST_F(PurchaseAreaTest, LockOnAnUnlockedAreaShowsTheReplacedObjectsHidesTheTargetsAndKeepsItBought) {
    PurchaseArea& area = MakeArea(0, 10);
    area.Unlock();
    // `Lock` turns back only what is seen of the targets and the replaced objects; the bought
    // status and the switched-off area stay as they were.
    area.Lock();
    EXPECT_TRUE(area.IsUnlocked());
    EXPECT_FALSE(area.purchaseTargets[0]->IsActive());
    EXPECT_TRUE(area.replacedObjects[0]->IsActive());
    EXPECT_FALSE(area.Object().IsActive());
}

// The bought flag written on its own is only a flag: nothing moves, and Unlock, which reads it, then
// does nothing until it is cleared.
TEST_F(PurchaseAreaTest, TheBoughtFlagWrittenAloneMovesNothingAndUnlockHonoursIt) {
    PurchaseArea& area = MakeArea(0, 10);
    area.Object().SetActive(true);
    Start();
    engine::SceneObject& target = *area.purchaseTargets[0];

    area.SetIsUnlocked(true);
    EXPECT_TRUE(area.IsUnlocked());
    // `Unlock` finds the flag already set and returns early, so the area stays on and the target
    // off.
    area.Unlock();
    EXPECT_TRUE(area.Object().IsActive());
    EXPECT_FALSE(target.IsActive());

    // With the flag cleared, the same call does the full switch.
    area.SetIsUnlocked(false);
    EXPECT_FALSE(area.IsUnlocked());
    area.Unlock();
    EXPECT_FALSE(area.Object().IsActive());
    EXPECT_TRUE(target.IsActive());
}

TEST_F(PurchaseAreaTest, ThePopupFollowsTheAreaAndShrinksWhileTheAreaIsOff) {
    PurchaseArea& area = MakeArea(0, 10, {3, 0, -2});
    area.Object().SetActive(true);
    Start();
    // The popup gets the area's position during a frame, whereas its showing and hiding below
    // follow the switch at once.
    Frames(1);
    EXPECT_EQ(PopupOf(area)->position, engine::Vec3(3, 0, -2));
    area.Object().SetActive(false);
    EXPECT_FALSE(PopupOf(area)->shown);
    area.Object().SetActive(true);
    EXPECT_TRUE(PopupOf(area)->shown);
}

// Two worlds in one process: an area that goes with its own world's shutdown while another world
// was made later leaves the other one's save alone.
TEST(PurchaseAreaSaveTest, AnAreaShutDownWhileAnotherWorldIsCurrentWritesNothingThere) {
    auto first = std::make_unique<engine::World>();
    // The index is changed from its default, so a stray save would appear under the key ending in
    // 3 that is checked below.
    first->CreateObject("Purchase area").Add<PurchaseArea>().purchaseAreaIndex = 3;
    first->Tick(1.0f / 60);
    // Made after the first world and therefore the current one while the first shuts down.
    engine::World second;
    first->Shutdown();
    EXPECT_FALSE(second.Preferences().HasKey("UnlockableAreaProgress_3"));
}

}  // namespace
}  // namespace game
