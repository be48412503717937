/*
 * Loads levels written as JSON text and checks that the UI components and the camera come out with
 * the values the data gives. The fixture fills a type registry, Load wraps the scene and template
 * fragments into a whole level, and LevelLoader builds the scene objects in the fixture's world.
 * Templates are reached through the returned level and checked by instantiating them under the
 * canvas. Expected rectangles and scale factors follow from a screen 1000 pixels wide and 2000
 * high.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using testing_support::ExpectRectNear;

class UiLevelData : public testing_support::UiFixture {
protected:
    UiLevelData() {
        engine::RegisterCameraComponents(registry);
        engine::RegisterUiComponents(registry);
        engine::RegisterRenderComponents(registry);  // the shapes images take
        // Comes after the three registrations, so that the check covers the complete set of types.
        registry.Verify();
    }

    // Both arguments are JSON fragments pasted in unquoted: scene must be an array and templates
    // an object. A syntax error in either spoils the whole document.
    engine::level::LoadedLevel Load(const std::string& scene, const std::string& templates) {
        const std::string content = R"({"format": "station-level", "version": 1, "scene": )" + scene +
                                    R"(, "templates": )" + templates + R"(, "assets": {}})";
        return engine::level::LevelLoader(registry).Load({"ui.json", content}, world);
    }

    engine::types::TypeRegistry registry;
};

TEST_F(UiLevelData, CanvasElementsReadFromLevelDataAndCopiedFromTemplates) {
    const auto level = Load(R"([
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]},
        {"name": "Canvas", "components": [
            {"type": "UiRect"},
            {"type": "Canvas", "fields": {"renderMode": "CameraSpace", "worldCamera": {"object": "/Camera"},
                                           "planeDistance": 5, "sortingOrder": 2, "scaleWithScreen": true,
                                           "referenceResolution": [500, 1000], "widthHeightMatch": 1}}
        ]}
    ])",
                            R"({"Popup": {"name": "Popup", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "anchoredPosition": [0, 40], "sizeDelta": [-100, 200]}},
        {"type": "UiGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksPointer": false}},
        {"type": "Image", "fields": {"color": [1, 0, 0, 0.5], "picture": "wheel", "fillAmount": 3,
                                     "raycastTarget": false}},
        {"type": "Button", "fields": {"interactable": false}},
        {"type": "ParticleEffect", "fields": {"duration": 2, "looping": true, "playOnEnable": true}}
    ], "children": [
        {"name": "Label", "components": [{"type": "UiRect"},
            {"type": "Text", "fields": {"text": "1/3", "color": "#00FF00", "fontSize": 24}}]}
    ]}})");

    auto* camera = engine::Camera::Main(world);
    // Asserted and not just expected, because the next line dereferences the pointer.
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    auto* canvas = world.FindObject("Canvas")->Get<engine::Canvas>();
    EXPECT_EQ(canvas->RenderMode(), engine::CanvasRenderMode::CameraSpace);
    // The data names the camera by the path "/Camera"; it must resolve to the very component found
    // above.
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 5);
    EXPECT_EQ(canvas->SortingOrder(), 2);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);  // 2000 pixels high against 1000

    // The canvas as parent gives the popup the rectangle that its anchors are measured against.
    auto& popup = world.Instantiate(*level.Template("Popup"), &canvas->Node());
    auto& rect = *popup.Get<engine::UiRect>();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 40));
    // At scale 2 the canvas is 500 units wide. The anchors span that width and sizeDelta takes off
    // 100, leaving 400 units or 800 pixels, centred, so the left edge is at 100. Vertically the
    // pivot sits on the lower edge, 40 units up, which gives 80, and the height of 200 units gives
    // 400.
    ExpectRectNear(rect.ScreenRect(), {{100, 80}, {800, 400}}, 0.05f);
    const auto& group = *popup.Get<engine::UiGroup>();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksPointer());
    const auto& image = *popup.Get<engine::Image>();
    EXPECT_EQ(image.Color(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.Picture(), "wheel");
    // The data says 3; the value is held to the upper limit of 1.
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_FALSE(popup.Get<engine::Button>()->Interactable());
    const auto& effect = *popup.Get<engine::ParticleEffect>();
    // Nothing here calls for playback; it starts from playOnEnable when the copy becomes active in
    // the scene.
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(effect.Looping());
    EXPECT_FLOAT_EQ(effect.Duration(), 2);
    // The label is a child in the template, so finding it here shows that the copy includes
    // children and their components.
    const auto& label = *popup.Node().Child(0).Object().Get<engine::Text>();
    EXPECT_EQ(label.Content(), "1/3");
    // A colour given as six hex digits has no alpha part and reads as fully opaque, unlike the
    // four numbers given for the image.
    EXPECT_EQ(label.Color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(label.FontSize(), 24);
}

TEST_F(UiLevelData, ValuesOutsideTheirRangeReadAsTheSettersKeepThem) {
    // The returned level is dropped, as the scene objects live in the world and are looked up
    // there by name.
    Load(R"([
        {"name": "Zero", "components": [{"type": "Canvas", "fields": {"scaleFactor": 0}}]},
        {"name": "Negative", "components": [{"type": "Canvas", "fields": {"scaleFactor": -2}}]},
        {"name": "Matched", "components": [{"type": "Canvas", "fields": {
            "scaleWithScreen": true, "referenceResolution": [1000, 1000], "widthHeightMatch": 3}}]},
        {"name": "Bright", "components": [{"type": "UiGroup", "fields": {"alpha": 1.5}}]},
        {"name": "Dark", "components": [{"type": "UiGroup", "fields": {"alpha": -1}}]}
    ])",
         "{}");
    for (const char* name : {"Zero", "Negative"}) {
        SCOPED_TRACE(name);
        const auto& canvas = *world.FindObject(name)->Get<engine::Canvas>();
        // The exact replacement for 0 and -2 is left open; what counts is that the factor stays
        // above zero.
        EXPECT_GT(canvas.ScaleFactor(), 0);
        // The data lists no UiRect for these objects, so it has to come with the Canvas. Its size
        // depends on the scale factor, and dividing the screen by zero would make it infinite.
        const Vec2 size = canvas.Object().Get<engine::UiRect>()->Size();
        EXPECT_TRUE(std::isfinite(size.x) && size.x > 0 && std::isfinite(size.y) && size.y > 0);
    }
    const auto& matched = *world.FindObject("Matched")->Get<engine::Canvas>();
    // A match of 3 is held to 1. Matching by width would give a factor of 1 instead, since both
    // the screen and the reference are 1000 wide.
    EXPECT_FLOAT_EQ(matched.WidthHeightMatch(), 1);
    EXPECT_FLOAT_EQ(matched.ScaleFactor(), 2);  // by the height alone: 2000 pixels against 1000
    // Pairs each object with the limit its alpha is held to: 1.5 becomes 1 and -1 becomes 0.
    const std::pair<const char*, float> groups[] = {{"Bright", 1}, {"Dark", 0}};
    for (const auto& [name, alpha] : groups) {
        const auto& object = *world.FindObject(name);
        EXPECT_FLOAT_EQ(object.Get<engine::UiGroup>()->Alpha(), alpha) << name;
        // The object is a root with a single group, so the effective alpha must equal the group's
        // own.
        EXPECT_FLOAT_EQ(engine::UiGroup::EffectiveAlpha(object), alpha) << name;
    }
}

}  // namespace
