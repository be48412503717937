#pragma once

namespace game {

class CarController;

// Payload of the bus event CarGenerated: the car just generated.
struct CarGeneratedData {
    explicit CarGeneratedData(CarController* generatedCarController)
        : generatedCarController(generatedCarController) {}

    CarController* generatedCarController;
};

}  // namespace game
