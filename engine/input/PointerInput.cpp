/*
 * Delivers queued pointer events to UI components, one batch per Run. Deliver routes each event to
 * Down, Drag or Up, and these reach the handlers through Send. They share held_, which has one
 * entry per pointer that is down, with the receiver and camera found at its press. Moves and the
 * up go to that stored receiver without a new hit test; a release tests again only to decide on a
 * click.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

namespace {

// One enabled handler of any of the four kinds is enough, so an object that only handles drags
// still takes the press, and a click handler on its parent gets nothing.
bool HandlesPointer(const Component& component) {
    return component.IsActiveAndEnabled() && (ComponentCast<PointerDownHandler>::Of(component) != nullptr ||
                                              ComponentCast<PointerDragHandler>::Of(component) != nullptr ||
                                              ComponentCast<PointerUpHandler>::Of(component) != nullptr ||
                                              ComponentCast<PointerClickHandler>::Of(component) != nullptr);
}

}  // namespace

void PointerInput::Press(int pointerId, const Vec2& position) {
    queue_.push_back({Kind::Press, pointerId, position});
}
void PointerInput::Move(int pointerId, const Vec2& position) {
    queue_.push_back({Kind::Move, pointerId, position});
}
void PointerInput::Release(int pointerId, const Vec2& position) {
    queue_.push_back({Kind::Release, pointerId, position});
}

void PointerInput::Run(float) {
    // Receivers may queue events of their own; those wait for the next tick.
    std::swap(delivering_, queue_);
    for (const QueuedEvent& event : delivering_) {
        Deliver(event);
    }
    // The next swap hands this buffer back to queue_, so events left in it would be delivered
    // again.
    delivering_.clear();
}

void PointerInput::Deliver(const QueuedEvent& event) {
    // Set before the switch, so moves of a pointer that is not down count too, though no handler
    // hears of them.
    lastPosition_ = event.position;
    switch (event.kind) {
        case Kind::Press:
            if (HeldPointer* held = Find(event.pointerId)) {
                // A press without a release in between: the old press ends where it was, unclicked.
                const HeldPointer old = *held;
                Up(old, old.position, false);
            }
            Down(event.pointerId, event.position);
            break;
        case Kind::Move:
            if (HeldPointer* held = Find(event.pointerId);
                held != nullptr && held->position != event.position) {
                Drag(*held, event.position);
            }
            break;
        case Kind::Release:
            if (HeldPointer* held = Find(event.pointerId)) {
                const HeldPointer released = *held;
                Up(released, event.position, true);
            }
            break;
    }
}

void PointerInput::Down(int pointerId, const Vec2& position) {
    Camera* camera = nullptr;
    SceneObject* receiver = ReceiverAt(position, &camera);
    // Added even when receiver is null, so the pointer counts as pressed until its release. It is
    // added before Send, so a down handler that asks already sees the press.
    held_.push_back({pointerId, receiver, camera, position, position});
    const HeldPointer pressed = held_.back();
    Send(pressed, Vec2(0, 0), &PointerDownHandler::OnPointerDown);
}

void PointerInput::Drag(HeldPointer& held, const Vec2& position) {
    // Taken before the stored position is overwritten: from (10, 10) to (13, 9) the delta is (3,
    // -1), and the next drag measures from (13, 9).
    const Vec2 delta = position - held.position;
    held.position = position;
    const HeldPointer moved = held;  // handlers may press or release, which moves the list
    Send(moved, delta, &PointerDragHandler::OnDrag);
}

// Takes its own copy because the list entry is erased first: during the up and click handlers the
// pointer already counts as released, while the copy still names the receiver.
void PointerInput::Up(HeldPointer held, const Vec2& position, bool mayClick) {
    held_.erase(std::remove_if(held_.begin(), held_.end(),
                               [&](const HeldPointer& h) { return h.pointerId == held.pointerId; }),
                held_.end());
    const Vec2 delta = position - held.position;
    held.position = position;
    Send(held, delta, &PointerUpHandler::OnPointerUp);
    if (mayClick && held.receiver) {
        Camera* camera = nullptr;
        // Looked up after the up handlers ran, so a receiver they covered or disabled gets no
        // click.
        if (ReceiverAt(position, &camera) == held.receiver.Get()) {
            Send(held, Vec2(0, 0), &PointerClickHandler::OnPointerClick);
        }
    }
}

// Writes the camera on any hit, even if no handler is found on the way up; without a hit it stays
// untouched, so callers start it at null.
SceneObject* PointerInput::ReceiverAt(const Vec2& position, Camera** camera) {
    const UiHit hit = raycast_.TopmostAt(world_, position);
    if (!hit) {
        return nullptr;
    }
    *camera = hit.canvas->EventCamera();
    const SceneNode* canvasNode = &hit.canvas->Node();
    for (SceneNode* node = &hit.graphic->Node(); node != nullptr; node = node->Parent()) {
        const auto& components = node->Object().Components();
        if (std::any_of(components.begin(), components.end(),
                        [](const std::unique_ptr<Component>& c) { return HandlesPointer(*c); })) {
            return &node->Object();
        }
        // Checked after the node's own components, so the canvas object can be the receiver but
        // nothing above it can.
        if (node == canvasNode) {
            break;
        }
    }
    return nullptr;
}

template <class H>
void PointerInput::Send(const HeldPointer& held, const Vec2& delta,
                        void (H::*method)(const PointerEventData&)) {
    SceneObject* receiver = held.receiver.Get();
    if (receiver == nullptr || !receiver->IsActiveInScene()) {
        return;
    }
    // Handlers may add or remove components; call the ones there now that are still alive.
    handlers_.clear();
    // Gathered before the first call, since a handler that changes the component list would upset
    // this loop. Each entry is tested again before its call, as an earlier handler may have
    // removed or disabled it.
    for (const auto& component : receiver->Components()) {
        if (ComponentCast<H>::Of(*component) != nullptr) {
            handlers_.emplace_back(component.get());
        }
    }
    const PointerEventData event{held.pointerId, held.position,     held.pressPosition,
                                 delta,          held.camera.Get(), receiver};
    for (const Ref<Component>& handler : handlers_) {
        if (handler && handler->IsActiveAndEnabled()) {
            (ComponentCast<H>::Of(*handler)->*method)(event);
        }
    }
    handlers_.clear();
}

// The entry stays without its receiver: the pointer is still pressed, but its drags, up and click
// reach nobody, even if the object becomes active again.
void PointerInput::OnObjectDeactivated(SceneObject& object) {
    for (HeldPointer& held : held_) {
        if (held.receiver == &object) {
            held.receiver = nullptr;
        }
    }
}

bool PointerInput::IsPressed(int pointerId) const {
    return Find(pointerId) != nullptr;
}

SceneObject* PointerInput::Receiver(int pointerId) const {
    const HeldPointer* held = Find(pointerId);
    return held != nullptr ? held->receiver.Get() : nullptr;
}

// Serves both the const and non-const Find. Its return type is deduced, so the definition must
// come before them. The result points into held_ and is good only until an entry is added or
// erased.
template <class Self>
auto* PointerInput::FindIn(Self& self, int pointerId) {
    const auto it = std::find_if(self.held_.begin(), self.held_.end(),
                                 [&](const HeldPointer& h) { return h.pointerId == pointerId; });
    return it == self.held_.end() ? nullptr : &*it;
}

PointerInput::HeldPointer* PointerInput::Find(int pointerId) {
    return FindIn(*this, pointerId);
}
const PointerInput::HeldPointer* PointerInput::Find(int pointerId) const {
    return FindIn(*this, pointerId);
}

}  // namespace engine
