#pragma once

#include <memory>
#include <vector>

namespace engine::level {

// Keeps the assets of the levels loaded into one world (World::ClassState), so that the plain
// pointers that components hold to them stay valid as long as the world.
class LevelAssetStore {
public:
    void Keep(std::shared_ptr<void> asset) { assets_.push_back(std::move(asset)); }

private:
    std::vector<std::shared_ptr<void>> assets_;
};

}  // namespace engine::level
