/*
 * Sets up OpenGL through EGL without a window and draws into renderbuffers that can be read back.
 * The constructor gets the shared display, creates a context, makes it current and leaves its own
 * framebuffer bound, so later drawing lands there. ReadPixels copies that framebuffer out, and
 * Release undoes the context's part while the display stays open. Use the object on the thread
 * that made it, where the context is current.
 */
#include "app/play/OffscreenContext.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace app {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("cannot make an offscreen OpenGL context: " + what);
}

// The display is the process's own: EGL hands out the same one on every call, and terminating it
// unloads the driver, which leaves some of the driver's allocations behind. It stays until exit.
EGLDisplay SurfacelessDisplay() {
    // The static runs the lambda once. If it throws, the static stays uninitialized and the next
    // call tries again.
    static const EGLDisplay display = [] {
        // Asking with EGL_NO_DISPLAY queries the client extensions, which can be read before any
        // display exists.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            Fail("EGL has no surfaceless platform (install Mesa's EGL: libegl-mesa0)");
        }
        const EGLDisplay opened =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0;
        EGLint minor = 0;
        if (opened == EGL_NO_DISPLAY || eglInitialize(opened, &major, &minor) != EGL_TRUE) {
            Fail("EGL does not start");
        }
        return opened;
    }();
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width), height_(height), display_(SurfacelessDisplay()) {
    // EGL's default API is OpenGL ES, so desktop OpenGL has to be bound before the context is
    // created.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        Fail("EGL offers no desktop OpenGL");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    // No config is needed because the context never gets an EGL surface to match.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT ||
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
        // Creation and activation share this failure path; a context exists to destroy only in the
        // second case. The cleanup is done here because the destructor does not run after a
        // throwing constructor.
        if (context_ != EGL_NO_CONTEXT) {
            eglDestroyContext(display_, context_);
        }
        Fail("no OpenGL 3.3 core context");
    }

    // With no surface there is no default framebuffer to draw into, so colour and depth get
    // storage of their own.
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        Fail("no framebuffer of " + std::to_string(width) + "x" + std::to_string(height));
    }
}

OffscreenContext::~OffscreenContext() {
    Release();
}

// GL objects are deleted while their context is still current; only then is it detached and
// destroyed. Clearing `context_` turns a second call into a no-op.
void OffscreenContext::Release() {
    if (context_ == EGL_NO_CONTEXT) {
        return;
    }
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
}

std::vector<std::uint8_t> OffscreenContext::ReadPixels() const {
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height_));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Packs rows without padding, matching `rowBytes`, whatever alignment was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first. With a height of 3, output row 0 is copied from row 2, row
    // 1 from row 1 and row 2 from row 0.
    for (int row = 0; row < height_; ++row) {
        std::copy_n(bottomUp.begin() +
                        static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(height_ - 1 - row)),
                    rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    return topDown;
}

}  // namespace app
