#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/cars/CarJobImageType.h"

namespace game {

// Chooses the picture of a job popup. Its list puts mirror before spoiler, unlike the car's job
// types, so the two are never converted by value.
class CarJobImageController : public engine::Component {
public:
    // Kept with the cars, which choose the pictures.
    using CarJobImageType = game::CarJobImageType;

    std::string wheelOldSprite;
    std::string wheelNewSprite;
    std::string fuelSprite;
    std::string doorOldSprite;
    std::string doorNewSprite;
    std::string mirrorOldSprite;
    std::string mirrorNewSprite;
    std::string spoilerOldSprite;
    std::string spoilerNewSprite;

    // Shows the picture for `type`; a value outside the list clears the picture.
    void ChangeCarJobImage(CarJobImageType type);

protected:
    void OnCreate() override;

private:
    // The picture for `type`, or none for a value outside the list.
    const std::string* SpriteOf(CarJobImageType type) const;

    engine::Image* image = nullptr;
};

}  // namespace game
