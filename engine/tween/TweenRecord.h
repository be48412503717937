#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/LifeToken.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class SceneNode;

enum class TweenKind : std::uint8_t {
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    Jump,
    LocalJump,
    Path,
    ValueAtAddress,  // floats at an address, owned by a component
    ValueThroughAccessors,
    Sequence,
};

enum class TweenState : std::uint8_t { Free, Running, Completed, Killed };

// One tween or sequence in the manager's pool. Records are reused: clearing keeps the storage of
// the path, the sequence entries and the value buffers, so a steady game allocates nothing.
struct TweenRecord {
    static constexpr std::uint32_t NO_PARENT = UINT32_MAX;

    struct SequenceEntry {
        std::uint32_t slot;
        double offset;
    };

    // Reads the values the tween starts from (the first time it starts).
    void CaptureStart();
    // Sets the target to the value at eased progress `eased` (0 = start, 1 = end).
    void Apply(float eased);
    // Length of one loop, without the start delay.
    double LoopLength() const { return kind == TweenKind::Sequence ? timelineLength : duration; }
    void Clear();

    std::uint32_t generation = 0;
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Move;
    Ease ease = DEFAULT_EASE;
    bool started = false;        // the start delay is over (for an entry of a sequence: in this loop)
    bool startCaptured = false;  // the start values were read; loops rewind to them
    bool entryDone = false;      // an entry of a sequence finished in this loop
    bool advancing = false;
    bool completeRequested = false;
    std::uint32_t parent = NO_PARENT;
    std::uint64_t createdFrame = 0;

    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: without end
    int loopIndex = 0;

    // What the tween moves; `life` is the liveness of the target object or of the value's owner.
    SceneNode* node = nullptr;
    LifeToken::Ptr life;

    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};
    Quat fromRotation{1, 0, 0, 0};
    Quat toRotation{1, 0, 0, 0};

    float jumpPower = 0;
    int jumpCount = 1;
    bool snapping = false;

    TweenPath path;
    std::size_t reachedWaypoints = 0;  // waypoints reported in this loop

    float* address = nullptr;
    int valueSize = 0;  // 1 to 3 floats, kept in from / to
    std::function<void(float*)> read;
    std::function<void(const float*)> write;

    std::vector<SequenceEntry> entries;
    double timelineLength = 0;
    double lastAppendOffset = 0;

    std::function<void()> onStart;
    std::function<void(int)> onWaypoint;
    std::function<void()> onComplete;
};

}  // namespace engine
