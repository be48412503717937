#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/render/PictureCatalogue.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
}

namespace app {

// The picture styles of the world's catalogue by name. The catalogue is found once per world (a
// level holds one, and its entries do not change while it runs), so a frame's look-ups walk no scene.
class PictureStyles {
public:
    // The style of a picture; none for an empty name, a name the catalogue lacks, or no catalogue.
    const engine::PictureStyle* Find(engine::World& world, std::string_view picture);

private:
    void Index(engine::World& world);

    const engine::World* indexed_ = nullptr;
    engine::Ref<engine::PictureCatalogue> catalogue_;
    std::unordered_map<std::string_view, const engine::PictureStyle*> byName_;
};

}  // namespace app
