// The station view reads the areas the world keeps as the scene changes; it must list what a walk of
// the whole scene finds, in the same order, while cars, parts and helpers come and go, and a view
// looked through again must see what a new one sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/StationView.h"
#include "engine/scene/World.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/GrabItemActivityBase.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/HoseReleaseArea.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/player/FSMAgent.h"
#include "tests/support/DefaultStation.h"

namespace app {
namespace {

using testing_support::StationArea;

// What a walk of the whole scene finds: every enabled T on an active object, parents before
// children, that `keep` keeps.
template <class T, class Keep>
std::vector<T*> Walked(const engine::World& world, Keep keep) {
    std::vector<T*> found;
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (T* component : root->GetAllInChildren<T>()) {
            if (component->IsEnabled() && keep(*component)) {
                found.push_back(component);
            }
        }
    }
    return found;
}

template <class T>
std::vector<T*> Walked(const engine::World& world) {
    return Walked<T>(world, [](const T&) { return true; });
}

class StationViewTest : public testing_support::DefaultStationWorld {
protected:
    void ExpectViewAsWalked() {
        const StationView view(world, {});
        EXPECT_EQ(view.removals, Walked<game::RemoveCarPartArea>(world, [](const auto& area) {
                      return area.isInteractable && area.oldPart != nullptr;
                  }));
        EXPECT_EQ(view.installs, Walked<game::InstallCarPartArea>(
                                     world, [](const auto& area) { return area.isInteractable; }));
        EXPECT_EQ(view.refuels,
                  Walked<game::RefuelArea>(world, [](const auto& area) { return area.currentProgress < 1; }));
        EXPECT_EQ(view.dumpsters, Walked<game::DumpsterArea>(world));
        EXPECT_EQ(view.fillAreas, Walked<game::FillFuelTankArea>(
                                      world, [](const auto& area) { return area.fuelTank != nullptr; }));
        EXPECT_EQ(view.hosePickups, Walked<game::HosePickupArea>(
                                        world, [](const auto& area) { return area.hoseHandle != nullptr; }));
        EXPECT_EQ(view.hoseReleases, Walked<game::HoseReleaseArea>(world));
        EXPECT_EQ(view.purchases,
                  Walked<game::PurchaseArea>(world, [](const auto& area) { return !area.hasFired; }));
        EXPECT_EQ(view.helpers, static_cast<int>(Walked<game::FSMAgent>(world).size()));
        EXPECT_EQ(view.player, world.FindFirstActive<game::PlayerStackController>());
        // Supplies and deposits lose those another character stands in; together they are all there is.
        std::vector<const engine::SceneObject*> listed(view.busy.begin(), view.busy.end());
        for (const auto* area : view.supplies) {
            listed.push_back(&area->Object());
        }
        for (const auto* area : view.deposits) {
            listed.push_back(&area->Object());
        }
        std::vector<const engine::SceneObject*> walked;
        for (const auto* area : Walked<game::GrabItemActivityBase>(
                 world, [](const auto& area) { return area.linkedItemStand != nullptr; })) {
            walked.push_back(&area->Object());
        }
        for (const auto* area : Walked<game::DepositItemArea>(
                 world, [](const auto& area) { return area.linkedItemStand != nullptr; })) {
            walked.push_back(&area->Object());
        }
        EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(walked));
        for (const auto* area : view.removals) {
            carPartAreasSeen.insert(area);
        }
        kept.LookAgain(world, {});
        ExpectSameView(kept, view);
    }

    // A view kept from one look to the next, as the autopilot keeps it, sees what a new one sees.
    static void ExpectSameView(const StationView& kept, const StationView& fresh) {
        EXPECT_EQ(kept.player, fresh.player);
        EXPECT_EQ(kept.hose, fresh.hose);
        EXPECT_EQ(kept.gold, fresh.gold);
        EXPECT_EQ(kept.removals, fresh.removals);
        EXPECT_EQ(kept.installs, fresh.installs);
        EXPECT_EQ(kept.refuels, fresh.refuels);
        EXPECT_EQ(kept.supplies, fresh.supplies);
        EXPECT_EQ(kept.deposits, fresh.deposits);
        EXPECT_EQ(kept.dumpsters, fresh.dumpsters);
        EXPECT_EQ(kept.fillAreas, fresh.fillAreas);
        EXPECT_EQ(kept.hosePickups, fresh.hosePickups);
        EXPECT_EQ(kept.hoseReleases, fresh.hoseReleases);
        EXPECT_EQ(kept.purchases, fresh.purchases);
        EXPECT_EQ(kept.busy, fresh.busy);
        EXPECT_EQ(kept.tended, fresh.tended);
        EXPECT_EQ(kept.helpers, fresh.helpers);
        EXPECT_EQ(kept.upgrades, fresh.upgrades);
        EXPECT_EQ(kept.AreaObjects(), fresh.AreaObjects());
    }

    std::set<const game::RemoveCarPartArea*> carPartAreasSeen;
    StationView kept;
};

TEST_F(StationViewTest, ListsWhatAWalkOfTheSceneFindsWhileCarsComeAndGo) {
    LoadStation({StationArea::WheelStand, StationArea::FuelStation, StationArea::CarSlotOne,
                 StationArea::WheelHelper, StationArea::MirrorStand},
                0);
    ExpectViewAsWalked();
    Object("Autopilot").Add<Autopilot>();
    constexpr int CHECKS = 150;
    for (int check = 0; check < CHECKS && !HasFailure(); ++check) {
        Frames(30);
        ExpectViewAsWalked();
    }
    // Cars were served and replaced meanwhile: their part areas came and went.
    EXPECT_GE(carPartAreasSeen.size(), 4u);
}

}  // namespace
}  // namespace app
