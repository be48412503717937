/*
 * Runs the world in a window, one fixed simulation step per pass of the loop. Each pass takes the
 * waiting events, refreshes the display size, updates the input, sleeps for as long as FramePacer
 * asks and then ticks the world. Drawing, rumble and sound are handed to the world as callbacks or
 * pointers to locals of PlayInWindow. They must be detached before it returns, because the
 * caller's world outlives them.
 */
#include "app/play/WindowGame.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <thread>

#include "app/play/ControllerRumble.h"
#include "app/play/FramePacer.h"
#include "app/play/FrameRenderer.h"
#include "app/play/GameWindow.h"
#include "app/play/MixerSoundOutput.h"
#include "app/play/MuteSwitch.h"
#include "app/play/QuitSignal.h"
#include "app/play/RenderPhase.h"
#include "app/play/WindowInput.h"
#include "app/start/GameStart.h"
#include "engine/camera/DisplaySize.h"
#include "engine/platform/Sound.h"
#include "engine/scene/World.h"

namespace app {

namespace {

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Set(const char* variable) {
    // A variable that is set but empty counts as unset.
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Handles the events waiting now; returns false when the player asked to quit.
bool HandleEvents(WindowInput& input, ControllerRumble& rumble, GameWindow& window, MuteSwitch& mute,
                  int frameRate) {
    SDL_Event event;
    bool running = true;
    // A quit request doesn't end the loop: the events queued behind it are still handled, and
    // false is returned once the queue is empty.
    while (SDL_PollEvent(&event) != 0) {
        rumble.Handle(event);
        switch (input.Handle(event, window.Geometry())) {
            case WindowInput::Request::Quit:
                running = false;
                break;
            case WindowInput::Request::ToggleFullscreen:
                window.ToggleFullscreen();
                window.SyncToDisplayAt(frameRate);
                break;
            case WindowInput::Request::ToggleMute:
                mute.Toggle();
                break;
            case WindowInput::Request::None:
                break;
        }
    }
    return running;
}

}  // namespace

bool DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

int PlayInWindow(engine::World& world, int width, int height, std::optional<double> seconds,
                 std::ostream& out) {
    const QuitSignal quit;
    GameWindow window("Station", width, height);
    FrameRenderer renderer;
    ControllerRumble rumble;
    WindowInput input(world);
    world.Haptics().SetRumble([&rumble] { rumble.PulseMedium(); });
    MixerSoundOutput sound;
    MuteSwitch mute(world.Preferences(), sound);
    auto& sounds = world.ClassState<engine::Sound>();
    sounds.SetOutput(&sound);
    auto& phase = world.System<RenderPhase>();
    phase.SetDraw([&] {
        const ScreenGeometry screen = window.Geometry();
        renderer.Draw(world, screen.drawableWidth, screen.drawableHeight);
        window.Present();
    });

    const float frameTime = FixedFrameTime(world);
    // Rounded, because 1 / frameTime in floats can land just under the whole rate, and a plain
    // cast would turn 59.99 into 59.
    const int frameRate = static_cast<int>(std::lround(1.0f / frameTime));
    window.SyncToDisplayAt(frameRate);
    // At 60 frames a second, 2.5 seconds make 150 frames. Without `seconds` the limit is too large
    // to be reached.
    const std::uint64_t frameLimit =
        seconds ? static_cast<std::uint64_t>(std::llround(*seconds / frameTime)) : UINT64_MAX;
    FramePacer pacer(frameTime);
    std::uint64_t frames = 0;
    while (frames < frameLimit && !quit.Raised() && HandleEvents(input, rumble, window, mute, frameRate)) {
        const ScreenGeometry screen = window.Geometry();
        engine::DisplaySize::Of(world) = {screen.drawableWidth, screen.drawableHeight};
        input.Update();
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.WaitBeforeFrame(Now())));
        // The clock is read again, since the sleep can last longer than asked.
        pacer.FrameStarted(Now());
        world.Tick(frameTime);
        ++frames;
    }
    // Drawing and rumble are detached before Shutdown, while the sound output stays connected
    // until Shutdown has run.
    phase.SetDraw(nullptr);
    world.Haptics().SetRumble(nullptr);
    world.Shutdown();
    sounds.SetOutput(nullptr);
    out << "play: " << frames << " frames, " << world.Time() << " s simulated, average frame time "
        << pacer.MeasuredFrameTime() * 1000 << " ms\n";
    return quit.ExitCode();
}

}  // namespace app
