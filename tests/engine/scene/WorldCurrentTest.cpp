/*
 * Checks which world the static World::Current() returns as worlds are created and destroyed, and
 * that asking for one when none exists throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/scene/World.h"

namespace {

TEST(WorldCurrent, IsTheLatestWorldAndFailsClearlyOnceThereIsNone) {
    auto first = std::make_unique<engine::World>();
    {
        engine::World second;
        EXPECT_EQ(&engine::World::Current(), &second);
        // Leaves second without the current role before the block destroys it.
        first->MakeCurrent();
    }
    EXPECT_EQ(&engine::World::Current(), first.get());
    first.reset();

    EXPECT_FALSE(engine::World::HasCurrent());
    EXPECT_THAT([] { engine::World::Current(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("there is no world")));
}

}  // namespace
