#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "app/play/TextCache.h"
#include "engine/level/DefaultLevel.h"
#include "engine/render/PictureCatalogue.h"
#include "tests/support/DefaultStation.h"
#include "tests/support/TestWorld.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every picture that a level's images, shapes and job pictures name, in the scene and the templates.
void CollectPictures(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_object() && node.contains("type") && node["type"].is_string() && node.contains("fields")) {
        const std::string type = node["type"];
        for (const auto& [field, value] : node["fields"].items()) {
            const bool names_picture = ((type == "Image" || type == "MeshShape") && field == "picture") ||
                                       (type == "CarJobImageController" && EndsWith(field, "Sprite"));
            if (names_picture && value.is_string() && !value.get<std::string>().empty()) {
                names.insert(value.get<std::string>());
            }
        }
    }
    if (node.is_structured()) {
        for (const auto& child : node) {
            CollectPictures(child, names);
        }
    }
}

class DefaultPictures : public testing_support::TestWorld {};

TEST_F(DefaultPictures, EveryPictureTheDefaultLevelNamesHasAnEntryInItsCatalogue) {
    std::set<std::string> named;
    CollectPictures(nlohmann::json::parse(engine::level::DefaultLevelContent()), named);
    // The job pictures, the HUD's coin and a ground print at least: a walk that found none proves nothing.
    ASSERT_TRUE(named.contains("job_wheel_old") && named.contains("coin") && named.contains("pad_dumpster"));

    const auto level = testing_support::LoadDefaultStation(world);
    const auto* catalogue = world.FindFirstActive<engine::PictureCatalogue>();
    ASSERT_NE(catalogue, nullptr);
    for (const std::string& name : named) {
        EXPECT_NE(catalogue->Find(name), nullptr)
            << "the level names the picture \"" << name << "\", which its catalogue lacks";
    }
    // The feedback's coin bursts draw this one, whether or not an image names it.
    EXPECT_NE(catalogue->Find("coin"), nullptr);
}

// A glyph is named as the icon font names it; a misspelt name would be drawn as its letters, a strip
// many times wider than high.
TEST_F(DefaultPictures, EveryGlyphOfTheCatalogueIsOneGlyphOfTheIconFont) {
    const auto level = testing_support::LoadDefaultStation(world);
    const auto* catalogue = world.FindFirstActive<engine::PictureCatalogue>();
    ASSERT_NE(catalogue, nullptr);
    app::TextCache icons(app::IconFontFile());
    for (const engine::PictureStyle& style : catalogue->pictures) {
        for (const std::string& glyph : {style.glyph, style.badge}) {
            if (glyph.empty()) {
                continue;
            }
            const engine::Vec2 size = icons.Measure(glyph, 48);
            EXPECT_NEAR(size.x, 48, 2)
                << style.name << ": \"" << glyph << "\" is not one glyph of the icon font";
        }
    }
    EXPECT_GT(icons.Measure("no_such_glyph", 48).x, 100) << "a name the font lacks shows as letters";
}

}  // namespace
