#pragma once

#include "ui/world/WorldUIObjectBase.h"

namespace game {

// The lock icon that a LockWorldTarget borrows from the pool and keeps over its object.
class LockPopup : public WorldUIObjectBase {};

}  // namespace game
