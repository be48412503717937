/*
 * Checks level files against a registry holding the game's own components. The built-in level must
 * match its file on disk, check without errors and run for a few frames, while faulty input must
 * give one precise line. File problems go through a temporary directory, and field problems
 * through a level text put together in memory around a scene. Both end as a list of error lines,
 * mostly compared in full, so a change of wording in the loader shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DefaultLevel : public testing_support::TestWorld {
protected:
    // The registry member is already constructed when this body runs. Without the registration,
    // the loader would not know the component types that the levels name.
    DefaultLevel() { app::RegisterAllComponents(registry); }

    // Checks a file as `station check FILE` does.
    std::vector<std::string> CheckFile(const std::filesystem::path& path) const {
        // Problems arrive in two ways: Check returns those it collects, and a LevelLoadError
        // carries its own lines. Both become the same kind of list, so tests needn't know which
        // way was taken.
        try {
            return engine::level::LevelLoader(registry)
                .Check(engine::level::LevelText::FromFile(path))
                .errors;
        } catch (const engine::level::LevelLoadError& error) {
            return error.Lines();
        }
    }
    // Checks a level of these scene objects and an empty template "Popup".
    std::vector<std::string> CheckScene(const std::string& scene) const {
        // The scene is pasted in as it stands, so it must be a complete JSON array. No file
        // test.json exists; the name is the prefix of the messages. The pool case needs Popup,
        // which its pooledObject names.
        return engine::level::LevelLoader(registry)
            .Check({"test.json", R"({"format": "station-level", "version": 1, "scene": )" + scene +
                                     R"(, "templates": {"Popup": {}}})"})
            .errors;
    }
    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        const auto path = directory.Path() / name;
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before its path is returned.
        std::ofstream(path) << content;
        return path;
    }

    engine::types::TypeRegistry registry;
    testing_support::TempDirectory directory;
};

TEST_F(DefaultLevel, EmbeddedLevelIsTheFileAndChecksAndLoads) {
    // The path is relative, so the test must run from the directory that holds levels. If the file
    // doesn't open, onDisk stays empty and the comparison fails.
    std::ifstream file("levels/station.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto embedded = engine::level::LevelText::Default();
    EXPECT_EQ(embedded.name, "levels/station.json");
    EXPECT_EQ(embedded.content, onDisk);

    const auto check = engine::level::LevelLoader(registry).Check(embedded);
    EXPECT_THAT(check.errors, IsEmpty());
    // Having no errors could also mean that nothing was looked at.
    EXPECT_GT(check.objects, 0u);

    const auto level = engine::level::LevelLoader(registry).Load(embedded, world);
    // Stops here when there are no roots, as the loop below would then pass without checking
    // anything.
    ASSERT_FALSE(level.Roots().empty());
    for (const auto& root : level.Roots()) {
        EXPECT_TRUE(root->IsInScene()) << root->Name();
    }
    Frames(3);
}

// The inputs get steadily closer to a level. The line starts with the path as given; malformed
// text adds a line and column, and a wrong field adds its JSON pointer.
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
    // Matches the start alone, which leaves open the name that is suggested.
    EXPECT_THAT(errors[0], testing::StartsWith(misspelt.string() +
                                               ":/scene/0/components/0/fields/fieldOfVeiw: "
                                               "unknown field \"fieldOfVeiw\" of Camera; did you mean"));
}

// One component of the game given a negative value where none makes sense: the place of the value
// below the component's fields, and the value as the message shows it.
struct NegativeCase {
    const char* type;
    std::string fields;
    // List indexes count from 0: size/1 is the -2 in [1, -2, 3].
    std::string place;
    std::string value;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside NegativeCase. A
// failure then shows, for example, "BoxCollider/size/1".
void PrintTo(const NegativeCase& negative, std::ostream* out) {
    *out << negative.type << "/" << negative.place;
}

class GameFields : public DefaultLevel, public testing::WithParamInterface<NegativeCase> {};

TEST_P(GameFields, RefuseANegativeCountSizeOrDuration) {
    const auto& negative = GetParam();
    // For BoxCollider the single line expected is "test.json:/scene/0/components/0/fields/size/1:
    // -2 is negative; this field takes 0 or more". The valid 1 and 3 around the -2 must bring no
    // lines of their own.
    EXPECT_THAT(CheckScene(std::string(R"([{"name": "A", "components": [{"type": ")") + negative.type +
                           R"(", "fields": )" + negative.fields + "}]}]"),
                ElementsAre("test.json:/scene/0/components/0/fields/" + negative.place + ": " +
                            negative.value + " is negative; this field takes 0 or more"));
}

// The component type serves as the test's name, and GoogleTest needs these to be unique and made
// of letters, digits and underscores. A second case for the same type would need another naming
// scheme.
INSTANTIATE_TEST_SUITE_P(
    EachComponent, GameFields,
    testing::Values(
        NegativeCase{"PoolController",
                     R"({"itemsToPool": [{"pooledObject": {"template": "Popup"}, "pooledAmount": -5}]})",
                     "itemsToPool/0/pooledAmount", "-5"},
        NegativeCase{"BoxCollider", R"({"size": [1, -2, 3]})", "size/1", "-2"},
        NegativeCase{"SphereCollider", R"({"radius": -0.5})", "radius", "-0.5"},
        NegativeCase{"NavAgent", R"({"speed": -2})", "speed", "-2"},
        NegativeCase{"FSMAgent", R"({"depositStateDelay": -0.75})", "depositStateDelay", "-0.75"},
        NegativeCase{"CarChangeJobController", R"({"targetCompletedActivityCount": -4})",
                     "targetCompletedActivityCount", "-4"},
        NegativeCase{"CarSequenceController", R"({"carExitTransitionDuration": -3})",
                     "carExitTransitionDuration", "-3"},
        NegativeCase{"CarTrackBackgroundController", R"({"carGenerationInterval": -2.5})",
                     "carGenerationInterval", "-2.5"},
        NegativeCase{"PurchaseArea", R"({"purchaseInterval": -0.1})", "purchaseInterval", "-0.1"},
        NegativeCase{"RefuelArea", R"({"fillValue": -0.05})", "fillValue", "-0.05"},
        NegativeCase{"PlayerMovementController", R"({"movementSpeed": -5})", "movementSpeed", "-5"},
        NegativeCase{"PlayerAnimationController", R"({"moveAnimationInputThreshold": -0.5})",
                     "moveAnimationInputThreshold", "-0.5"},
        NegativeCase{"CameraShaker", R"({"maxShake": [15, 15, -15]})", "maxShake/2", "-15"},
        NegativeCase{"UI_BurstController",
                     R"({"itemsToPool": [{"transitionTime": 1, "transitionTimeOffset": -0.25}]})",
                     "itemsToPool/0/transitionTimeOffset", "-0.25"},
        NegativeCase{"UI_ProgressBarController", R"({"fillSpeed": -1})", "fillSpeed", "-1"},
        NegativeCase{"ProgressPopup", R"({"fillSpeed": -4})", "fillSpeed", "-4"},
        NegativeCase{"ArrowController", R"({"proximityDisableThreshold": -1})", "proximityDisableThreshold",
                     "-1"}),
    [](const testing::TestParamInfo<NegativeCase>& info) { return std::string(info.param.type); });

// The counterpart of the refusals above: a mirroring scale, an index of -1, a backward rotation
// and an offset are legitimate negatives, so the check for negatives must stay specific to certain
// fields.
TEST_F(DefaultLevel, GameFieldsTakeNegativesWhereTheyMeanSomething) {
    EXPECT_THAT(CheckScene(R"([{"name": "Levels", "scale": [-1, 1, 1], "components": [
                          {"type": "LevelController", "fields": {"alwaysCreatedIndex": -1}},
                          {"type": "Rotator", "fields": {"rotationSpeed": -90}},
                          {"type": "DriverController", "fields": {"enterCarOffset": [-1, 0, -0.5]}}]}])"),
                IsEmpty());
}

}  // namespace
