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
#include "ui/screen/Joystick.h"
#include "ui/screen/UIController.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Rgb {
    float r, g, b;
};

// The mean colour of the pixels within `radius` of a screen point (pixels from the bottom left).
Rgb MeanAround(const app::RgbaImage& image, Vec2 point, int radius = 3) {
    Rgb sum{0, 0, 0};
    int count = 0;
    const int cx = static_cast<int>(std::lround(point.x));
    const int cy = image.height - 1 - static_cast<int>(std::lround(point.y));
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                continue;
            }
            const std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            sum = {sum.r + pixel[0], sum.g + pixel[1], sum.b + pixel[2]};
            ++count;
        }
    }
    EXPECT_GT(count, 0) << "the point lies off the picture";
    return count == 0 ? sum : Rgb{sum.r / count, sum.g / count, sum.b / count};
}

// A flat-shaded surface of a colour: the colour times one light factor, within a few levels.
void ExpectShadedLike(const Rgb& seen, const Rgb& colour, const char* what) {
    const float factor = seen.g / colour.g;
    EXPECT_GT(factor, 0.6f) << what;
    EXPECT_LT(factor, 1.05f) << what;
    EXPECT_NEAR(seen.r, colour.r * factor, 8) << what;
    EXPECT_NEAR(seen.b, colour.b * factor, 8) << what;
}

void ExpectNear(const Rgb& seen, const Rgb& expected, float tolerance, const char* what) {
    EXPECT_NEAR(seen.r, expected.r, tolerance) << what;
    EXPECT_NEAR(seen.g, expected.g, tolerance) << what;
    EXPECT_NEAR(seen.b, expected.b, tolerance) << what;
}

// The number of pixels of a rectangle (screen pixels from the bottom left) that match a test.
template <class Test>
int CountIn(const app::RgbaImage& image, const engine::Rect& area, Test test) {
    int count = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
            const int row = image.height - 1 - y;
            if (x >= 0 && row >= 0 && x < image.width && row < image.height) {
                const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(row) * image.width + x) * 4];
                count += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
    }
    return count;
}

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
