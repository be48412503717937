#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/play/PngFile.h"
#include "tests/app/cli/StationRun.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::StartsWith;

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Unsets an environment variable for the life of the guard.
class WithoutVariable {
public:
    explicit WithoutVariable(const char* name) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        unsetenv(name);
    }
    ~WithoutVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

using PlayCommand = play_test::PlayFixture;

TEST_F(PlayCommand, WritesAScreenshotOfTheAskedSizeWithoutADisplay) {
    const std::string shot = (folder / "shot.png").string();
    const Outcome run = Station({"play", "--save", save.string(), "--seed", "3", "--size", "90x160",
                                 "--seconds", "0.5", "--screenshot", shot});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.out,
                StartsWith("play: 30 frames, 0.5 s simulated, screenshot 90x160 written to " + shot));
    const app::RgbaImage image = app::ReadPng(shot);
    EXPECT_EQ(image.width, 90);
    EXPECT_EQ(image.height, 160);
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(PlayCommand, BadInputIsOneLineAndExitTwo) {
    const std::string shot = (folder / "shot.png").string();
    const std::string badLevel = (folder / "bad.json").string();
    std::ofstream(badLevel) << "{";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{{{"--size", "90"}, "--size"},
                                           {{"--size", "0x10"}, "--size"},
                                           {{"--size", "10x"}, "--size"},
                                           {{"--size", "wide"}, "--size"},
                                           {{"--size", "99999x10"}, "--size"},
                                           {{"--seconds", "-1"}, "--seconds"},
                                           {{"--frobnicate"}, "frobnicate"},
                                           {{"--level", badLevel}, "bad.json"}}) {
        std::vector<std::string> args{"play", "--save", save.string(), "--screenshot", shot};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Station(args);
        EXPECT_EQ(run.code, 2) << c.args[0];
        EXPECT_THAT(run.err, HasSubstr(c.says)) << c.args[0];
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

TEST_F(PlayCommand, AScreenshotThatCannotBeWrittenIsExitOneAndTheProgressIsStillSaved) {
    const std::string shot = (folder / "missing" / "shot.png").string();
    const Outcome run = Station(
        {"play", "--save", save.string(), "--seconds", "0.1", "--size", "40x40", "--screenshot", shot});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, StartsWith("station: cannot write the screenshot " + shot));
    EXPECT_EQ(Lines(run.err), 1);
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(PlayCommand, WithoutADisplayItSaysSoAndRunsTheSimulation) {
    const WithoutVariable display("DISPLAY");
    const WithoutVariable wayland("WAYLAND_DISPLAY");
    const WithoutVariable driver("SDL_VIDEODRIVER");
    const Outcome run = Station({"play", "--save", save.string(), "--seed", "5", "--seconds", "0.5"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("no display"));
    EXPECT_THAT(run.err, HasSubstr("station sim"));
    EXPECT_EQ(Lines(run.err), 1);
    EXPECT_THAT(run.out, StartsWith("sim: 30 frames, 0.5 s simulated, seed 5"));
}

}  // namespace
