/*
 * Fetches the display size that a world keeps as its state for this type.
 */
#include "engine/camera/DisplaySize.h"

#include "engine/scene/World.h"

namespace engine {

DisplaySize& DisplaySize::Of(World& world) {
    return world.ClassState<DisplaySize>();
}

}  // namespace engine
