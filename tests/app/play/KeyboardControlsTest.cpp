/*
 * Drives a started game with key events and checks that the joystick and the player end up where a
 * dragged finger would put them. The fixture owns one world and the keyboard controls built on it;
 * a test sends keys, runs frames so that they take effect, then reads the stick, the upgrade panel
 * or the player. The finger's side feeds PointerInput directly as pointer 0, while the keys' press
 * is looked up under the controls' own pointer id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/play/KeyboardControls.h"
#include "app/start/GameStart.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "tests/app/play/PlayFixture.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/UIController.h"

namespace {

using engine::Vec2;

class KeyboardPath : public play_test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        world = app::StartGame(Start());
        keys = std::make_unique<app::KeyboardControls>(*world);
        Frames(2);
        stick = world->FindFirstActive<game::Joystick>();
        ui = world->FindFirstActive<game::UIController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers unchecked.
        ASSERT_NE(stick, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        world->Shutdown();
        PlayFixture::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The controls update before the tick, so that the world steps with the keys as they
            // stand now.
            keys->Update();
            world->Tick(app::FixedFrameTime(*world));
        }
    }
    // Also expects the controls to claim the key, so a key they ignore has to go to OnKey
    // directly.
    void Key(SDL_Keycode key, bool down) { EXPECT_TRUE(keys->OnKey(key, down)); }

    std::unique_ptr<engine::World> world;
    // Declared after the world it refers to, so it is destroyed first.
    std::unique_ptr<app::KeyboardControls> keys;
    game::Joystick* stick = nullptr;
    game::UIController* ui = nullptr;
};

// What a finger dragged from the stick's centre to `offset` (in stick radii) makes of it.
Vec2 DraggedInput(engine::World& world, game::Joystick& stick, Vec2 offset) {
    const engine::Rect area = stick.background->ScreenRect();
    auto& pointer = world.System<engine::PointerInput>();
    pointer.Press(0, area.Center());
    // An offset of length 1 lands on the background's edge: with a width of 200, {1, 0} moves the
    // pointer 100 to the right of the centre.
    pointer.Move(0, area.Center() + offset * (area.Width() * 0.5f));
    world.Tick(app::FixedFrameTime(world));
    const Vec2 input = stick.Direction();
    // Letting go and ticking once more hands the stick back before the caller tries the keys.
    pointer.Release(0, area.Center());
    world.Tick(app::FixedFrameTime(world));
    return input;
}

TEST_F(KeyboardPath, HeldKeysDeflectTheStickAsAFingerWould) {
    struct Case {
        SDL_Keycode first;
        SDL_Keycode second;
        Vec2 direction;
    };
    // About 0.707, so two keys together still give a vector of length 1, the same full deflection
    // as one key.
    const float diagonal = std::sqrt(0.5f);
    for (const Case& c :
         {Case{SDLK_RIGHT, SDLK_UNKNOWN, {1, 0}}, Case{SDLK_a, SDLK_UNKNOWN, {-1, 0}},
          Case{SDLK_UP, SDLK_d, {diagonal, diagonal}}, Case{SDLK_s, SDLK_LEFT, {-diagonal, -diagonal}}}) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction.x << ", " << c.direction.y);
        const Vec2 dragged = DraggedInput(*world, *stick, c.direction);
        Key(c.first, true);
        if (c.second != SDLK_UNKNOWN) {
            Key(c.second, true);
        }
        Frames(3);
        EXPECT_NEAR(stick->Direction().x, dragged.x, 1e-4f);
        EXPECT_NEAR(stick->Direction().y, dragged.y, 1e-4f);
        EXPECT_NEAR(glm::length(stick->Direction()), 1, 1e-4f);
        EXPECT_NE(world->System<engine::PointerInput>().Receiver(app::KeyboardControls::POINTER_ID), nullptr);

        // Letting go of the keys lets go of the stick.
        Key(c.first, false);
        if (c.second != SDLK_UNKNOWN) {
            Key(c.second, false);
        }
        Frames(2);
        EXPECT_EQ(stick->Direction(), Vec2(0, 0));
        EXPECT_FALSE(world->System<engine::PointerInput>().IsPressed(app::KeyboardControls::POINTER_ID));
    }
    EXPECT_FALSE(keys->OnKey(SDLK_SPACE, true));
}

TEST_F(KeyboardPath, EscapeTogglesTheUpgradePanelAndTheKeysLeaveTheStickAloneWhileItIsOpen) {
    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    Frames(1);
    ASSERT_TRUE(ui->UpgradePanelOpen());

    Key(SDLK_RIGHT, true);
    Frames(3);
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    EXPECT_FALSE(world->System<engine::PointerInput>().IsPressed(app::KeyboardControls::POINTER_ID));

    // Right is still held from above, and the press alone must close the panel, as no release
    // follows.
    Key(SDLK_ESCAPE, true);
    Frames(3);
    EXPECT_FALSE(ui->UpgradePanelOpen());
    // The key still held takes the stick again once the panel is closed.
    EXPECT_NEAR(stick->Direction().x, 1, 1e-4f);

    // Losing the focus lets go of everything.
    keys->ReleaseAll();
    // No key-up was sent for either key, so ReleaseAll alone has to bring the stick back to zero.
    Frames(2);
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

// The keyboard and a finger give the player the same walk: the same stick deflection reaches the
// movement through the same path.
TEST_F(KeyboardPath, AHeldArrowWalksThePlayerAsADragOnTheStickDoes) {
    const engine::SceneObject* player = world->FindObject("Player");
    ASSERT_NE(player, nullptr);
    const engine::Vec3 start = player->Node().Position();
    Key(SDLK_RIGHT, true);
    Frames(60);
    const engine::Vec3 walked = player->Node().Position();
    EXPECT_GT(walked.x, start.x + 1);
    EXPECT_NEAR(walked.z, start.z, 0.05f);

    app::GameStart other = Start();
    // The first world is still running, so the second gets a save file of its own.
    other.savePath = folder / "other.sqlite";
    const std::unique_ptr<engine::World> fingerWorld = app::StartGame(other);
    // Matches the two frames SetUp ran, so both players start walking at the same tick.
    for (int i = 0; i < 2; ++i) {
        fingerWorld->Tick(app::FixedFrameTime(*fingerWorld));
    }
    const auto* fingerStick = fingerWorld->FindFirstActive<game::Joystick>();
    const engine::Rect area = fingerStick->background->ScreenRect();
    auto& pointer = fingerWorld->System<engine::PointerInput>();
    pointer.Press(0, area.Center());
    pointer.Move(0, area.Center() + Vec2(area.Width() * 0.5f, 0));
    // The pointer stays down for the same 60 ticks as the arrow key; another count would make the
    // distances differ.
    for (int i = 0; i < 60; ++i) {
        fingerWorld->Tick(app::FixedFrameTime(*fingerWorld));
    }
    const engine::Vec3 dragged = fingerWorld->FindObject("Player")->Node().Position();
    fingerWorld->Shutdown();
    EXPECT_NEAR(walked.x, dragged.x, 1e-3f);
    EXPECT_NEAR(walked.z, dragged.z, 1e-3f);
}

}  // namespace
