#pragma once

namespace app {

// How finely round shapes (spheres, capsules, cylinders) are cut into triangles. A round shape a few
// pixels across looks the same with a tenth of the triangles it needs close up, and on a software
// renderer every triangle costs the drawing thread, so each shape takes the coarsest of a few levels
// whose outline strays from the true curve by less than a third of a pixel on the screen. Level 0 is
// the finest.
//
// A shape whose size on the screen hovers about the edge between two levels would flicker between
// them; it goes finer at once, but coarser only once it is well inside the coarser level's sizes.
class ShapeDetail {
public:
    static constexpr int LEVELS = 4;

    // Segments around the upright axis at a level, and rings from pole to pole of a sphere.
    static int Around(int level);
    static int Rings(int level);

    // The level for a round shape whose largest radius covers `radiusPixels` on the screen, given its
    // level in the frame before (-1 for a shape not drawn then).
    static int Choose(float radiusPixels, int previous);
    // The pixels that `radius` world units cover on a screen `screenHeight` pixels high, at `depth`
    // along the view, under a projection whose vertical scale (1 / tan of half the field of view) is
    // `verticalScale`; the nearest point of the shape counts, so a shape the camera is inside of is
    // as large as can be.
    static float PixelRadius(float radius, float depth, float verticalScale, float screenHeight);

private:
    // The coarsest level that draws a radius of that many pixels well.
    static int SharpestFor(float radiusPixels);
};

}  // namespace app
