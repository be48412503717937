#pragma once

#include <cstring>
#include <functional>
#include <span>
#include <type_traits>

#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOwner.h"

namespace engine {

class SceneNode;
class TweenSequence;
class UiGraphic;
class UiGroup;
class UiRect;

// Handle to one value animation. The factories start it at once; it reads its start values when
// its start delay is over and ends `delay + duration` seconds after it was made. Durations are in
// seconds, angles in degrees; a tween that names no ease uses OutQuad. A tween of a node is killed
// silently once the node's object is destroyed; it keeps running while the object is inactive.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    // A sequence kept where a tween is expected (one field for either).
    Tween(const TweenSequence& sequence);

    static Tween Move(SceneNode& node, const Vec3& position, float duration);
    static Tween LocalMove(SceneNode& node, const Vec3& localPosition, float duration);
    // The shortest way to the rotation that the Euler angles describe.
    static Tween Rotate(SceneNode& node, const Vec3& eulerDegrees, float duration);
    static Tween LocalRotate(SceneNode& node, const Vec3& localEulerDegrees, float duration);
    // Local scale.
    static Tween Scale(SceneNode& node, const Vec3& scale, float duration);
    static Tween Scale(SceneNode& node, float uniformScale, float duration);
    // `jumpCount` arcs from where the node is to `position`, each rising `jumpPower` above the
    // straight line between them (world up; the parent's up for the local jump). `snapping`
    // rounds the position to whole units.
    static Tween Jump(SceneNode& node, const Vec3& position, float jumpPower, int jumpCount, float duration,
                      bool snapping = false);
    static Tween LocalJump(SceneNode& node, const Vec3& localPosition, float jumpPower, int jumpCount,
                           float duration, bool snapping = false);
    // Straight segments in 3D from where the node is (point 0) through the world points (1 to n)
    // at an even speed along the path's length; the node is not turned. WhenWaypointReached
    // reports 0 when the tween starts, then each point as it is reached. Straight segments are
    // measured exactly, so a path takes no sampling resolution.
    static Tween Path(SceneNode& node, std::span<const Vec3> points, float duration);

    // The alpha of an image's or a text's colour; red, green and blue stay.
    static Tween Fade(UiGraphic& graphic, float alpha, float duration);
    // The alpha of a group (and so of everything inside it).
    static Tween Fade(UiGroup& group, float alpha, float duration);
    static Tween AnchoredMove(UiRect& rect, const Vec2& anchoredPosition, float duration);

    // A float, Vec2 or Vec3 read and written through accessors; starts from the getter's value.
    template <class T>
    static Tween Value(TweenOwner owner, std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(const T&)>> setter, const T& to,
                       float duration);
    // A float, Vec2 or Vec3 field of `owner`, written in place.
    template <class T>
    static Tween Value(TweenOwner owner, T* target, const std::type_identity_t<T>& to, float duration);

    // Path tweens: the index of the point just reached, 0 (where the tween started) to n.
    Tween& WhenWaypointReached(std::function<void(int)> callback) {
        return Set([&callback](TweenRecord& record) { record.details->onWaypoint = std::move(callback); });
    }

private:
    friend class TweenSequence;
    Tween(TweenManager& manager, TweenId id) : TweenHandle(&manager, id) {}

    static Tween ValueThroughAccessors(TweenOwner owner, int size, std::function<void(float*)> read,
                                       std::function<void(const float*)> write, const float* to,
                                       float duration);
    static Tween ValueAtAddress(TweenOwner owner, float* address, int size, const float* to, float duration);

    template <class T>
    static constexpr int FloatCount() {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>,
                      "value tweens animate float, Vec2 or Vec3");
        return static_cast<int>(sizeof(T) / sizeof(float));
    }
};

template <class T>
Tween Tween::Value(TweenOwner owner, std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(const T&)>> setter, const T& to, float duration) {
    auto read = [getter = std::move(getter)](float* out) {
        const T value = getter();
        std::memcpy(out, &value, sizeof(T));
    };
    auto write = [setter = std::move(setter)](const float* in) {
        T value;
        std::memcpy(&value, in, sizeof(T));
        setter(value);
    };
    return ValueThroughAccessors(std::move(owner), FloatCount<T>(), std::move(read), std::move(write),
                                 reinterpret_cast<const float*>(&to), duration);
}

template <class T>
Tween Tween::Value(TweenOwner owner, T* target, const std::type_identity_t<T>& to, float duration) {
    return ValueAtAddress(std::move(owner), reinterpret_cast<float*>(target), FloatCount<T>(),
                          reinterpret_cast<const float*>(&to), duration);
}

}  // namespace engine
