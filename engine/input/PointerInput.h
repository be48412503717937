#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WorldSystem.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

class Camera;
class Component;
class SceneObject;
class World;
struct PointerEventData;

// Touches and the mouse, as pointer events in screen pixels (from the bottom-left corner) with a
// pointer id. Press, Move and Release queue an event; the input phase of the next tick delivers
// the queue in order. A press goes to the topmost graphic under the pointer that catches it
// (UiRaycast) and from there to the nearest element, itself or above it on its canvas, with a
// component that handles pointer events: the receiver. The receiver then gets every move of that
// pointer as a drag and its release as an up, wherever the pointer is; after the up, a click when
// the release is over the receiver again. A receiver that stops being active loses the press
// quietly. A press that hits no graphic reaches nobody.
class PointerInput : public WorldSystem {
public:
    explicit PointerInput(World& world) : world_(world) {}

    WorldPhase Phase() const override { return WorldPhase::Input; }
    void Run(float deltaTime) override;
    void OnObjectDeactivated(SceneObject& object) override;

    void Press(int pointerId, const Vec2& position);
    void Move(int pointerId, const Vec2& position);
    void Release(int pointerId, const Vec2& position);

    // Where the last delivered event of any pointer was.
    Vec2 LastPosition() const { return lastPosition_; }
    bool IsPressed(int pointerId) const;
    // The element that took the press of a pointer, if it is down on one.
    SceneObject* Receiver(int pointerId) const;

private:
    enum class Kind { Press, Move, Release };
    struct QueuedEvent {
        Kind kind;
        int pointerId;
        Vec2 position;
    };
    struct HeldPointer {
        int pointerId;
        Ref<SceneObject> receiver;
        Ref<Camera> camera;
        Vec2 pressPosition;
        Vec2 position;
    };

    void Deliver(const QueuedEvent& event);
    void Down(int pointerId, const Vec2& position);
    void Drag(HeldPointer& held, const Vec2& position);
    void Up(HeldPointer held, const Vec2& position, bool mayClick);
    // The receiver of a press at a screen point and the camera of its canvas.
    SceneObject* ReceiverAt(const Vec2& position, Camera** camera);
    HeldPointer* Find(int pointerId);
    const HeldPointer* Find(int pointerId) const;
    template <class Self>
    static auto* FindIn(Self& self, int pointerId);
    // Calls `method` of every enabled handler of type H on the held pointer's receiver.
    template <class H>
    void Send(const HeldPointer& held, const Vec2& delta, void (H::*method)(const PointerEventData&));

    World& world_;
    std::vector<QueuedEvent> queue_;
    std::vector<QueuedEvent> delivering_;
    std::vector<HeldPointer> held_;
    // The handlers of the event being sent, kept for their room: sending never nests, since
    // handlers only queue the events they make.
    std::vector<Ref<Component>> handlers_;
    UiRaycast raycast_;
    Vec2 lastPosition_{0, 0};
};

}  // namespace engine
