#pragma once

#include <cstdint>

namespace framework {

// Payload of StackItemCountChanged: items now on a stack and its capacity.
struct StackItemCountChangedData {
    StackItemCountChangedData(std::int32_t currentStackItemCount, std::int32_t maxStackItemCount)
        : currentStackItemCount(currentStackItemCount), maxStackItemCount(maxStackItemCount) {}

    std::int32_t currentStackItemCount;
    std::int32_t maxStackItemCount;
};

}  // namespace framework
