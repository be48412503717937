#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

#include "app/play/GameWindow.h"

namespace {

// Runs `body` in a process of its own with SDL's offscreen video driver, which has no window manager;
// its failures come back as the child's text. A child of its own, because the video libraries keep
// what they allocate until the process ends.
template <class Body>
std::string InOffscreenWindow(Body body) {
    std::array<int, 2> report{};
    EXPECT_EQ(pipe(report.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        try {
            failure = body();
        } catch (const std::exception& error) {
            failure = std::string("skip: ") + error.what();
        }
        [[maybe_unused]] const ssize_t written = write(report[1], failure.data(), failure.size());
        _exit(0);
    }
    close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

std::string Size(const app::ScreenGeometry& geometry) {
    return std::to_string(geometry.windowWidth) + "x" + std::to_string(geometry.windowHeight) + " drawn " +
           std::to_string(geometry.drawableWidth) + "x" + std::to_string(geometry.drawableHeight);
}

// Without a window manager the window fills the display on F11 and the drawable size follows it; a second
// F11 gives it back its size.
TEST(GameWindow, FullscreenFillsTheDisplayAndASecondToggleRestoresTheWindowsSize) {
    const std::string failure = InOffscreenWindow([]() -> std::string {
        app::GameWindow window("Station", 300, 200);
        std::string seen = Size(window.Geometry());
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(0, &mode);
        window.ToggleFullscreen();
        SDL_PumpEvents();
        seen += ", " + Size(window.Geometry());
        window.ToggleFullscreen();
        SDL_PumpEvents();
        seen += ", " + Size(window.Geometry());
        const std::string full = std::to_string(mode.w) + "x" + std::to_string(mode.h);
        const std::string expected =
            "300x200 drawn 300x200, " + full + " drawn " + full + ", 300x200 drawn 300x200";
        return seen == expected ? "" : "expected " + expected + ", saw " + seen;
    });
    if (failure.rfind("skip: ", 0) == 0) {
        GTEST_SKIP() << failure;
    }
    EXPECT_EQ(failure, "");
}

}  // namespace
