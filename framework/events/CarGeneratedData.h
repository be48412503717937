#pragma once

namespace game {
class CarController;
}

namespace framework {

// Payload of CarGenerated: the car just generated.
struct CarGeneratedData {
    explicit CarGeneratedData(game::CarController* generatedCarController)
        : generatedCarController(generatedCarController) {}

    game::CarController* generatedCarController;
};

}  // namespace framework
