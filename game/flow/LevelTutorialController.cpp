/*
 * Steers the arrow through the first car and the first refuelling by reacting to the player's
 * stack. OnCreate looks up the components it works with, OnFirstFrame subscribes to their events
 * as far as the saved job counters call for it, and stack changes then drive the Manage methods,
 * which test the progress flags and move the arrow one step on. The tank's reports only store a
 * fraction, which the next stack change reads.
 */
#include "game/flow/LevelTutorialController.h"

#include "engine/callback/Callback.h"
#include "engine/scene/World.h"
#include "game/flow/LevelEventTracker.h"
#include "game/flow/LevelProgressController.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/IPointingArrow.h"

namespace game {

namespace {

// Four wheels come off the first car and four new ones go on.
constexpr int FIRST_CAR_WHEELS = 4;

}  // namespace

void LevelTutorialController::OnCreate() {
    progressController = Object().Get<LevelProgressController>();
    levelEventTracker = Object().Get<LevelEventTracker>();
    playerStackController = World().FindFirstActive<PlayerStackController>();
    if (playerStackController) {
        playerHoseController = playerStackController->Object().Get<PlayerHoseController>();
    }
    // Done whatever the saved progress is; only the subscriptions in OnFirstFrame depend on it.
    for (const auto& area : removeWheelAreas) {
        if (area) {
            area->ToggleAutoEnabled(true);
        }
    }
}

void LevelTutorialController::OnFirstFrame() {
    if (progressController == nullptr || !playerStackController) {
        return;
    }
    // The two parts are independent: with one car repaired and no fuel job completed, only the
    // fuel handlers are subscribed.
    if (progressController->CarsRepaired() == 0) {
        playerStackController->OnStackItemCountChanged.Subscribe(
            engine::Callback<int, int>::Of<&LevelTutorialController::OnFirstCarStackChanged>(this));
    }
    if (progressController->CompletedFuelJobs() == 0) {
        if (fuelTank) {
            fuelTank->OnFillValueChanged.Subscribe(
                engine::Callback<float>::Of<&LevelTutorialController::OnFuelTankFillChanged>(this));
        }
        playerStackController->OnStackItemCountChanged.Subscribe(
            engine::Callback<int, int>::Of<&LevelTutorialController::OnFuelStackChanged>(this));
        if (playerHoseController) {
            playerHoseController->OnHoseGrabbed.Subscribe(
                engine::Callback<>::Of<&LevelTutorialController::ManageFuelTutorial_Hose>(this));
        }
    }
}

void LevelTutorialController::OnFirstCarStackChanged(int count, int /*capacity*/) {
    // The wheel stand comes second, so when both methods move the arrow on the same change, it
    // ends up at the stand.
    ManageFirstTutorial(count);
    ManageWheelStandTutorial(count);
}

void LevelTutorialController::OnFuelStackChanged(int count, int /*capacity*/) {
    ManageFuelTutorial_Stack(count);
}

void LevelTutorialController::PointArrowAt(const engine::Ref<engine::SceneObject>& target) {
    if (target) {
        IPointingArrow::PointAt(target->Node());
    }
}

void LevelTutorialController::ManageFirstTutorial(int count) {
    // Stored ahead of the early return, so the count stays current after the guidance has ended.
    playerItemCount = count;
    if (dumpedFirstWheels && pickedUpFirstWheels && installedFirstWheels) {
        return;
    }
    // With reported counts 4, 0, 4, the first 4 points to the dumpster, the 0 points to the wheel
    // supply, and the second 4 points to the car and ends this part. Counts in between, such as 3,
    // change nothing.
    if (count == FIRST_CAR_WHEELS) {
        if (pickedUpFirstWheels) {
            PointArrowAt(carArrowTarget);
            for (const auto& area : installWheelAreas) {
                if (area) {
                    area->ToggleArrowPopup(true);
                }
            }
            installedFirstWheels = true;
        } else {
            PointArrowAt(dumpsterArrowTarget);
            dumpedFirstWheels = true;
        }
    }
    // Without the dumpedFirstWheels test, an empty stack before the first wheels come off would
    // skip ahead to the wheel supply.
    if (count == 0 && dumpedFirstWheels) {
        if (levelEventTracker != nullptr) {
            levelEventTracker->ShowWheelSupply();
        }
        PointArrowAt(wheelSupplyArrowTarget);
        pickedUpFirstWheels = true;
    }
}

void LevelTutorialController::ManageWheelStandTutorial(int count) {
    if (depositedToWheelStand) {
        return;
    }
    // While the stand is inactive the flag stays unset, so later stack changes try again.
    if (count > 0 && wheelStand && wheelStand->IsActiveInScene()) {
        PointArrowAt(wheelStandTarget);
        depositedToWheelStand = true;
    }
}

void LevelTutorialController::ManageFuelTutorial_Stack(int count) {
    if (grabbedFuel && grabbedHose) {
        return;
    }
    // Once grabbedFuel is set, an empty stack still reaches the fill test below, so handing over
    // the last item can move the arrow on.
    if (count > 0 && fuelTank && fuelTank->Object().IsActiveInScene()) {
        PointArrowAt(fuelTankTarget);
        grabbedFuel = true;
    } else if (!grabbedFuel) {
        return;
    }
    // A count of 1 at fill 0 stops at the tank; a later count of 0 at fill 0.25 points to the hose
    // and ends the guidance.
    if (fuelTankFillRate > 0) {
        PointArrowAt(fuelTankHoseTarget);
        grabbedHose = true;
    }
}

}  // namespace game
