#pragma once

#include "ui/world/Billboard.h"

namespace game {

// A second name for the billboard that world-space canvases carry; same fields, same behaviour.
class CanvasFaceTest : public Billboard {};

}  // namespace game
