/*
 * Answers look-ups from an index by name, which Find builds for the first world it is given and
 * rebuilds when the world changes.
 */
#include "app/play/PictureStyles.h"

#include "engine/scene/World.h"

namespace app {

const engine::PictureStyle* PictureStyles::Find(engine::World& world, std::string_view picture) {
    if (picture.empty()) {
        return nullptr;
    }
    if (indexed_ != &world) {
        Index(world);
    }
    if (catalogue_.IsNone()) {
        return nullptr;
    }
    const auto found = byName_.find(picture);
    return found == byName_.end() ? nullptr : found->second;
}

void PictureStyles::Index(engine::World& world) {
    // Set before the search, so a world without a catalogue is not searched again at each look-up.
    indexed_ = &world;
    byName_.clear();
    catalogue_ = world.FindFirstActive<engine::PictureCatalogue>();
    if (catalogue_.IsNone()) {
        return;
    }
    // The first entry of a name counts, as the catalogue's own look-up does.
    for (const engine::PictureStyle& style : catalogue_->pictures) {
        // The index points into the catalogue's entries and does not own them.
        byName_.try_emplace(style.name, &style);
    }
}

}  // namespace app
