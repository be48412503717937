#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/cars/CarJobType.h"

namespace game {

class CarController;

// Brings one customer car into a car slot when the level starts, parked from the first moment:
// copies the car template at this object's place, gives it its slot and its jobs, and tells it that
// its entrance began and ended, as the arrival sequence does for a car it drives in.
class ParkedCarStarter : public engine::Component {
public:
    engine::Ref<engine::SceneObject> carTemplate;
    int carSlotIndex = 0;
    std::vector<CarJobType> carJobTypes;

    // The car brought in; none before the first frame or without a template.
    CarController* ParkedCar() const { return parkedCar_.Get(); }

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<CarController> parkedCar_;
};

}  // namespace game
