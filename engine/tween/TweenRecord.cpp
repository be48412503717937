#include "engine/tween/TweenRecord.h"

#include <cmath>

#include "engine/scene/SceneNode.h"

namespace engine {

namespace {

// Height above the straight line after `eased` of the way: `count` arcs of peak `power`.
float JumpHeight(float eased, float power, int count) {
    if (eased >= 1.0f) {
        return 0;
    }
    const float arcs = eased * static_cast<float>(count);
    const float within = arcs - std::floor(arcs);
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
            fromRotation = node->Rotation();
            break;
        case TweenKind::LocalRotate:
            fromRotation = node->LocalRotation();
            break;
        case TweenKind::Scale:
            from = node->LocalScale();
            break;
        case TweenKind::Path:
            path.Begin(node->Position());
            break;
        case TweenKind::ValueAtAddress:
            for (int i = 0; i < valueSize; ++i) {
                from[i] = address[i];
            }
            break;
        case TweenKind::ValueThroughAccessors:
            read(&from.x);
            break;
        case TweenKind::Sequence:
            break;
    }
    startCaptured = true;
}

void TweenRecord::Apply(float eased) {
    const Vec3 value = from + (to - from) * eased;
    switch (kind) {
        case TweenKind::Move:
            node->SetPosition(value);
            break;
        case TweenKind::LocalMove:
            node->SetLocalPosition(value);
            break;
        case TweenKind::Rotate:
            node->SetRotation(rotation::Slerp(fromRotation, toRotation, eased));
            break;
        case TweenKind::LocalRotate:
            node->SetLocalRotation(rotation::Slerp(fromRotation, toRotation, eased));
            break;
        case TweenKind::Scale:
            node->SetLocalScale(value);
            break;
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vec3 position = value + Vec3(0, JumpHeight(eased, jumpPower, jumpCount), 0);
            if (snapping) {
                position = Snapped(position);
            }
            if (kind == TweenKind::Jump) {
                node->SetPosition(position);
            } else {
                node->SetLocalPosition(position);
            }
            break;
        }
        case TweenKind::Path:
            node->SetPosition(path.PositionAt(eased * path.Length()));
            break;
        case TweenKind::ValueAtAddress:
            for (int i = 0; i < valueSize; ++i) {
                address[i] = value[i];
            }
            break;
        case TweenKind::ValueThroughAccessors:
            write(&value.x);
            break;
        case TweenKind::Sequence:
            break;
    }
}

void TweenRecord::Clear() {
    const std::uint32_t nextGeneration = generation + 1;
    // Keep the storage of the containers for the next tween that takes this slot.
    TweenPath keptPath = std::move(path);
    std::vector<SequenceEntry> keptEntries = std::move(entries);
    keptEntries.clear();
    *this = TweenRecord();
    generation = nextGeneration;
    path = std::move(keptPath);
    entries = std::move(keptEntries);
}

}  // namespace engine
