/*
 * Checks which errand is picked for a given state of the station, without anyone walking. Each
 * test places areas, sets gold, tank, stack or progress by hand and asks Choose, which builds a
 * fresh view of the world on each call, so a change shows in the very next answer. Together the
 * tests pin down the order of choice: a purchase the gold pays in full, then an upgrade, then work
 * on cars, then stocking a stand, and waiting when nothing is left. Distances count from the
 * player, who stays at the origin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "app/autopilot/Footprint.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "framework/events/EventController.h"
#include "game/player/FSMAgent.h"
#include "tests/app/autopilot/AutopilotFixture.h"
#include "ui/screen/UIController.h"

namespace app {
namespace {

using game::StackItemType;

// Adds to the station what only the choice of errands needs: helpers tied to a stand, the upgrade
// panel and the fuel job's event.
class ErrandChooserTest : public test_support::AutopilotFixture {
protected:
    // The errand's kind and the area it goes to.
    static testing::AssertionResult Is(const Errand& errand, ErrandKind kind, const engine::Component& area) {
        // Compares the object the errand goes to with the one the component sits on, so areas and
        // upgrade buttons can both be passed. On failure the kind is printed as its number, with
        // the name of the place or "none".
        if (errand.kind == kind && errand.place.Get() == &area.Object()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "errand " << static_cast<int>(errand.kind) << " at "
                                           << (errand.place != nullptr ? errand.place->Name() : "none");
    }

    // A helper far away that keeps `stock` supplied.
    void Hire(game::InteractableItemBase& stock) {
        // The helper is built inactive, so its link to the stock is in place when it first becomes
        // active. At z -20 it stands outside the areas these tests place, and so affects the
        // choice only through the stand it keeps supplied, not by occupying an area.
        engine::SceneObject& helper = Object("WheelHelper");
        helper.SetActive(false);
        helper.Node().SetPosition({0, 0, -20});
        helper.Add<engine::NavAgent>();
        helper.Add<game::HelperStackController>();
        helper.Add<game::FSMAgent>().linkedInteractableItem = &stock;
        helper.SetActive(true);
    }

    // The screen's upgrade panel with one button per stat, and the buttons that open and close it.
    game::UpgradePanel& MakeUpgradePanel() {
        // The screen stays inactive until its buttons are wired, so that it does not become active
        // with some of them missing. The upgrade buttons are its children and get their stat
        // during that time too.
        engine::SceneObject& screen = Object("UI");
        screen.SetActive(false);
        auto& ui = screen.Add<game::UIController>();
        ui.levelPanel.upgradePanelButton = &Object("Open", &screen.Node()).Add<engine::Button>();
        ui.upgradePanel.closeButton = &Object("Close", &screen.Node()).Add<engine::Button>();
        const auto button = [&](const char* name, game::GameStatType stat) {
            auto& upgrade = Object(name, &screen.Node()).Add<game::UpgradeButton>();
            upgrade.linkedStat = stat;
            return &upgrade;
        };
        ui.upgradePanel.upgradeStackCapacityButton =
            button("StackCapacity", game::GameStatType::StackCapacity);
        ui.upgradePanel.upgradeHelperSpeedButton = button("HelperSpeed", game::GameStatType::HelperSpeed);
        ui.upgradePanel.upgradeHelperStackCapacityButton =
            button("HelperStackCapacity", game::GameStatType::HelperStackCapacity);
        screen.SetActive(true);
        return ui.upgradePanel;
    }

    // The refuel areas in these tests belong to no car, so the event that a fuel job is waiting is
    // raised by hand.
    static void ToggleFuelJob(bool waiting) {
        framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, waiting);
    }
};

TEST_F(ErrandChooserTest, OldPartsComeOffNearestFirstAndGoIntoTheDumpsterWhenFullOrAllOff) {
    auto& dumpster = Dumpster({10, 0, 0});
    // From the origin the near area is about 4.5 m away and the far one about 8.2 m.
    auto& near = Removal({2, 0, 4});
    auto& far = Removal({-2, 0, 8});
    Start();

    EXPECT_TRUE(Is(Choose(), ErrandKind::TakeOffPart, near));
    near.isInteractable = false;
    Carry(StackItemType::OldWheel, 1);
    EXPECT_TRUE(Is(Choose(), ErrandKind::TakeOffPart, far));

    // One wheel is already carried, so five more make the full stack of 6. The far area is still
    // open, yet the dumpster goes first because no further part would fit.
    Carry(StackItemType::OldWheel, 5);
    EXPECT_TRUE(Is(Choose(), ErrandKind::ThrowAway, dumpster)) << "a full stack first";

    player.stack->TryDisposeStackItems({10, 0, 0});
    // Gives the throw time to run before the hands are filled again. The single wheel carried next
    // is far from a full stack, so only the lack of open removal areas can send it to the
    // dumpster.
    Seconds(0.6f);
    Carry(StackItemType::OldWheel, 1);
    far.Object().SetActive(false);
    EXPECT_TRUE(Is(Choose(), ErrandKind::ThrowAway, dumpster)) << "nothing left to take off";
}

TEST_F(ErrandChooserTest, NewPartsAreFetchedFromASupplyOfTheirTypeThenPutOnNearestFirst) {
    // Both supplies are 6 m away, so distance cannot decide between them, only the type the open
    // install areas take. The door's area has no supply here and must not add to the count of
    // wheels, which stays 2.
    Supply(StackItemType::NewMirror, {-6, 0, 0});
    auto& wheels = Supply(StackItemType::NewWheel, {6, 0, 0});
    auto& near = Install({2, 0, 4});
    auto& far = Install({-2, 0, 8});
    Install({0, 0, 10}, StackItemType::NewDoor);
    Start();

    const Errand fetch = Choose();
    EXPECT_TRUE(Is(fetch, ErrandKind::Fetch, wheels));
    EXPECT_EQ(fetch.item, StackItemType::NewWheel);
    EXPECT_EQ(fetch.count, 2) << "one for each open area of the part";

    // One wheel in hand is enough to go and put it on, although two areas are open and the stack
    // has room for another.
    Carry(StackItemType::NewWheel, 1);
    EXPECT_TRUE(Is(Choose(), ErrandKind::PutOnPart, near));
    near.isInteractable = false;
    EXPECT_TRUE(Is(Choose(), ErrandKind::PutOnPart, far));
}

TEST_F(ErrandChooserTest, AStandFilledByDepositsSuppliesOnlyWhileItHoldsItemsAndUnloadsBeforeTheDumpster) {
    auto& dumpster = Dumpster({10, 0, 0});
    // The deposit brings its own pickup area 4 m behind it, at (-4, 0, 0). That is 4 m from the
    // player against some 17 m to the supply, so only the empty stand keeps the pickup from being
    // chosen at first.
    auto& deposit = Deposit(StackItemType::NewWheel, {-4, 0, -4});
    auto& supply = Supply(StackItemType::NewWheel, {-12, 0, -12});
    auto& install = Install({2, 0, 4});
    Start();

    EXPECT_TRUE(Is(Choose(), ErrandKind::Fetch, supply)) << "the pickup's stand is empty";
    Fill(*deposit.linkedItemStand, StackItemType::NewWheel, 1);
    const Errand fetch = Choose();
    EXPECT_EQ(fetch.kind, ErrandKind::Fetch);
    // The fixture does not hand out the pickup, so it is recognised by the errand being a fetch
    // that does not go to the supply.
    EXPECT_NE(fetch.place.Get(), &supply.Object()) << "the nearer pickup";

    // Full of wheels that the open install area's part does not take: they go onto the stand first.
    install.installedItemType = StackItemType::NewDoor;
    // There is an old part to take off, but the six wheels leave no room for it, so the hands have
    // to be emptied first.
    Removal({4, 0, 4});
    Carry(StackItemType::NewWheel, 6);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Deposit, deposit));
    // The stand holds 1 wheel already, so 3 more fill its four places and the deposit can no
    // longer take any.
    Fill(*deposit.linkedItemStand, StackItemType::NewWheel, 3);
    EXPECT_TRUE(Is(Choose(), ErrandKind::ThrowAway, dumpster)) << "the stand is full";
}

TEST_F(ErrandChooserTest, ARefuelTakesTheHoseWithEmptyHandsOnceTheTankHoldsWhatTheCarNeeds) {
    auto& dumpster = Dumpster({10, 0, 0});
    const FuelStation station = Fuel({0, 0, -10}, 0.5f);
    auto& refuel = Area<game::RefuelArea>({0, 0, 8}, {1.6f, 2, 1.2f}, "Refuel");
    refuel.Object().SetActive(true);
    ToggleFuelJob(true);
    Start();

    const Errand canisters = Choose();
    EXPECT_TRUE(Is(canisters, ErrandKind::Fetch, *station.canisters)) << "half a unit does not refuel a car";
    // With 0.5 of 4 units in the tank there is room for 3.5, and the count is the whole canisters
    // that fit, 3.
    EXPECT_EQ(canisters.count, 3) << "what the tank takes";
    Carry(StackItemType::FuelCanister, 2);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Pour, *station.fill));

    station.tank->currentFillValue = 2;
    EXPECT_TRUE(Is(Choose(), ErrandKind::Pour, *station.fill))
        << "canisters in hand go into the tank, not away";
    // At 4 units the tank is full, so the canisters cannot be poured. They have to be thrown away
    // because the hose is taken with empty hands.
    station.tank->currentFillValue = 4;
    EXPECT_TRUE(Is(Choose(), ErrandKind::ThrowAway, dumpster));
    player.stack->TryDisposeStackItems({10, 0, 0});
    Seconds(0.6f);
    EXPECT_TRUE(Is(Choose(), ErrandKind::TakeHose, *station.pickup));

    ASSERT_TRUE(player.hose->TryGrabHose(*station.nozzle));
    EXPECT_TRUE(Is(Choose(), ErrandKind::Refuel, refuel));
    // An empty tank makes the hose useless for now, so it must go back before canisters can be
    // carried again. The errand names the reach as its place, but its spot lies outside, since
    // walking out of the reach is what returns the hose.
    station.tank->currentFillValue = 0;
    const Errand giveBack = Choose();
    EXPECT_TRUE(Is(giveBack, ErrandKind::ReturnHose, *station.reach));
    const std::optional<Footprint> reach = Footprint::Of(station.reach->Object());
    ASSERT_TRUE(reach.has_value());
    EXPECT_FALSE(reach->Contains(giveBack.spot)) << "out of the hose's reach";
}

TEST_F(ErrandChooserTest, WithTheHoseItRefuelsFromWhereTheHoseStillReachesWhileTheTankHasTheFuel) {
    const FuelStation station = Fuel({0, 0, -6}, 4);
    // Cutting the reach to 20 m in depth makes it end at z 10. The refuel area, 1.2 m deep round z
    // 10.9, begins at z 10.3, which leaves a gap of 0.3 m between the two.
    station.reach->Object().Get<engine::BoxCollider>()->size = {40, 4, 20};
    auto& refuel = Area<game::RefuelArea>({0, 0, 10.9f}, {1.6f, 2, 1.2f}, "Refuel");
    refuel.Object().SetActive(true);
    ToggleFuelJob(true);
    Start();
    ASSERT_TRUE(player.hose->TryGrabHose(*station.nozzle));

    // The refuel area lies just beyond the reach: the spot is where the body is in both.
    const Errand errand = Choose();
    ASSERT_TRUE(Is(errand, ErrandKind::Refuel, refuel));
    ASSERT_TRUE(errand.within.has_value());
    EXPECT_TRUE(errand.within->Contains(errand.spot));
    // With a body of 0.3 m the two checks leave a narrow strip: the spot must lie below z 10.3 to
    // touch the reach and above z 10 to touch the refuel area.
    const float body = 0.3f;
    EXPECT_LT(errand.spot.y - body, 10) << "in the reach";
    EXPECT_GT(errand.spot.y + body, 10.3f) << "in the refuel area";

    // At a progress of 0.4 the refuel still needs 0.6 of a unit. A tank with 0.5 falls short and
    // one with exactly 0.6 is enough, so the need is measured from the progress made and not as a
    // full unit.
    refuel.currentProgress = 0.4f;
    station.tank->currentFillValue = 0.5f;
    EXPECT_TRUE(Is(Choose(), ErrandKind::ReturnHose, *station.reach)) << "to fill the tank first";
    station.tank->currentFillValue = 0.6f;
    EXPECT_TRUE(Is(Choose(), ErrandKind::Refuel, refuel)) << "what the refuel still needs";
}

TEST_F(ErrandChooserTest, WithNothingToDoItWaitsOutOfTheAreaItStandsIn) {
    // The supply covers z from -0.5 to 2.5, so the player at the origin stands inside it. No
    // install area or deposit wants its wheels.
    auto& supply = Supply(StackItemType::NewWheel, {0, 0, 1});
    Start();

    const Errand errand = Choose();
    EXPECT_EQ(errand.kind, ErrandKind::Wait);
    const std::optional<Footprint> footprint = Footprint::Of(supply.Object());
    ASSERT_TRUE(footprint.has_value());
    // The footprint is widened by the body's 0.3 m, because a spot just past the edge would still
    // leave part of the player inside.
    EXPECT_FALSE(footprint->Widened(0.3f).Contains(errand.spot)) << "the supply would go on handing out";
}

TEST_F(ErrandChooserTest, APurchaseTheGoldPaysInFullComesFirstThenCarsThenStockingAStand) {
    auto& deposit = Deposit(StackItemType::NewWheel, {-4, 0, -4});
    Supply(StackItemType::NewWheel, {-12, 0, -12});
    auto& cheap = MakeArea(0, 40, {8, 0, 0});
    auto& dear = MakeArea(1, 90, {-8, 0, 0});
    cheap.Object().SetActive(true);
    dear.Object().SetActive(true);
    // With 10 of 40 already paid, 30 are left, so 29 gold falls one short. Both areas are 8 m
    // away, which leaves the price to decide between them later.
    cheap.purchaseProgress = 10;
    Start();

    GiveGold(29);
    EXPECT_EQ(Choose().kind, ErrandKind::Fetch) << "30 left to pay is more than the gold";
    Carry(StackItemType::NewWheel, 1);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Deposit, deposit));
    // The wheel for the stand is still in hand when the old part appears, and work on a car goes
    // before it.
    auto& removal = Removal({2, 0, 4});
    EXPECT_TRUE(Is(Choose(), ErrandKind::TakeOffPart, removal));

    // The gold is now 129, enough for the 30 left on one area or the 90 on the other.
    GiveGold(100);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Buy, cheap)) << "the cheapest of what the gold pays";
    EXPECT_TRUE(Is(Choose({&cheap.Object()}), ErrandKind::Buy, dear)) << "a skipped area is passed over";
}

TEST_F(ErrandChooserTest, ProgressFromTheSaveAtTheEndsOfAnIntIsWeighedWithoutOverflow) {
    auto& owed = MakeArea(0, 40, {8, 0, 0});
    auto& overpaid = MakeArea(1, 90, {-8, 0, 0});
    owed.Object().SetActive(true);
    overpaid.Object().SetActive(true);
    // What is left here is 40 + 2147483648 = 2147483688, just above the largest int of 2147483647.
    // Wrapped round, it would turn negative and look like an area already paid for.
    owed.purchaseProgress = std::numeric_limits<int>::min();
    overpaid.purchaseProgress = std::numeric_limits<int>::max();
    Start();

    GiveGold(100);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Buy, overpaid)) << "nothing left to pay there";
    // Once the overpaid area is skipped, the owed one is the only errand left, so waiting shows
    // that 100 gold was not taken to cover it.
    EXPECT_EQ(Choose({&overpaid.Object()}).kind, ErrandKind::Wait) << "more than an int is left to pay";
}

TEST_F(ErrandChooserTest, HelpersAreLeftAloneInTheirAreasAndWithTheStandsTheyKeepSupplied) {
    auto& near = Supply(StackItemType::NewWheel, {4, 0, 0});
    auto& far = Supply(StackItemType::NewWheel, {-12, 0, 0});
    auto& install = Install({0, 0, 4});
    Start();

    EXPECT_TRUE(Is(Choose(), ErrandKind::Fetch, near));
    // The supply reaches from x 2.5 to 5.5 and z -1.5 to 1.5, so the helper stands inside it and
    // the far one has to do, at three times the distance.
    MakeHelper({4.5f, 0, 0.5f});
    EXPECT_TRUE(Is(Choose(), ErrandKind::Fetch, far)) << "a supply serves the first one in only";

    // With the install area closed, the deposit's stand is the only thing that wants wheels. Once
    // a helper keeps that stand supplied, nothing is left to fetch for.
    install.Object().SetActive(false);
    auto& deposit = Deposit(StackItemType::NewWheel, {0, 0, -8});
    EXPECT_TRUE(Is(Choose(), ErrandKind::Fetch, far)) << "for the stand";
    Hire(*deposit.linkedItemStand);
    EXPECT_EQ(Choose().kind, ErrandKind::Wait);
}

TEST_F(ErrandChooserTest, TheCheapestUpgradeTheGoldPaysComesAfterPurchasesAndBeforeCars) {
    // Each entry holds the stat's value and the price of the next level, and a price of -1 marks
    // the last level. The first upgrades thus cost 50, 30 and 40.
    stackCapacityTable.elements = {{6, 50}, {7, -1}};
    helperSpeedTable.elements = {{2, 30}, {2.5f, -1}};
    helperStackCapacityTable.elements = {{3, 40}, {4, -1}};
    const game::UpgradePanel& panel = MakeUpgradePanel();
    auto& purchase = MakeArea(0, 48, {8, 0, 0});
    purchase.Object().SetActive(true);
    auto& removal = Removal({2, 0, 4});
    Start();

    // 45 gold would pay the helpers' upgrades at 30 and 40, but not the stack's at 50 nor the
    // purchase at 48, so the car's part is next.
    GiveGold(45);
    EXPECT_TRUE(Is(Choose(), ErrandKind::TakeOffPart, removal)) << "the helpers' upgrades wait for a helper";
    // Now at 50, the gold pays either the purchase or the stack upgrade. Once the purchase area is
    // closed, the upgrade is chosen with exactly its price in hand.
    GiveGold(5);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Buy, purchase)) << "the purchase areas come first";
    purchase.Object().SetActive(false);
    EXPECT_TRUE(Is(Choose(), ErrandKind::Upgrade, *panel.upgradeStackCapacityButton));

    Hire(Stand(StackItemType::NewWheel, 2, {0, 0, -22}));
    EXPECT_TRUE(Is(Choose(), ErrandKind::Upgrade, *panel.upgradeHelperSpeedButton)) << "the cheapest";
    EXPECT_TRUE(Is(Choose({&panel.upgradeHelperSpeedButton->Object()}), ErrandKind::Upgrade,
                   *panel.upgradeHelperStackCapacityButton))
        << "a skipped button is passed over";
    // Buying at a price of 0 leaves the gold at 50 and moves helper speed to its last level. Taken
    // as a real price, the -1 there would be the cheapest of them all.
    ASSERT_TRUE(game::GameStatsController::Instance()->TryBuyStatUpgrade(game::GameStatType::HelperSpeed, 0));
    EXPECT_TRUE(Is(Choose(), ErrandKind::Upgrade, *panel.upgradeHelperStackCapacityButton))
        << "the last level is passed over";
    // This brings the gold to 39, one short of the 40 for the helpers' capacity, so the choice
    // falls back to the removal area that was open all along.
    GiveGold(-11);
    EXPECT_TRUE(Is(Choose(), ErrandKind::TakeOffPart, removal)) << "39 gold pays no upgrade";
}

}  // namespace
}  // namespace app
