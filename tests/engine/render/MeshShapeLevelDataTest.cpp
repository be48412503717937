/*
 * Feeds small level documents, given as strings, through LevelLoader into a test world and checks
 * what reaches MeshShape components. One path covers an object the scene places, another a
 * template that has to be instantiated first, and a third a bad value that must surface as a
 * LevelLoadError. All of them go through Load, which relies on the registry the fixture's
 * constructor has filled.
 */
#include <gtest/gtest.h>

#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/render/MeshShape.h"
#include "engine/render/RegisterRenderComponents.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::MeshPrimitive;
using engine::MeshShape;
using engine::Vec3;

class MeshShapeLevelData : public testing_support::TestWorld {
protected:
    MeshShapeLevelData() {
        engine::RegisterRenderComponents(registry);
        registry.Verify();
    }

    engine::level::LoadedLevel Load(const std::string& scene, const std::string& templates = "{}") {
        // Both arguments are spliced in as raw JSON: scene has to be an array and templates an
        // object keyed by template name.
        const std::string content = R"({"format": "station-level", "version": 1, "scene": )" + scene +
                                    R"(, "templates": )" + templates + R"(, "assets": {}})";
        return engine::level::LevelLoader(registry).Load({"shapes.json", content}, world);
    }

    engine::types::TypeRegistry registry;
};

TEST_F(MeshShapeLevelData, EveryFieldIsReadAndCopiedFromTemplates) {
    const auto level = Load(R"([{"name": "Area", "components": [{"type": "MeshShape", "fields": {
                                  "primitive": "Quad", "size": [4, 0, 3], "color": "#336699",
                                  "outlineWidth": 0.1, "outlineColor": [1, 1, 0, 1]}}]}])",
                            R"({"Car": {"name": "Car", "components": [{"type": "MeshShape", "fields": {
                                  "primitive": "Capsule", "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6],
                                  "castsShadow": true}}]}})");

    const auto& area = *world.FindObject("Area")->Get<MeshShape>();
    EXPECT_EQ(area.primitive, MeshPrimitive::Quad);
    EXPECT_EQ(area.size, Vec3(4, 0, 3));
    // Each hex pair is divided by 255: 0x33 is 51, giving 0.2, 0x66 gives 0.4 and 0x99 gives 0.6.
    // Alpha is not written and comes out as 1.
    EXPECT_EQ(area.color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_TRUE(area.HasOutline());
    EXPECT_EQ(area.outlineColor, (engine::Color{1, 1, 0, 1}));
    EXPECT_FALSE(area.castsShadow);

    auto& car = world.Instantiate(*level.Template("Car"));
    const auto& shape = *car.Get<MeshShape>();
    EXPECT_EQ(shape.primitive, MeshPrimitive::Capsule);
    EXPECT_EQ(shape.center, Vec3(0, 0.9f, 0));
    EXPECT_EQ(shape.size, Vec3(0.6f, 1.8f, 0.6f));
    // The template names neither a colour nor an outline, so the copy must show the defaults.
    EXPECT_EQ(shape.color, engine::Color{});
    EXPECT_FALSE(shape.HasOutline());
    EXPECT_TRUE(shape.castsShadow);
}

TEST_F(MeshShapeLevelData, AnUnknownPrimitiveIsALocatedError) {
    try {
        Load(R"([{"name": "A", "components": [{"type": "MeshShape", "fields": {"primitive": "Cone"}}]}])");
        FAIL() << "loaded";
    } catch (const engine::level::LevelLoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("shapes.json"), std::string::npos) << message;
        // The path leads by index to the first object's first component, then to the field.
        EXPECT_NE(message.find("/scene/0/components/0/fields/primitive"), std::string::npos) << message;
        EXPECT_NE(message.find("Cone"), std::string::npos) << message;
    }
}

}  // namespace
