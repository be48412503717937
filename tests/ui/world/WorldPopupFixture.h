#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/DisplaySize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestWorld.h"

namespace game::test {

// A 540 x 960 pixel display shown by a main camera at the origin looking along +Z, and a root
// overlay canvas of 1080 x 1920 units (scale factor 0.5) for world-anchored popups.
class WorldPopupFixture : public testing_support::TestWorld {
protected:
    static constexpr float DEPTH = 10;

    WorldPopupFixture() {
        engine::DisplaySize::Of(world) = {540, 960};
        engine::SceneObject& cameraObject = Object("Main Camera");
        cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        camera = &cameraObject.Add<engine::Camera>();
        canvas = &Object("Canvas").Add<engine::Canvas>();
        canvas->SetScaleFactor(0.5f);
    }

    // An inactive object under the canvas with a centred rectangle, to receive its components;
    // activate it to run their creation hooks.
    engine::SceneObject& PopupObject(const char* name = "Popup") {
        engine::SceneObject& popup = Object(name, &canvas->Node());
        popup.SetActive(false);
        popup.Add<engine::UiRect>().SetSizeDelta({100, 50});
        return popup;
    }

    // The world point, DEPTH in front of the camera, that shows at a pixel.
    engine::Vec3 WorldPointAtPixel(const engine::Vec2& pixel) const {
        return camera->ScreenToWorldPoint(pixel, DEPTH);
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace game::test
