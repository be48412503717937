#pragma once

namespace engine {

// The outline of something flat that the window draws (a canvas image, a picture's background),
// fitted into its rectangle: the whole rectangle, the rectangle with rounded corners, the largest
// circle inside it, or a ring along that circle's edge.
enum class FlatShape {
    Rectangle,
    RoundedRectangle,
    Circle,
    Ring,
};

}  // namespace engine
