#pragma once

#include "game/areas/GrabItemActivityBase.h"

namespace game {

// A supply area whose stand is filled by deposits.
class SimpleItemGrabArea : public GrabItemActivityBase {};

}  // namespace game
