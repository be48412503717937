#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/RegisterAllComponents.h"
#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/types/TypeRegistry.h"
#include "tests/engine/prefs/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DefaultLevel : public testing_support::TestWorld {
protected:
    DefaultLevel() { app::RegisterAllComponents(registry); }

    // Checks a file as `station check FILE` does.
    std::vector<std::string> CheckFile(const std::filesystem::path& path) const {
        try {
            return engine::level::LevelLoader(registry)
                .Check(engine::level::LevelText::FromFile(path))
                .errors;
        } catch (const engine::level::LevelLoadError& error) {
            return error.Lines();
        }
    }
    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        const auto path = directory.Path() / name;
        std::ofstream(path) << content;
        return path;
    }

    engine::types::TypeRegistry registry;
    engine::test::TempDirectory directory;
};

TEST_F(DefaultLevel, EmbeddedLevelIsTheFileAndChecksAndLoads) {
    std::ifstream file("levels/station.json");
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto embedded = engine::level::LevelText::Default();
    EXPECT_EQ(embedded.name, "levels/station.json");
    EXPECT_EQ(embedded.content, onDisk);

    const auto check = engine::level::LevelLoader(registry).Check(embedded);
    EXPECT_THAT(check.errors, IsEmpty());
    EXPECT_GT(check.objects, 0u);

    const auto level = engine::level::LevelLoader(registry).Load(embedded, world);
    ASSERT_FALSE(level.Roots().empty());
    for (const auto& root : level.Roots()) {
        EXPECT_TRUE(root->IsInScene()) << root->Name();
    }
    Frames(3);
}

TEST_F(DefaultLevel, FilesANewUserMightGiveEachGiveOneClearLine) {
    const auto missing = directory.Path() / "missing.json";
    EXPECT_THAT(CheckFile(missing),
                ElementsAre(missing.string() + ": cannot read the level: No such file or directory"));
    EXPECT_THAT(CheckFile(directory.Path()),
                ElementsAre(directory.Path().string() + ": cannot read the level: it is a directory"));

    const auto empty = Write("empty.json", "");
    EXPECT_THAT(CheckFile(empty),
                ElementsAre(empty.string() + ": the file is empty; a level is a JSON object with "
                                             "\"format\", \"version\" and \"scene\""));
    const auto text = Write("notes.json", "Shopping list:\n- wheels\n");
    EXPECT_THAT(CheckFile(text),
                ElementsAre(text.string() + ":1:1: malformed JSON: syntax error while parsing value - "
                                            "invalid literal; last read: 'S'"));
    const auto misspelt = Write("misspelt.json", R"({"format": "station-level", "version": 1,
        "scene": [{"name": "Cam", "components": [{"type": "Camera", "fields": {"fieldOfVeiw": 50}}]}]})");
    const auto errors = CheckFile(misspelt);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith(misspelt.string() +
                                               ":/scene/0/components/0/fields/fieldOfVeiw: "
                                               "unknown field \"fieldOfVeiw\" of Camera; did you mean"));
}

TEST_F(DefaultLevel, CountsAndSizesOfTheGameRefuseNegativeValues) {
    const auto check = [this](const std::string& scene) {
        return engine::level::LevelLoader(registry)
            .Check({"test.json", R"({"format": "station-level", "version": 1, "scene": )" + scene +
                                     R"(, "templates": {"Popup": {}}})"})
            .errors;
    };
    EXPECT_THAT(
        check(R"([{"name": "Pool", "components": [{"type": "PoolController", "fields": {"itemsToPool":
                        [{"pooledObject": {"template": "Popup"}, "pooledAmount": -5}]}}]}])"),
        ElementsAre("test.json:/scene/0/components/0/fields/itemsToPool/0/pooledAmount: -5 is negative; "
                    "this field takes 0 or more"));
    EXPECT_THAT(
        check(R"([{"name": "Wall", "components": [{"type": "BoxCollider", "fields": {"size": [-1, -2, -3]}},
                                                      {"type": "SphereCollider", "fields": {"radius": -0.5}}]}])"),
        ElementsAre(
            "test.json:/scene/0/components/0/fields/size/0: -1 is negative; this field takes 0 or more",
            "test.json:/scene/0/components/1/fields/radius: -0.5 is negative; this field takes 0 or "
            "more"));
    // Where a negative value means something, it is taken.
    EXPECT_THAT(check(R"([{"name": "Levels", "scale": [-1, 1, 1], "components": [{"type": "LevelController",
                        "fields": {"alwaysCreatedIndex": -1}}]}])"),
                IsEmpty());
}

}  // namespace
