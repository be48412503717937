#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiLayoutVersion.h"

namespace engine {

class Canvas;

namespace types {
class TypeRegistry;
}

// The rectangle of a UI element, laid out inside the rectangle of its parent node's UiRect.
// The anchors are fractions of the parent rectangle (equal minimum and maximum pin a point,
// different ones stretch); the size delta is what the element adds to the anchored span; the
// pivot (a fraction of the element) is the point the anchored position places relative to the
// anchors and the point the node's scale works around.
//
// The element's node is kept where the layout puts it: its local x and y are the pivot's place in
// the parent's local units, so node transforms give world positions (screen pixels under an
// overlay canvas). Moving the node directly (a tween of its local position) is taken over as a
// new anchored position at the next read.
class UiRect : public Component {
public:
    // A new rectangle may become the parent rectangle of elements below it (see UiLayoutVersion).
    UiRect() { UiLayoutVersion::Advance(); }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 AnchoredPosition() const;
    // A canvas that sizes its own rectangle reports the size it gives it and a centred pivot.
    Vec2 SizeDelta() const;
    Vec2 Pivot() const;
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetAnchoredPosition(const Vec2& position);
    void SetSizeDelta(const Vec2& sizeDelta);
    void SetPivot(const Vec2& pivot);

    // The layout rectangle in the element's own units, relative to its pivot.
    Rect LayoutRect() const;
    Vec2 Size() const { return LayoutRect().size; }

    // The UiRect of the parent node, if it has one.
    UiRect* ParentRect() const;
    // The outermost canvas containing this element (on itself or an ancestor), or none.
    Canvas* RootCanvas() const;

    // Corners of the layout rectangle in world space, counter-clockwise from the bottom left.
    std::array<Vec3, 4> WorldCorners() const;
    // The pivot and the corners as the canvas shows them, in screen pixels.
    Vec2 ScreenPosition() const;
    std::array<Vec2, 4> ScreenCorners() const;
    // The bounds of the screen corners.
    Rect ScreenRect() const;
    // Whether the element covers a screen point. Scaled to nothing, it covers none.
    bool ContainsScreenPoint(const Vec2& screenPoint) const;
    // Moves the anchored position so that the pivot shows at the screen point.
    void SetScreenPosition(const Vec2& screenPoint);

    // Brings the node (and those of the rectangles above it) to the current layout. The rectangles
    // above are placed again only when something they depend on changed since this one last did.
    void Place() const;

protected:
    // Laid out at once, so that direct moves of the node from then on are taken over.
    void OnCreate() override;
    void OnDestroyed() override;

private:
    // What every layout depends on besides the rectangles' own settings (see UiLayoutVersion).
    struct LayoutInputs {
        std::uint64_t version = 0;
        std::uint64_t hierarchy = 0;
        int displayWidth = 0;
        int displayHeight = 0;

        static LayoutInputs Of(engine::World& world);
        friend bool operator==(const LayoutInputs&, const LayoutInputs&) = default;
    };
    // What the layout gives this rectangle, kept while its inputs stay as they were: its rectangle
    // and where its pivot sits with an anchored position of zero.
    struct Layout {
        LayoutInputs inputs;
        Rect rect;
        Vec2 anchorReference{0, 0};
    };
    // The rectangles above as this one last placed them: the layout inputs then and the parent
    // node's placement version after the placing, which changes with any move above. Under a
    // canvas that follows its camera they are placed every time, since the camera may have moved.
    struct PlacedAbove {
        LayoutInputs inputs;
        std::uint64_t parentPlacement = 0;
        bool followsCamera = false;
    };

    friend class Canvas;
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    // The canvas on this object when it sizes and places this rectangle itself.
    const Canvas* DrivingCanvas() const;
    const Layout& CurrentLayout() const;
    Rect ComputeLayoutRect() const;
    // Where the pivot sits, in the parent's local units, with an anchored position of zero.
    Vec2 AnchorReference() const { return CurrentLayout().anchorReference; }
    Vec2 ComputeAnchorReference() const;
    // A root world-space canvas stands where its node was put, so its first placement starts there.
    bool PlacedByNode() const;
    // Takes over a move of the node made since the last placement.
    void AdoptNodeMove() const;
    // Places the rectangles above unless they are as this one last placed them.
    void PlaceRectsAbove() const;
    // Whether placing this rectangle moves it with a camera (under a camera-space canvas); known
    // once it is placed.
    bool FollowsACamera() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    // Mutable because reads follow a node that was moved directly (see the class comment).
    mutable Vec2 anchoredPosition_{0, 0};
    // The node's local x and y as last placed; none before the first placement.
    mutable std::optional<Vec2> placedAt_;
    mutable Layout layout_;
    mutable PlacedAbove placedAbove_;
};

}  // namespace engine
