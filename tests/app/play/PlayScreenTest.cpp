#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/play/OffscreenGame.h"
#include "engine/camera/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "tests/app/play/PlayFixture.h"
#include "tests/app/play/ScreenPixels.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/UIController.h"

namespace {

using engine::Vec2;
using engine::Vec3;

using play_test::CountIn;
using play_test::ExpectNear;
using play_test::ExpectShadedLike;
using play_test::MeanAround;
using play_test::Rgb;

const Rgb GROUND{0x7F, 0xA6, 0x5A};
const Rgb SLOT{0x5C, 0x63, 0x70};
const Rgb PLAYER{0x2F, 0x7D, 0xD1};
const Rgb CAR{0xC0, 0x39, 0x2B};

class PlayScreen : public play_test::PlayFixture {
protected:
    void TearDown() override {
        if (game != nullptr) {
            game->World().Shutdown();
        }
        PlayFixture::TearDown();
    }

    std::unique_ptr<app::OffscreenGame> game;
};

// The default station after a few seconds of a new game, as a player sees it on a phone-shaped
// screen: the first car has driven into the left slot by then, and the camera is back over the player
// after showing it arrive. The other two slots are not bought yet.
TEST_F(PlayScreen, ShowsTheGroundThePlayerTheParkingSlotsAndTheGoldCounter) {
    game = std::make_unique<app::OffscreenGame>(Start());
    game->Run(5.5f);
    const app::RgbaImage image = game->Capture();
    ASSERT_EQ(image.width, 360);
    ASSERT_EQ(image.height, 640);
    engine::World& world = game->World();
    const engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    const auto onScreen = [&](const Vec3& point) {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_GT(screen.z, 0);
        return Vec2(screen.x, screen.y);
    };

    // The player where it stands, on open ground.
    const Vec3 player = world.FindObject("Player")->Node().Position();
    ExpectShadedLike(MeanAround(image, onScreen(player + Vec3(0, 0.9f, 0)), 2), PLAYER, "the player's body");
    ExpectShadedLike(MeanAround(image, onScreen(player + Vec3(2, 0, 0))), GROUND, "ground beside the player");
    ExpectShadedLike(MeanAround(image, onScreen({3, 0, 8})), GROUND, "ground between two slots");
    // The open slot beside its car, with its white border at the near edge; ground where the others
    // will be.
    ExpectShadedLike(MeanAround(image, onScreen({-4.6f, 0, 5.2f})), SLOT, "left slot");
    ExpectShadedLike(MeanAround(image, onScreen({0, 0, 8})), GROUND, "middle slot, not bought");
    ExpectShadedLike(MeanAround(image, onScreen({6, 0, 8})), GROUND, "right slot, not bought");
    // The customer car parked nose out in the left slot, seen on the front of its body.
    ExpectShadedLike(MeanAround(image, onScreen({-6, 0.75f, 5.9f}), 2), CAR, "the car in the left slot");
    const Rgb border = MeanAround(image, onScreen({-6, 0, 8 - 3.5f + 0.07f}), 0);
    EXPECT_GT(border.r + border.g + border.b, 3 * 200) << "the slot's outline";

    // The gold counter: gold letters inside its rectangle at the top of the screen.
    auto* ui = world.FindFirstActive<game::UIController>();
    ASSERT_NE(ui, nullptr);
    const engine::Rect goldArea = ui->levelPanel.goldText->Object().Get<engine::UiRect>()->ScreenRect();
    EXPECT_GT(goldArea.min.y, image.height * 0.8f);
    const int goldPixels = CountIn(
        image, goldArea, [](int r, int g, int b) { return r > 200 && g > 170 && g < 230 && b < 120; });
    EXPECT_GT(goldPixels, 40);
    EXPECT_LT(goldPixels, goldArea.Width() * goldArea.Height() / 2) << "letters, not a filled box";
}

TEST_F(PlayScreen, ThePressedJoystickShowsItsHandleUnderTheFinger) {
    game = std::make_unique<app::OffscreenGame>(Start());
    game->Run(0.5f);
    engine::World& world = game->World();
    auto* stick = world.FindFirstActive<game::Joystick>();
    ASSERT_NE(stick, nullptr);
    const engine::Rect area = stick->background->ScreenRect();
    const float radius = area.Width() * 0.5f;

    const app::RgbaImage resting = game->Capture();
    const Rgb handleWhite{235, 235, 235};
    ExpectNear(MeanAround(resting, area.Center()), handleWhite, 25, "handle at rest in the middle");

    auto& pointer = world.System<engine::PointerInput>();
    pointer.Press(0, area.Center());
    pointer.Move(0, area.Center() + Vec2(-0.7f * radius, 0));
    game->Run(0.1f);
    const app::RgbaImage pressed = game->Capture();
    ExpectNear(MeanAround(pressed, area.Center() + Vec2(-0.7f * radius, 0)), handleWhite, 25,
               "handle under the finger");
    // The middle now shows the stick's dim backdrop over the ground.
    const Rgb middle = MeanAround(pressed, area.Center());
    EXPECT_LT(middle.g, 170);
    EXPECT_LT(middle.g, MeanAround(resting, area.Center()).g - 50);
    EXPECT_LT(stick->Direction().x, -0.5f);
}

}  // namespace
