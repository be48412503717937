#pragma once

namespace game {

// The saved count the car sequence asks to choose the tutorial car; the level progress answers.
class IRepairedCarCount {
public:
    virtual ~IRepairedCarCount() = default;

    // Jobs, not cars: the game only asks whether it is 0.
    virtual int CarsRepaired() const = 0;
};

}  // namespace game
