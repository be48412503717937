#include "framework/core/Yield_Utilities.h"

#include <optional>
#include <unordered_map>

#include "engine/scene/World.h"
#include "framework/core/FloatComparer.h"

namespace framework {

namespace {

constexpr std::size_t INITIAL_CAPACITY = 100;

// The caches belong to the world, so that every world starts with none.
struct WaitCache {
    WaitCache() { timeInterval.reserve(INITIAL_CAPACITY); }

    // Nodes of an unordered map stay in place as it grows, so handed-out references stay valid.
    std::unordered_map<float, engine::WaitForSeconds, FloatComparer, FloatComparer> timeInterval;
    std::optional<engine::WaitForEndOfFrame> endOfFrame;
    std::optional<engine::WaitForPhysicsStep> fixedStep;
};

WaitCache& Cache() {
    return engine::World::Current().ClassState<WaitCache>();
}

}  // namespace

const engine::WaitForSeconds& Yield_Utilities::Get(float seconds) {
    auto& timeInterval = Cache().timeInterval;
    auto entry = timeInterval.find(seconds);
    if (entry == timeInterval.end()) {
        entry = timeInterval.emplace(seconds, engine::WaitForSeconds(seconds)).first;
    }
    return entry->second;
}

const engine::WaitForEndOfFrame& Yield_Utilities::EndOfFrame() {
    auto& endOfFrame = Cache().endOfFrame;
    if (!endOfFrame) {
        endOfFrame.emplace();
    }
    return *endOfFrame;
}

const engine::WaitForPhysicsStep& Yield_Utilities::FixedStep() {
    auto& fixedStep = Cache().fixedStep;
    if (!fixedStep) {
        fixedStep.emplace();
    }
    return *fixedStep;
}

}  // namespace framework
