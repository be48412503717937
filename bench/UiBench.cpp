// A world popup following its point (WorldUIObjectBase::SetPosition, what every car's popup does
// each frame) on a canvas that scales with the screen, with the popup 1, 3 and 6 rectangles below
// the canvas; the figure should not grow with the depth.
#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/camera/DisplaySize.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "ui/world/WorldUIObjectBase.h"

namespace {

class Popup : public game::WorldUIObjectBase {};

void WorldPopupSetPosition(benchmark::State& state) {
    engine::World world;
    engine::DisplaySize::Of(world) = {540, 960};
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    cameraObject.Add<engine::Camera>();
    cameraObject.Node().SetPosition({0, 10, -10});
    cameraObject.Node().SetEuler({40, 0, 0});
    auto& canvas = world.CreateObject("Canvas").Add<engine::Canvas>();
    canvas.SetScaleWithScreen({1080, 1920}, 0.5f);
    engine::SceneNode* parent = &canvas.Node();
    for (int level = 1; level < state.range(0); ++level) {
        engine::SceneObject& panel = world.CreateObject("Panel", parent);
        panel.Add<engine::UiRect>().SetSizeDelta({400, 300});
        parent = &panel.Node();
    }
    engine::SceneObject& popupObject = world.CreateObject("Popup", parent);
    popupObject.Add<engine::UiRect>().SetSizeDelta({100, 50});
    auto& popup = popupObject.Add<Popup>();
    float x = 0;
    for (auto _ : state) {
        x = x > 5 ? 0 : x + 0.01f;
        popup.SetPosition({x, 0, 5});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WorldPopupSetPosition)->Arg(1)->Arg(3)->Arg(6);

}  // namespace
