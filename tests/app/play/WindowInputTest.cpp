/*
 * Feeds hand-made SDL events through WindowInput into a started game and checks what comes of
 * them: the stick's direction, the pressed pointers and the requests handed back to the window.
 * The helpers take positions in drawable pixels counted from the bottom and turn them into what
 * SDL reports, so the tests and the stick speak of the same points. A test sends its events, calls
 * Tick and only then reads the stick or the pointers, while a request is the direct result of
 * Send.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/play/WindowInput.h"
#include "app/start/GameStart.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "tests/app/play/PlayFixture.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/UIController.h"

namespace {

using engine::Vec2;
using Request = app::WindowInput::Request;

// A HiDPI window: 270 by 480 in window units, drawn in 540 by 960 pixels.
const app::ScreenGeometry SCREEN{270, 480, 540, 960};

// Undoes the mapping of SCREEN: two pixels make one window unit, and y is turned over. Pixel (100,
// 760) becomes x = 50 and y = (960 - 760) / 2 = 100. The cast drops fractions, so a position can
// be off by almost one window unit.
SDL_Event MouseButton(Uint32 type, Vec2 pixel, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    // Window units from the top left.
    event.button.x = static_cast<Sint32>(pixel.x / 2);
    event.button.y = static_cast<Sint32>((960 - pixel.y) / 2);
    return event;
}

SDL_Event MouseMotion(Vec2 pixel, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = static_cast<Sint32>(pixel.x / 2);
    event.motion.y = static_cast<Sint32>((960 - pixel.y) / 2);
    return event;
}

// SDL gives touches as fractions of the window from the top left, not in window units: pixel (270,
// 240) becomes x = 0.5 and y = 0.75.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, Vec2 pixel) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = pixel.x / 540;
    event.tfinger.y = 1 - pixel.y / 960;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class WindowEvents : public play_test::PlayFixture {
protected:
    // The input works on the world, so the game is started first. One frame runs before the stick
    // is looked up and measured, and the tests aim by the centre and radius taken here.
    void SetUp() override {
        PlayFixture::SetUp();
        world = app::StartGame(Start(540, 960));
        input = std::make_unique<app::WindowInput>(*world);
        Tick();
        stick = world->FindFirstActive<game::Joystick>();
        ASSERT_NE(stick, nullptr);
        centre = stick->background->ScreenRect().Center();
        radius = stick->background->ScreenRect().Width() * 0.5f;
    }
    void TearDown() override {
        world->Shutdown();
        PlayFixture::TearDown();
    }
    // The input goes first, so that the world's frame already sees the events sent before it.
    void Tick() {
        input->Update();
        world->Tick(app::FixedFrameTime(*world));
    }
    Request Send(const SDL_Event& event) { return input->Handle(event, SCREEN); }
    engine::PointerInput& Pointer() { return world->System<engine::PointerInput>(); }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<app::WindowInput> input;
    game::Joystick* stick = nullptr;
    Vec2 centre{0, 0};
    float radius = 0;
};

// A drag of the mouse in window units lands on the stick in drawable pixels counted from the bottom,
// and losing the focus lets go of it.
TEST_F(WindowEvents, TheMouseDragsTheStickAtItsPixelsAndLosingTheFocusLetsGo) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, centre));
    // A drag by half the background's width is a full push, hence a direction of length 1. The
    // tolerance of 0.02 leaves room for the fractions lost in whole window units.
    Send(MouseMotion(centre + Vec2(-radius, 0)));
    Tick();
    EXPECT_NEAR(stick->Direction().x, -1, 0.02f);
    EXPECT_NEAR(stick->Direction().y, 0, 0.02f);
    // Up is positive here although SDL counts y downwards; without the turn the stick would read
    // -1.
    Send(MouseMotion(centre + Vec2(0, radius)));
    Tick();
    EXPECT_NEAR(stick->Direction().y, 1, 0.02f);

    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Tick();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    EXPECT_FALSE(Pointer().IsPressed(app::WindowInput::MOUSE_POINTER_ID));
    // The button's own release later changes nothing.
    Send(MouseButton(SDL_MOUSEBUTTONUP, centre));
    Tick();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

// A touch counts once: the mouse events SDL makes from it are left out.
TEST_F(WindowEvents, ATouchIsOnePointerAndTheMouseEventsMadeFromItAreLeftOut) {
    Send(Finger(SDL_FINGERDOWN, 77, centre));
    // SDL marks mouse events made from touches with SDL_TOUCH_MOUSEID, and this mark is all that
    // tells them from a real mouse.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, centre, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERMOTION, 77, centre + Vec2(radius, 0)));
    Send(MouseMotion(centre + Vec2(radius, 0), SDL_TOUCH_MOUSEID));
    Tick();
    // Finger 77 is pointer 0: the pointer's number is not SDL's finger id.
    EXPECT_TRUE(Pointer().IsPressed(0));
    EXPECT_FALSE(Pointer().IsPressed(app::WindowInput::MOUSE_POINTER_ID));
    EXPECT_NEAR(stick->Direction().x, 1, 0.02f);

    Send(Finger(SDL_FINGERUP, 77, centre + Vec2(radius, 0)));
    Send(MouseButton(SDL_MOUSEBUTTONUP, centre, SDL_TOUCH_MOUSEID));
    Tick();
    EXPECT_FALSE(Pointer().IsPressed(0));
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));

    // A finger still down when the pointer leaves the window is let go too.
    Send(Finger(SDL_FINGERDOWN, 78, centre));
    Tick();
    // Finger 78 gets pointer 0 again, since 77 gave it back when it was lifted.
    EXPECT_TRUE(Pointer().IsPressed(0));
    Send(Window(SDL_WINDOWEVENT_LEAVE));
    Tick();
    EXPECT_FALSE(Pointer().IsPressed(0));
}

TEST_F(WindowEvents, ClosingF11AndMAreRequestsOfTheWindowAndRepeatedPressesCountOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Send(quit), Request::Quit);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    EXPECT_EQ(Send(key), Request::ToggleFullscreen);
    // Holding the key makes SDL send further presses with repeat set; taking them would switch the
    // window back and forth.
    key.key.repeat = 1;
    EXPECT_EQ(Send(key), Request::None);
    key.key.keysym.sym = SDLK_m;
    key.key.repeat = 0;
    EXPECT_EQ(Send(key), Request::ToggleMute);
    key.key.repeat = 1;
    EXPECT_EQ(Send(key), Request::None);

    // Escape held down opens the panel once, however often the press repeats.
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.repeat = 0;
    // Escape shows its effect in the game rather than as a request checked here, so a frame has to
    // run before the panel is read.
    Send(key);
    key.key.repeat = 1;
    Send(key);
    Send(key);
    Tick();
    const auto* ui = world->FindFirstActive<game::UIController>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->UpgradePanelOpen());
}

}  // namespace
