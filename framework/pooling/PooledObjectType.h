#pragma once

#include <cstdint>

namespace framework {

// The pools of the game's pool controller; the value is the pool index.
enum class PooledObjectType : std::int32_t {
    CarJobPopup = 0,
    PurchaseAreaPopup = 1,
    CashBlock = 2,
    LockPopup = 3,
    ArrowPopup = 4,
    ProgressPopup = 5,
    MaxCapacityPopup = 6,
};

}  // namespace framework
