#pragma once

#include "engine/routine/Waits.h"

namespace framework {

// Shared wait objects, so that routines waiting in a loop allocate nothing per wait. A wait only
// describes what to wait for; any number of routines may wait on the same one at once.
//   co_await Yield_Utilities::Get(0.25f);
class Yield_Utilities {
public:
    // The one wait of exactly `seconds` seconds, made on the first request for that duration.
    static const engine::WaitForSeconds& Get(float seconds);
    static const engine::WaitForEndOfFrame& EndOfFrame();
    static const engine::WaitForPhysicsStep& FixedStep();
};

}  // namespace framework
