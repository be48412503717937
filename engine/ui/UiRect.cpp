/*
 * Lays out a rectangle from its anchors, size delta and pivot, keeps its node at the matching
 * place and answers questions about it in world and screen space. Size and anchor reference come
 * from the parent rectangle and are kept until their inputs change. Place works from the top down,
 * so the position queries call it before reading the node. A node moved from outside is noticed by
 * comparing it with the position last placed, and the move is taken over into the anchored
 * position. A canvas that drives its layout replaces all of this with its own size and placement.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/DisplaySize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayoutVersion.h"

namespace engine {

namespace {

// Twice the signed area of the triangle (a, b, p): which side of the edge a-b the point lies on.
float Side(const Vec2& a, const Vec2& b, const Vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

const Canvas* UiRect::DrivingCanvas() const {
    const Canvas* canvas = Object().Get<Canvas>();
    return canvas != nullptr && canvas->DrivesLayout() ? canvas : nullptr;
}

Vec2 UiRect::AnchoredPosition() const {
    AdoptNodeMove();
    return anchoredPosition_;
}

Vec2 UiRect::SizeDelta() const {
    const Canvas* canvas = DrivingCanvas();
    return canvas != nullptr ? canvas->CanvasSize() : sizeDelta_;
}

Vec2 UiRect::Pivot() const {
    return DrivingCanvas() != nullptr ? Vec2(0.5f, 0.5f) : pivot_;
}

// The node's move is adopted before the anchors change, because it has to be measured against the
// old reference. A node moved to x 30 with the reference at 0 has an anchored x of 30; if the new
// anchors put the reference at 100, it is placed at 130. Adopted afterwards it would become -70
// and the node would not move.
void UiRect::SetAnchors(const Vec2& min, const Vec2& max) {
    AdoptNodeMove();
    anchorMin_ = min;
    anchorMax_ = max;
    UiLayoutVersion::Advance();
    Place();
}

void UiRect::SetAnchoredPosition(const Vec2& position) {
    // Without this, the adoption inside Place would take a pending node move and overwrite the
    // position set on the next line.
    AdoptNodeMove();
    anchoredPosition_ = position;
    Place();
}

void UiRect::SetSizeDelta(const Vec2& sizeDelta) {
    AdoptNodeMove();
    sizeDelta_ = sizeDelta;
    UiLayoutVersion::Advance();
    Place();
}

void UiRect::SetPivot(const Vec2& pivot) {
    AdoptNodeMove();
    pivot_ = pivot;
    UiLayoutVersion::Advance();
    Place();
}

Rect UiRect::LayoutRect() const {
    return CurrentLayout().rect;
}

// Gathers everything a kept layout depends on. The hierarchy version covers changes of parent,
// which the layout version does not count.
UiRect::LayoutInputs UiRect::LayoutInputs::Of(engine::World& world) {
    const DisplaySize& display = DisplaySize::Of(world);
    return {UiLayoutVersion::Current(), world.HierarchyVersion(), display.width, display.height};
}

const UiRect::Layout& UiRect::CurrentLayout() const {
    const LayoutInputs inputs = LayoutInputs::Of(World());
    if (layout_.inputs != inputs) {
        layout_ = {inputs, ComputeLayoutRect(), ComputeAnchorReference()};
    }
    return layout_;
}

Rect UiRect::ComputeLayoutRect() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        const Vec2 size = canvas->CanvasSize();
        return {-size * 0.5f, size};
    }
    const UiRect* parent = ParentRect();
    const Vec2 parentSize = parent != nullptr ? parent->LayoutRect().size : Vec2(0, 0);
    // In a parent of 1000 x 500, anchors from (0, 0) to (1, 0) with a size delta of (-20, 100)
    // give a size of 980 x 100. A pivot of (0.5, 0) then puts the minimum corner at (-490, 0),
    // relative to the node. Without a parent rectangle the size is the size delta alone.
    const Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, size};
}

// Only the direct parent counts: an object without a UiRect in between cuts the rectangle off from
// those further up.
UiRect* UiRect::ParentRect() const {
    const SceneNode* parent = Node().Parent();
    return parent != nullptr ? parent->Object().Get<UiRect>() : nullptr;
}

Canvas* UiRect::RootCanvas() const {
    Canvas* root = nullptr;
    for (const SceneNode* node = &Node(); node != nullptr; node = node->Parent()) {
        if (Canvas* canvas = node->Object().Get<Canvas>()) {
            root = canvas;
        }
    }
    // The walk goes on to the top, so of several nested canvases the outermost is returned.
    return root;
}

Vec2 UiRect::ComputeAnchorReference() const {
    const UiRect* parent = ParentRect();
    if (parent == nullptr) {
        return {0, 0};
    }
    const Rect parentRect = parent->LayoutRect();
    // The point between the anchors that the pivot selects, in the parent's local space. For a
    // parent with its minimum at (-500, -250) and a size of 1000 x 500, anchors from (0, 0) to (1,
    // 0) and a pivot of (0.5, 0) give (0, -250).
    return parentRect.min + parentRect.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

bool UiRect::PlacedByNode() const {
    const Canvas* canvas = Object().Get<Canvas>();
    return canvas != nullptr && canvas->RenderMode() == CanvasRenderMode::WorldSpace &&
           canvas->IsRootCanvas();
}

void UiRect::AdoptNodeMove() const {
    if (DrivingCanvas() != nullptr) {
        return;
    }
    const Vec2 local(Node().LocalPosition());
    // Before the first placement there is nothing to compare with, so the stored anchored position
    // wins, except on a root canvas in world space, whose node position is the one that counts.
    if (placedAt_.has_value() ? local != *placedAt_ : PlacedByNode()) {
        anchoredPosition_ = local - AnchorReference();
        placedAt_ = local;
    }
}

void UiRect::OnCreate() {
    // The children's parent rectangle may be this one from now on.
    UiLayoutVersion::Advance();
    Place();
}

void UiRect::OnDestroyed() {
    UiLayoutVersion::Advance();
}

void UiRect::Place() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        canvas->PlaceNode();
        return;
    }
    // The rectangles above go first, so that the world position read from this node afterwards
    // rests on up-to-date parents. The node's own z is left as it is.
    PlaceRectsAbove();
    AdoptNodeMove();
    const Vec2 target = AnchorReference() + anchoredPosition_;
    SceneNode& node = Node();
    node.SetLocalPosition(Vec3(target, node.LocalPosition().z));
    placedAt_ = target;
}

void UiRect::PlaceRectsAbove() const {
    const UiRect* parent = ParentRect();
    if (parent == nullptr) {
        placedAbove_.followsCamera = false;
        return;
    }
    const LayoutInputs inputs = LayoutInputs::Of(World());
    const SceneNode& parentNode = parent->Node();
    // A camera can move without changing any of these inputs, so rectangles under a camera space
    // canvas are placed again on each call.
    if (placedAbove_.inputs == inputs && !placedAbove_.followsCamera &&
        placedAbove_.parentPlacement == parentNode.PlacementVersion()) {
        return;
    }
    parent->Place();
    // The parent's placement version is read after it was placed, as placing it may itself change
    // that version.
    placedAbove_ = {inputs, parentNode.PlacementVersion(), parent->FollowsACamera()};
}

bool UiRect::FollowsACamera() const {
    const Canvas* canvas = DrivingCanvas();
    return canvas != nullptr ? canvas->RenderMode() == CanvasRenderMode::CameraSpace
                             : placedAbove_.followsCamera;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    Place();
    const Rect rect = LayoutRect();
    const Vec2 max = rect.Max();
    const SceneNode& node = Node();
    // The corners run round the rectangle from its minimum corner; ContainsScreenPoint relies on
    // neighbours in the array sharing an edge.
    return {node.TransformPoint(Vec3(rect.min.x, rect.min.y, 0)),
            node.TransformPoint(Vec3(max.x, rect.min.y, 0)), node.TransformPoint(Vec3(max.x, max.y, 0)),
            node.TransformPoint(Vec3(rect.min.x, max.y, 0))};
}

Vec2 UiRect::ScreenPosition() const {
    Place();
    const Vec3 world = Node().Position();
    const Canvas* canvas = RootCanvas();
    return canvas != nullptr ? Vec2(canvas->WorldToScreen(world)) : Vec2(world);
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    const std::array<Vec3, 4> world = WorldCorners();
    const Canvas* canvas = RootCanvas();
    std::array<Vec2, 4> screen;
    for (std::size_t i = 0; i < world.size(); ++i) {
        screen[i] = canvas != nullptr ? Vec2(canvas->WorldToScreen(world[i])) : Vec2(world[i]);
    }
    return screen;
}

// This is the box around the four screen corners, so for a rotated element it is larger than the
// element itself.
Rect UiRect::ScreenRect() const {
    const std::array<Vec2, 4> corners = ScreenCorners();
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min, max - min};
}

bool UiRect::ContainsScreenPoint(const Vec2& screenPoint) const {
    const std::array<Vec3, 4> world = WorldCorners();
    const Canvas* canvas = RootCanvas();
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < world.size(); ++i) {
        const Vec3 screen = canvas != nullptr ? canvas->WorldToScreen(world[i]) : Vec3(Vec2(world[i]), 1);
        if (screen.z <= 0) {
            return false;  // partly behind the camera: not drawn as a quad the pointer could hit
        }
        corners[i] = Vec2(screen);
    }
    // Two triangles make up the quad, giving twice its signed area: 10000 for an upright one of
    // 100 x 50. The sign turns negative when the element is seen mirrored, and an area near zero
    // means it is edge-on or scaled to nothing.
    const float area = Side(corners[0], corners[1], corners[2]) + Side(corners[0], corners[2], corners[3]);
    if (std::abs(area) < 1e-6f) {
        return false;
    }
    // Inside a convex quad: on the inner side of every edge (the side the winding puts inside).
    const float winding = area > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A point exactly on an edge gives 0 and counts as inside.
        if (Side(corners[i], corners[(i + 1) % corners.size()], screenPoint) * winding < 0) {
            return false;
        }
    }
    return true;
}

void UiRect::SetScreenPosition(const Vec2& screenPoint) {
    Place();
    const Canvas* canvas = RootCanvas();
    const std::optional<Vec3> world = canvas != nullptr ? canvas->ScreenToPlane(screenPoint, Node())
                                                        : Vec3(screenPoint, Node().Position().z);
    if (!world.has_value()) {
        return;
    }
    const SceneNode* parent = Node().Parent();
    const Vec3 local = parent != nullptr ? parent->InverseTransformPoint(*world) : *world;
    // The parent's local space is the one the anchor reference is given in, so the difference is
    // the anchored position. When the point does not meet the plane, the position stays unchanged.
    SetAnchoredPosition(Vec2(local) - AnchorReference());
}

}  // namespace engine
