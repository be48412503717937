#pragma once

#include <any>

#include "engine/callback/Callback.h"
#include "engine/callback/Event.h"

namespace framework {

// A listener of the bus. The payload is whatever the raiser passes (a record of this folder, one of
// the game's that name game types such as game/cars/CarRepairedData.h, a bool, a Vec2) or empty; listeners
// read it with std::any_cast. Bind once and keep it to remove it later:
//   GameEventHandler::Of<&CarSequenceController::OnLevelInitialized>(this)
using GameEventHandler = engine::Callback<const std::any&>;

// The listeners of one event, in subscription order; empty once the last one is removed.
using CombinedGameEventHandler = engine::Event<const std::any&>;

}  // namespace framework
