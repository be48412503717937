/*
 * Draws each frame in layers, scene first, canvases over it and the pulse marker last, so nothing
 * covers the marker. A pulse is noticed by comparing the world's running count with the one seen
 * at the last draw.
 */
#include "app/play/FrameRenderer.h"

#include "engine/scene/World.h"

namespace app {

namespace {

constexpr double MARKER_SECONDS = 0.25;
constexpr float MARKER_SIZE = 24;
constexpr float MARKER_MARGIN = 12;
const engine::Color MARKER_COLOR{1.0f, 0.45f, 0.1f, 0.9f};

}  // namespace

FrameRenderer::FrameRenderer()
    : texts_(DefaultFontFile()),
      icons_(IconFontFile()),
      scene_(icons_, styles_),
      canvas_(texts_, icons_, styles_) {}

void FrameRenderer::Draw(engine::World& world, int width, int height) {
    scene_.Draw(world, width, height);
    canvas_.Draw(world, width, height);
    DrawPulseMarker(world, height);
}

void FrameRenderer::DrawPulseMarker(engine::World& world, int height) {
    const std::uint64_t pulses = world.Haptics().MediumPulseCount();
    // Several pulses between two draws give one flash, and a pulse during a flash starts its 0.25
    // seconds again.
    if (pulses != pulsesSeen_) {
        pulsesSeen_ = pulses;
        markerUntil_ = world.PreciseTime() + MARKER_SECONDS;
    }
    if (world.PreciseTime() < markerUntil_) {
        // Here y counts up from the bottom edge: at a height of 720 the square reaches from y 684
        // to 708.
        const float top = static_cast<float>(height) - MARKER_MARGIN;
        canvas_.DrawRect({MARKER_MARGIN, top - MARKER_SIZE}, {MARKER_MARGIN + MARKER_SIZE, top},
                         MARKER_COLOR);
    }
}

}  // namespace app
