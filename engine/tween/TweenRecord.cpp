/*
 * Holds the parts of a record outside the per-frame path: reading start values, the jump arc, and
 * the reset between uses. CaptureStart has to run before Apply, which blends from what it stored.
 */
#include "engine/tween/TweenRecord.h"

#include <cmath>

namespace engine {

namespace {

// Height above the straight line after `eased` of the way: `count` arcs of peak `power`.
float JumpHeight(float eased, float power, int count) {
    // Progress past 1 would otherwise begin another arc.
    if (eased >= 1.0f) {
        return 0;
    }
    const float arcs = eased * static_cast<float>(count);
    const float within = arcs - std::floor(arcs);
    // A parabola that is 0 at both ends of an arc and `power` at its middle: eased 0.25 with 2
    // arcs of power 3 gives within 0.5 and height 3.
    return 4.0f * power * within * (1.0f - within);
}

Vec3 Snapped(const Vec3& position) {
    return Vec3(std::round(position.x), std::round(position.y), std::round(position.z));
}

}  // namespace

void TweenRecord::CaptureStart() {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::Jump:
            from = node->Position();
            break;
        case TweenKind::LocalMove:
        case TweenKind::LocalJump:
            from = node->LocalPosition();
            break;
        case TweenKind::Rotate:
            details->fromRotation = node->Rotation();
            break;
        case TweenKind::LocalRotate:
            details->fromRotation = node->LocalRotation();
            break;
        case TweenKind::Scale:
            from = node->LocalScale();
            break;
        case TweenKind::Path:
            details->path.Begin(node->Position());
            break;
        case TweenKind::ValueAtAddress:
            for (int i = 0; i < valueSize; ++i) {
                from[i] = address[i];
            }
            break;
        case TweenKind::ValueThroughAccessors:
            // The reader fills `from` through a pointer to its first float, so it relies on x, y
            // and z lying side by side.
            details->read(&from.x);
            break;
        case TweenKind::Sequence:
            break;
    }
    startCaptured = true;
}

void TweenRecord::ApplyJump(const Vec3& straight, float eased) {
    Vec3 position = straight + Vec3(0, JumpHeight(eased, details->jumpPower, details->jumpCount), 0);
    if (details->snapping) {
        // Rounds after the height is added, so the arc moves in whole units too.
        position = Snapped(position);
    }
    if (kind == TweenKind::Jump) {
        node->SetPosition(position);
    } else {
        node->SetLocalPosition(position);
    }
}

void TweenRecord::Clear() {
    const std::uint32_t nextGeneration = generation + 1;
    const std::uint32_t keptSlot = slot;
    // Keep the storage of the path and of the entries for the next tween that takes this slot.
    TweenDetails& kept = *details;
    TweenPath keptPath = std::move(kept.path);
    std::vector<SequenceEntry> keptEntries = std::move(kept.entries);
    keptEntries.clear();
    // Drops the callbacks along with whatever they captured; the path and entries were moved out
    // first to survive this.
    kept = TweenDetails();
    kept.path = std::move(keptPath);
    kept.entries = std::move(keptEntries);
    *this = TweenRecord();
    // The reset above zeroed these three. `kept` still refers to the pool's details, so the record
    // gets the same ones back.
    generation = nextGeneration;
    slot = keptSlot;
    details = &kept;
}

}  // namespace engine
