#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/areas/FuelTank.h"
#include "game/services/IPointingArrowTarget.h"

namespace game {

class LevelEventTracker;
class LevelProgressController;
class PlayerHoseController;
class PlayerStackController;

// Guides a new player by moving the arrow as the number of carried items changes: through the
// first car (old wheels off, into the dumpster, new wheels fetched and fitted, later the wheel
// stand), and through the first refuelling (canisters into the tank, then the hose). Which parts run
// is decided at the start of every run from the saved job counters; its flags are not saved, so a
// restart in the middle of a part starts that part again.
class LevelTutorialController : public engine::Component {
public:
    // The first car's wheel places.
    std::vector<engine::Ref<IPointingArrowTarget>> removeWheelAreas;
    std::vector<engine::Ref<IPointingArrowTarget>> installWheelAreas;
    // Active once bought.
    engine::Ref<engine::SceneObject> wheelStand;
    engine::Ref<FuelTank> fuelTank;
    // Arrow targets; fuelJobTarget is not used.
    engine::Ref<engine::SceneObject> dumpsterArrowTarget;
    engine::Ref<engine::SceneObject> wheelSupplyArrowTarget;
    engine::Ref<engine::SceneObject> carArrowTarget;
    engine::Ref<engine::SceneObject> wheelStandTarget;
    engine::Ref<engine::SceneObject> fuelTankTarget;
    engine::Ref<engine::SceneObject> fuelTankHoseTarget;
    engine::Ref<engine::SceneObject> fuelJobTarget;

    engine::Ref<PlayerStackController> playerStackController;
    // On the player's object.
    engine::Ref<PlayerHoseController> playerHoseController;
    LevelProgressController* progressController = nullptr;
    LevelEventTracker* levelEventTracker = nullptr;

    // Progress of this run.
    bool dumpedFirstWheels = false;
    bool pickedUpFirstWheels = false;
    bool installedFirstWheels = false;
    bool depositedToWheelStand = false;
    bool grabbedFuel = false;
    bool grabbedHose = false;
    int playerItemCount = 0;
    // The tank's last reported fill, as a fraction of its capacity. Learnt only from the tank's
    // reports: a report made before this component listens is not seen.
    float fuelTankFillRate = 0;

    // `count` is the player's new item count.
    void ManageFirstTutorial(int count);
    void ManageWheelStandTutorial(int count);
    void ManageFuelTutorial_Stack(int count);
    // Taking the hose is the last step of the fuel guidance; the arrow stays on the hose.
    void ManageFuelTutorial_Hose() {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnFirstCarStackChanged(int count, int capacity);
    void OnFuelStackChanged(int count, int capacity);
    void OnFuelTankFillChanged(float fraction) { fuelTankFillRate = fraction; }
    static void PointArrowAt(const engine::Ref<engine::SceneObject>& target);
};

}  // namespace game
