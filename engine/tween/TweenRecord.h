#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/LifeToken.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace engine {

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

// What only some kinds of tween use, or what is read only when a tween starts, loops, ends or is
// changed through its handle: kept apart from the record, so that the records the manager walks
// every frame stay small.
struct TweenDetails {
    struct SequenceEntry {
        std::uint32_t slot;
        double offset;
    };

    std::uint64_t createdFrame = 0;

    Quat fromRotation{1, 0, 0, 0};
    Quat toRotation{1, 0, 0, 0};

    float jumpPower = 0;
    int jumpCount = 1;
    bool snapping = false;

    TweenPath path;
    std::size_t reachedWaypoints = 0;  // waypoints reported in this loop

    std::function<void(float*)> read;
    std::function<void(const float*)> write;

    std::vector<SequenceEntry> entries;
    double timelineLength = 0;
    double lastAppendOffset = 0;

    std::function<void()> onStart;
    std::function<void(int)> onWaypoint;
    std::function<void()> onComplete;
};

// One tween or sequence in the manager's pool: what every frame reads first, its details behind.
// Records are reused: clearing keeps the storage of the path and of the sequence entries, so a
// steady game allocates nothing.
struct alignas(64) TweenRecord {
    static constexpr std::uint32_t NO_PARENT = UINT32_MAX;
    static constexpr double NOT_STEADY = -std::numeric_limits<double>::infinity();
    using SequenceEntry = TweenDetails::SequenceEntry;

    // Reads the values the tween starts from (the first time it starts).
    void CaptureStart();
    // Sets the target to the value at eased progress `eased` (0 = start, 1 = end). Always inline:
    // the manager applies every running tween in every frame.
    [[gnu::always_inline]] void Apply(float eased) {
        switch (kind) {
            case TweenKind::Move:
                node->SetPosition(Lerped(eased));
                break;
            case TweenKind::LocalMove:
                node->SetLocalPosition(Lerped(eased));
                break;
            case TweenKind::Rotate:
                node->SetRotation(rotation::Slerp(details->fromRotation, details->toRotation, eased));
                break;
            case TweenKind::LocalRotate:
                node->SetLocalRotation(rotation::Slerp(details->fromRotation, details->toRotation, eased));
                break;
            case TweenKind::Scale:
                node->SetLocalScale(Lerped(eased));
                break;
            case TweenKind::Jump:
            case TweenKind::LocalJump:
                ApplyJump(Lerped(eased), eased);
                break;
            case TweenKind::Path:
                node->SetPosition(details->path.PositionAt(eased * details->path.Length()));
                break;
            case TweenKind::ValueAtAddress:
                // Only the floats the value has.
                address[0] = from.x + (to.x - from.x) * eased;
                if (valueSize > 1) {
                    address[1] = from.y + (to.y - from.y) * eased;
                    if (valueSize > 2) {
                        address[2] = from.z + (to.z - from.z) * eased;
                    }
                }
                break;
            case TweenKind::ValueThroughAccessors: {
                const Vec3 value = Lerped(eased);
                details->write(&value.x);
                break;
            }
            case TweenKind::Sequence:
                break;
        }
    }
    Vec3 Lerped(float eased) const { return from + (to - from) * eased; }

    void SetDuration(float seconds) {
        duration = seconds > 0 ? seconds : 0;
        inverseDuration = duration > 0 ? 1.0 / duration : 0;
    }
    // Length of one loop, without the start delay.
    double LoopLength() const { return kind == TweenKind::Sequence ? details->timelineLength : duration; }
    // Back to a free record of the same slot with the next generation.
    void Clear();

private:
    // `straight` is the point on the line from the start to the end.
    void ApplyJump(const Vec3& straight, float eased);

public:
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Move;
    Ease ease = DEFAULT_EASE;
    std::uint8_t valueSize = 0;  // value tweens: 1 to 3 floats, kept in from / to
    bool started = false;        // the start delay is over (for an entry of a sequence: in this loop)
    bool startCaptured = false;  // the start values were read; loops rewind to them
    bool entryDone = false;      // an entry of a sequence finished in this loop
    bool advancing = false;
    bool completeRequested = false;
    bool fresh = true;  // not yet advanced: made in `details->createdFrame`
    std::uint32_t parent = NO_PARENT;

    double elapsed = 0;
    // While `elapsed` stays below this, a frame needs nothing but the new value: set after each
    // full step of a running top-level tween; cleared when it stops and by any change through a
    // handle.
    double steadyUntil = NOT_STEADY;
    double steadyLoopStart = 0;  // where the current loop began, for those frames
    double inverseDuration = 0;  // set with the duration
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: without end
    int loopIndex = 0;

    // What the tween moves; `life` is the liveness of the target object or of the value's owner.
    SceneNode* node = nullptr;
    float* address = nullptr;
    LifeToken::Ptr life;

    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};

    std::uint32_t generation = 0;
    // Set once by the pool, kept by Clear.
    std::uint32_t slot = 0;
    TweenDetails* details = nullptr;
};

}  // namespace engine
