/*
 * Turns a job picture type into one of the sprite strings held in the fields and hands it to the
 * image on the same object. The image is looked up once at creation, so a change asked for
 * earlier, or on an object without an image, does nothing.
 */
#include "ui/world/CarJobImageController.h"

#include "engine/scene/SceneObject.h"

namespace game {

void CarJobImageController::OnCreate() {
    image = Object().Get<engine::Image>();
}

void CarJobImageController::ChangeCarJobImage(CarJobImageType type) {
    if (image == nullptr) {
        return;
    }
    if (const std::string* sprite = SpriteOf(type)) {
        image->SetPicture(*sprite);
    } else {
        image->ClearPicture();
    }
}

// Returns a pointer to the field itself, so it stays valid only as long as this controller.
const std::string* CarJobImageController::SpriteOf(CarJobImageType type) const {
    switch (type) {
        case CarJobImageType::WheelOld:
            return &wheelOldSprite;
        case CarJobImageType::WheelNew:
            return &wheelNewSprite;
        case CarJobImageType::Fuel:
            return &fuelSprite;
        case CarJobImageType::DoorOld:
            return &doorOldSprite;
        case CarJobImageType::DoorNew:
            return &doorNewSprite;
        case CarJobImageType::MirrorOld:
            return &mirrorOldSprite;
        case CarJobImageType::MirrorNew:
            return &mirrorNewSprite;
        case CarJobImageType::SpoilerOld:
            return &spoilerOldSprite;
        case CarJobImageType::SpoilerNew:
            return &spoilerNewSprite;
    }
    return nullptr;
}

}  // namespace game
