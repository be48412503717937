#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "engine/scene/World.h"

namespace testing_support {

// A world for one test: steps simulated time in frames and captures the log.
class TestWorld : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    engine::World world;
    engine::CaptureLogSink log;

    // Shut down while the derived fixture's members still exist, since destroy hooks may use them.
    void TearDown() override { world.Shutdown(); }

    // Ticks `frames` frames of `frameTime` seconds each.
    void Frames(int frames, float frameTime = FRAME);
    // Ticks frames of `frameTime` until at least `seconds` of scene time have passed.
    void Seconds(float seconds, float frameTime = FRAME);

    engine::SceneObject& Object(const std::string& name = "Object", engine::SceneNode* parent = nullptr) {
        return world.CreateObject(name, parent);
    }
};

}  // namespace testing_support
