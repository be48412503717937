#pragma once

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace app {

// An OpenGL 3.3 core context with no display and no window (Mesa's surfaceless platform, drawn by
// the software renderer when there is no GPU), current on this thread, drawing into a colour and
// depth framebuffer of a fixed size. Throws std::runtime_error naming what could not be made.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The framebuffer's pixels as RGBA bytes, rows from the top down.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Release();

    int width_;
    int height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
};

}  // namespace app
