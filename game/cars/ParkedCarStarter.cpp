/*
 * Puts a copy of the car template at this object's place on the first frame and initialises it as
 * a parked car, or logs an error when the template or its controller is absent.
 */
#include "game/cars/ParkedCarStarter.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"
#include "game/cars/CarController.h"

namespace game {

void ParkedCarStarter::OnFirstFrame() {
    if (carTemplate == nullptr) {
        engine::Log::Error("ParkedCarStarter \"" + Object().Name() + "\" has no carTemplate");
        return;
    }
    engine::SceneObject& car =
        World().Instantiate(*carTemplate, Node().Position(), Node().Rotation(), Node().Parent());
    CarController* controller = car.Get<CarController>();
    if (controller == nullptr) {
        engine::Log::Error("ParkedCarStarter \"" + Object().Name() +
                           "\": the car template has no CarController");
        return;
    }
    parkedCar_ = controller;
    // The slot and the jobs are handed over before the two initialise calls that complete the
    // setup.
    controller->SetCarSlotIndex(carSlotIndex);
    controller->SetAvailableCarJobs(carJobTypes);
    controller->InitializeCarData();
    controller->InitializeCarVisuals();
}

}  // namespace game
