#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/start/GameStart.h"

namespace play_test {

// A save in a folder of its own for each test, never the player's.
class PlayFixture : public testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("station-play-" + std::to_string(getpid()) + "-" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::path save = folder / "save.sqlite";

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The default station with a fixed seed, shown on a small portrait screen.
    app::GameStart Start(int width = 360, int height = 640) const {
        return {std::nullopt, save, 7, {width, height}};
    }
};

}  // namespace play_test
