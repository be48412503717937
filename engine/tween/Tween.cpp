/*
 * Makes tweens: a factory asks the world's manager for a record, writes the target values into it
 * and returns a handle made of the manager and the record's id. Node tweens go through
 * MakeNodeTween, while fades, anchored moves and free values go through one of two value factories
 * that share NewValueRecord. The record is in the manager's running list before it is filled in,
 * so a factory has to finish it before the next tween pass. Only end values are stored here.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A running record for a tween of `node`, its handle and its record to fill in.
struct NodeTween {
    TweenManager& manager;
    TweenId id;
    TweenRecord& record;
};

// The record keeps a plain pointer to the node, so the object's life token goes in with it to tell
// when the node is gone. The id comes straight from Create, which is why the lookup is used
// without a null check.
NodeTween MakeNodeTween(SceneNode& node, TweenKind kind, float duration) {
    SceneObject& object = node.Object();
    TweenManager& manager = object.World().System<TweenManager>();
    const TweenId id = manager.Create(kind, object.Life());
    TweenRecord& record = *manager.Find(id);
    record.node = &node;
    record.SetDuration(duration);
    return {manager, id, record};
}

}  // namespace

// Both handles then name the same record, so stopping or changing this tween acts on the sequence
// itself.
Tween::Tween(const TweenSequence& sequence) : TweenHandle(sequence.manager_, sequence.id_) {}

Tween Tween::Move(SceneNode& node, const Vec3& position, float duration) {
    NodeTween tween = MakeNodeTween(node, TweenKind::Move, duration);
    tween.record.to = position;
    return Tween(tween.manager, tween.id);
}

Tween Tween::LocalMove(SceneNode& node, const Vec3& localPosition, float duration) {
    NodeTween tween = MakeNodeTween(node, TweenKind::LocalMove, duration);
    tween.record.to = localPosition;
    return Tween(tween.manager, tween.id);
}

Tween Tween::Rotate(SceneNode& node, const Vec3& eulerDegrees, float duration) {
    NodeTween tween = MakeNodeTween(node, TweenKind::Rotate, duration);
    // The angles become a rotation here, so a target of 370 degrees about one axis ends like 10
    // and adds no full turn.
    tween.record.details->toRotation = rotation::FromEuler(eulerDegrees);
    return Tween(tween.manager, tween.id);
}

Tween Tween::LocalRotate(SceneNode& node, const Vec3& localEulerDegrees, float duration) {
    NodeTween tween = MakeNodeTween(node, TweenKind::LocalRotate, duration);
    tween.record.details->toRotation = rotation::FromEuler(localEulerDegrees);
    return Tween(tween.manager, tween.id);
}

Tween Tween::Scale(SceneNode& node, const Vec3& scale, float duration) {
    NodeTween tween = MakeNodeTween(node, TweenKind::Scale, duration);
    tween.record.to = scale;
    return Tween(tween.manager, tween.id);
}

Tween Tween::Scale(SceneNode& node, float uniformScale, float duration) {
    return Scale(node, Vec3(uniformScale), duration);
}

Tween Tween::Jump(SceneNode& node, const Vec3& position, float jumpPower, int jumpCount, float duration,
                  bool snapping) {
    NodeTween tween = MakeNodeTween(node, TweenKind::Jump, duration);
    tween.record.to = position;
    tween.record.details->jumpPower = jumpPower;
    // Zero or a negative count still gives one arc.
    tween.record.details->jumpCount = std::max(jumpCount, 1);
    tween.record.details->snapping = snapping;
    return Tween(tween.manager, tween.id);
}

Tween Tween::LocalJump(SceneNode& node, const Vec3& localPosition, float jumpPower, int jumpCount,
                       float duration, bool snapping) {
    Tween tween = Jump(node, localPosition, jumpPower, jumpCount, duration, snapping);
    // A local jump needs the same fields, so only the kind is switched, before a pass can play the
    // record as a world jump.
    tween.Record()->kind = TweenKind::LocalJump;
    return tween;
}

Tween Tween::Path(SceneNode& node, std::span<const Vec3> points, float duration) {
    NodeTween tween = MakeNodeTween(node, TweenKind::Path, duration);
    tween.record.details->path.SetPoints(points);
    return Tween(tween.manager, tween.id);
}

Tween Tween::Fade(UiGraphic& graphic, float alpha, float duration) {
    // The accessors hold a plain reference. The graphic is also the owner, so the tween ends with
    // its life and does not call them on a destroyed graphic.
    return ValueThroughAccessors(
        graphic, 1, [&graphic](float* out) { *out = graphic.Alpha(); },
        [&graphic](const float* in) { graphic.SetAlpha(*in); }, &alpha, duration);
}

Tween Tween::Fade(UiGroup& group, float alpha, float duration) {
    return ValueThroughAccessors(
        group, 1, [&group](float* out) { *out = group.Alpha(); },
        [&group](const float* in) { group.SetAlpha(*in); }, &alpha, duration);
}

Tween Tween::AnchoredMove(UiRect& rect, const Vec2& anchoredPosition, float duration) {
    // Two floats are read from the address of x, so y has to follow it directly in memory.
    return ValueThroughAccessors(
        rect, 2,
        [&rect](float* out) {
            const Vec2 position = rect.AnchoredPosition();
            out[0] = position.x;
            out[1] = position.y;
        },
        [&rect](const float* in) { rect.SetAnchoredPosition(Vec2(in[0], in[1])); }, &anchoredPosition.x,
        duration);
}

namespace {

// A value tween's record with what both kinds of value tween share filled in.
TweenRecord& NewValueRecord(TweenManager& manager, TweenId id, int size, const float* to, float duration) {
    TweenRecord& record = *manager.Find(id);
    record.SetDuration(duration);
    record.valueSize = static_cast<std::uint8_t>(size);
    // The size has to be 1 to 3, as `to` holds three floats. The values are copied, so a caller
    // may pass the address of its own parameter.
    std::copy(to, to + size, &record.to.x);
    return record;
}

}  // namespace

Tween Tween::ValueThroughAccessors(TweenOwner owner, int size, std::function<void(float*)> read,
                                   std::function<void(const float*)> write, const float* to, float duration) {
    TweenManager& manager = owner.World().System<TweenManager>();
    const TweenId id = manager.Create(TweenKind::ValueThroughAccessors, owner.Life());
    TweenRecord& record = NewValueRecord(manager, id, size, to, duration);
    record.details->read = std::move(read);
    record.details->write = std::move(write);
    return Tween(manager, id);
}

Tween Tween::ValueAtAddress(TweenOwner owner, float* address, int size, const float* to, float duration) {
    TweenManager& manager = owner.World().System<TweenManager>();
    const TweenId id = manager.Create(TweenKind::ValueAtAddress, owner.Life());
    // The address must stay valid for as long as the owner lives, because the owner's life is the
    // only one the record watches.
    NewValueRecord(manager, id, size, to, duration).address = address;
    return Tween(manager, id);
}

}  // namespace engine
