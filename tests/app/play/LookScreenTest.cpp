#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/play/OffscreenGame.h"
#include "app/play/TextCache.h"
#include "app/play/TextPlacement.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/services/IPointingArrow.h"
#include "tests/app/play/PlayFixture.h"
#include "tests/app/play/ScreenPixels.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/UIController.h"
#include "ui/screen/UpgradeButton.h"
#include "ui/world/CarJobImageController.h"
#include "ui/world/CarJobPopup.h"
#include "ui/world/LockPopup.h"
#include "ui/world/PurchaseAreaPopup.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using play_test::CountIn;
using play_test::MeanAround;
using play_test::Rgb;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.Max().x <= outer.Max().x + slack && inner.Max().y <= outer.Max().y + slack;
}

Rect ScreenRectOf(const engine::Component& component) {
    return component.Object().Get<engine::UiRect>()->ScreenRect();
}

bool Near(const Rgb& seen, int r, int g, int b, int tolerance) {
    return std::abs(seen.r - r) <= tolerance && std::abs(seen.g - g) <= tolerance &&
           std::abs(seen.b - b) <= tolerance;
}

const engine::SceneObject& Child(const engine::SceneNode& node, const std::string& name) {
    for (const engine::SceneNode* child : node.Children()) {
        if (child->Object().Name() == name) {
            return child->Object();
        }
    }
    ADD_FAILURE() << "no child " << name;
    return node.Object();
}

// The shown job popup over a parked car, if any.
const game::CarJobPopup* ShownJobPopup(engine::World& world) {
    const engine::SceneObject* popups = world.FindObject("WorldPopups");
    for (const engine::SceneNode* child : popups->Node().Children()) {
        const auto* popup = child->Object().Get<game::CarJobPopup>();
        if (popup != nullptr && child->Object().IsActiveInScene() && child->LocalScale().x > 0) {
            return popup;
        }
    }
    return nullptr;
}

class LookScreen : public play_test::PlayFixture {
protected:
    void TearDown() override {
        if (game != nullptr) {
            game->World().Shutdown();
        }
        PlayFixture::TearDown();
    }

    void StartGame(int width = 540, int height = 960) {
        game = std::make_unique<app::OffscreenGame>(Start(width, height));
    }
    Vec2 OnScreen(const Vec3& point) {
        const Vec3 screen = engine::Camera::Main(game->World())->WorldToScreenPoint(point);
        EXPECT_GT(screen.z, 0);
        return {screen.x, screen.y};
    }

    std::unique_ptr<app::OffscreenGame> game;
};

// The screenshot's own moment: the first car waits in its slot, its popup shows the job's picture (an
// old tyre, with the red cross of a part to take off) under the gold counter, not over it, and the
// arrow points at a wheel with its head on the car's side.
TEST_F(LookScreen, TheFirstCarWaitingShowsItsJobPictureTheGoldClearlyAndTheArrowPointingAtIt) {
    StartGame();
    ASSERT_TRUE(game->RunUntilFirstCarWaits(30));
    engine::World& world = game->World();
    engine::SceneObject* wheel = world.FindObject("RemoveWheelFrontLeft");
    ASSERT_NE(wheel, nullptr);
    game::IPointingArrow::PointAt(wheel->Node());
    const app::RgbaImage image = game->Capture();

    const game::CarJobPopup* popup = ShownJobPopup(world);
    ASSERT_NE(popup, nullptr);
    const Rect picture = ScreenRectOf(*popup->jobImageController);
    const float area = picture.Width() * picture.Height();
    const int tyre = CountIn(image, picture, [](int r, int g, int b) { return r < 70 && g < 70 && b < 70; });
    const int cross =
        CountIn(image, picture, [](int r, int g, int b) { return r > 190 && g < 90 && b < 100; });
    EXPECT_GT(tyre, area * 0.08f) << "the tyre glyph";
    EXPECT_LT(tyre, area * 0.7f) << "a glyph, not a filled square";
    EXPECT_GT(cross, area * 0.03f) << "the removal badge";

    auto* ui = world.FindFirstActive<game::UIController>();
    const Rect pill = ScreenRectOf(*ui->levelPanel.goldText->Node().Parent()->Object().Get<engine::Image>());
    EXPECT_FALSE(Overlap(ScreenRectOf(*popup), pill)) << "the job popup keeps clear of the gold counter";
    // Contrast of the gold letters against the pill right behind them, as WCAG reckons it: the
    // brightest pixels of the text against the pill's own colour beside the letters.
    const Rect text = app::TextScreenBounds(*std::make_unique<app::TextCache>(app::DefaultFontFile()),
                                            *ui->levelPanel.goldText,
                                            *ui->levelPanel.goldText->Object().Get<engine::UiRect>());
    Rgb letters{0, 0, 0};
    float brightest = -1;
    for (int y = static_cast<int>(text.min.y); y < static_cast<int>(text.Max().y); ++y) {
        for (int x = static_cast<int>(text.min.x); x < static_cast<int>(text.Max().x); ++x) {
            const Rgb seen = play_test::PixelAt(image, x, y);
            if (play_test::Luminance(seen) > brightest) {
                brightest = play_test::Luminance(seen);
                letters = seen;
            }
        }
    }
    const Rgb behind = MeanAround(image, {text.Max().x + 12, pill.Center().y}, 2);
    EXPECT_GE(play_test::ContrastRatio(letters, behind), 4.5f);

    // The arrow: its tip lies nearer the wheel than its tail, and both ends are drawn in its orange.
    const auto* arrow =
        world.FindObject("GuideArrow")->Node().Children().front()->Object().Get<engine::MeshShape>();
    ASSERT_NE(arrow, nullptr);
    const engine::SceneNode& node = arrow->Node();
    const Vec3 centre = node.Position() + node.Rotation() * arrow->center;
    const Vec3 forward = node.Forward();
    const float reach = arrow->size.z * 0.5f;
    const Vec3 head = centre + forward * reach * 0.6f;
    const Vec3 tail = centre - forward * reach * 0.7f;
    const Vec3 target = wheel->Node().Position();
    const auto flat = [](Vec3 v) { return glm::length(Vec2(v.x, v.z)); };
    EXPECT_LT(flat(head - target), flat(tail - target));
    for (const Vec3& end : {head, tail}) {
        const Rgb seen = MeanAround(image, OnScreen(end), 1);
        EXPECT_GT(seen.r, 180);
        EXPECT_LT(seen.b, 80);
        EXPECT_GT(seen.r - seen.g, 50) << "the arrow's orange";
    }
    EXPECT_LT(glm::length(OnScreen(head) - OnScreen(target)), glm::length(OnScreen(tail) - OnScreen(target)));
}

// A revealed purchase pad that is not bought yet: the icon of what it buys printed on it in gold, a
// dashed gold border, and a popup that reads paid / price beside a coin.
// A number too wide for its box is drawn smaller inside it: a fuel job's "100" stays in its popup
// instead of running into the popup of the next slot.
TEST_F(LookScreen, ANumberTooWideForItsBoxIsDrawnSmallerInsideIt) {
    StartGame();
    ASSERT_TRUE(game->RunUntilFirstCarWaits(30));
    const game::CarJobPopup* popup = ShownJobPopup(game->World());
    ASSERT_NE(popup, nullptr);
    engine::Text& target = *popup->targetProgressText;
    target.SetContent("1000");
    const app::RgbaImage image = game->Capture();

    const Rect box = ScreenRectOf(target);
    app::TextCache fonts(app::DefaultFontFile());
    const engine::UiRect& rect = *target.Object().Get<engine::UiRect>();
    EXPECT_GT(fonts.Measure("1000", app::TextPixelSize(target, rect)).x, box.Width()) << "the case is one";
    EXPECT_TRUE(Inside(app::TextScreenBounds(fonts, target, rect), box));
    const auto letter = [](int r, int g, int b) { return r < 90 && g < 100 && b > r + 12 && b < 130; };
    EXPECT_GT(CountIn(image, box, letter), box.Width() * box.Height() * 0.02f) << "the number is drawn";
    const Rect beside{{box.Max().x + 1, box.min.y}, {box.Width(), box.Height()}};
    EXPECT_EQ(CountIn(image, beside, letter), 0) << "nothing of it beyond its box";
}

TEST_F(LookScreen, APurchasePadShowsWhatItBuysADashedOutlineAndPaidOverPrice) {
    StartGame();
    game->Run(0.5);
    engine::World& world = game->World();
    engine::SceneObject* pad = world.FindObject("WheelStandArea");
    ASSERT_NE(pad, nullptr);
    pad->SetActive(true);
    game->Run(0.5);
    const app::RgbaImage image = game->Capture();
    const auto gold = [](int r, int g, int b) { return r > 200 && g > 170 && b < 120; };

    const Vec3 middle = pad->Node().Position();
    const Vec2 low = OnScreen(middle + Vec3(-0.6f, 0, -0.6f));
    const Vec2 high = OnScreen(middle + Vec3(0.6f, 0, 0.6f));
    const Rect print{glm::min(low, high), glm::abs(high - low)};
    const int icon = CountIn(image, print, gold);
    EXPECT_GT(icon, print.Width() * print.Height() * 0.05f) << "the printed tyre";
    EXPECT_LT(icon, print.Width() * print.Height() * 0.8f);

    // Along the near edge, in the middle of the border's width: gold dashes with gaps between them.
    int dashes = 0;
    int gaps = 0;
    for (float x = -1.0f; x <= 1.0f; x += 0.05f) {
        const Rgb seen = MeanAround(image, OnScreen(middle + Vec3(x, 0, -1.14f)), 0);
        (gold(static_cast<int>(seen.r), static_cast<int>(seen.g), static_cast<int>(seen.b)) ? dashes
                                                                                            : gaps)++;
    }
    EXPECT_GT(dashes, 10);
    EXPECT_GT(gaps, 10);

    const engine::SceneObject* popup = nullptr;
    for (const engine::SceneNode* child : world.FindObject("WorldPopups")->Node().Children()) {
        if (child->Object().IsActiveInScene() && child->Object().Get<game::PurchaseAreaPopup>() != nullptr &&
            child->LocalScale().x > 0) {
            popup = &child->Object();
        }
    }
    ASSERT_NE(popup, nullptr);
    const auto textOf = [&](const char* name) {
        return Child(popup->Node(), name).Get<engine::Text>()->Content();
    };
    EXPECT_EQ(textOf("Current") + " " + textOf("Slash") + " " + textOf("Target"), "0 / 5");
    const Rect coin = ScreenRectOf(*Child(popup->Node(), "Coin").Get<engine::Image>());
    EXPECT_GT(CountIn(image, coin, [](int r, int g, int b) { return r > 220 && g > 170 && b < 100; }),
              coin.Width() * coin.Height() * 0.3f);
}

// The fence that closes the parts room carries a lock: a gold padlock on a dark disc over it while it
// stands, gone once it is taken down.
TEST_F(LookScreen, TheFenceOfThePartsRoomShowsALockWhileItStands) {
    StartGame();
    game->Run(0.5);
    engine::World& world = game->World();
    engine::SceneObject* fence = world.FindObject("Fence");
    ASSERT_NE(fence, nullptr);
    // Seen from over the parts room's gate.
    engine::SceneObject* player = world.FindObject("Player");
    player->Node().SetPosition(fence->Node().Position() + Vec3(0, 0, -5));
    game->Run(0.5);
    const auto shownLock = [&]() -> const engine::SceneObject* {
        for (const engine::SceneNode* child : world.FindObject("WorldPopups")->Node().Children()) {
            if (child->Object().IsActiveInScene() && child->Object().Get<game::LockPopup>() != nullptr) {
                return &child->Object();
            }
        }
        return nullptr;
    };
    const engine::SceneObject* lock = shownLock();
    ASSERT_NE(lock, nullptr);
    const app::RgbaImage image = game->Capture();
    const Rect icon = ScreenRectOf(*lock->Get<engine::Image>());
    EXPECT_TRUE(icon.Contains(OnScreen(Child(fence->Node(), "Lock").Node().Position()) +
                              Vec2(0, icon.Height() * 0.5f)))
        << "over the fence";
    const float area = icon.Width() * icon.Height();
    EXPECT_GT(CountIn(image, icon, [](int r, int g, int b) { return r > 200 && g > 170 && b < 120; }),
              area * 0.08f)
        << "the gold padlock";
    EXPECT_GT(CountIn(image, icon, [](int r, int g, int b) { return r < 70 && g < 80 && b < 90; }),
              area * 0.2f)
        << "on its dark disc";

    fence->SetActive(false);
    game->Run(0.1);
    EXPECT_EQ(shownLock(), nullptr);
}

// The open upgrade panel, laid out at the two screen sizes it is made for: in every row the texts'
// letters stay inside their own rectangles and the row, and touch neither the stat's icon nor the
// price tab; the price and its coin share the tab without touching; the close X stands apart.
TEST_F(LookScreen, TheUpgradePanelRowsKeepTheirTextsOffTheIconsAtBothScreenSizes) {
    app::TextCache fonts(app::DefaultFontFile());
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        StartGame(width, height);
        game->Run(0.2);
        auto* ui = game->World().FindFirstActive<game::UIController>();
        ui->ToggleUpgradePanel(true);
        game->Run(0.1);
        const Rect close = ScreenRectOf(*ui->upgradePanel.closeButton);
        for (const game::UpgradeButton* row : {ui->upgradePanel.upgradeStackCapacityButton.Get(),
                                               ui->upgradePanel.upgradeHelperSpeedButton.Get(),
                                               ui->upgradePanel.upgradeHelperStackCapacityButton.Get()}) {
            const auto& parts = row->visualElements;
            const Rect rowRect = ScreenRectOf(*row);
            const Rect icon = ScreenRectOf(*parts.iconImage);
            const Rect tab = ScreenRectOf(*parts.moneyTabImage);
            const Rect coin = ScreenRectOf(*parts.moneyTabIconImage);
            const engine::Text* title = Child(row->Node(), "Title").Get<engine::Text>();
            std::vector<std::pair<const engine::Text*, Rect>> texts;
            const std::vector<const engine::Text*> rowTexts{title, parts.upgradeLevelText.Get(),
                                                            parts.upgradePriceText.Get()};
            for (const engine::Text* text : rowTexts) {
                texts.emplace_back(
                    text, app::TextScreenBounds(fonts, *text, *text->Object().Get<engine::UiRect>()));
            }
            for (const auto& [text, letters] : texts) {
                SCOPED_TRACE(text->Content());
                EXPECT_GT(letters.Width(), 0);
                EXPECT_TRUE(Inside(letters, ScreenRectOf(*text)));
                EXPECT_TRUE(Inside(letters, rowRect));
                EXPECT_FALSE(Overlap(letters, icon));
                EXPECT_FALSE(Overlap(letters, coin));
            }
            EXPECT_FALSE(Overlap(texts[0].second, texts[1].second)) << "title and level";
            EXPECT_FALSE(Overlap(texts[0].second, tab));
            EXPECT_FALSE(Overlap(texts[1].second, tab));
            EXPECT_TRUE(Inside(texts[2].second, tab)) << "the price on its tab";
            EXPECT_TRUE(Inside(coin, tab));
            EXPECT_FALSE(Overlap(icon, tab));
            EXPECT_FALSE(Overlap(rowRect, close));
        }
        game->World().Shutdown();
        game.reset();
    }
}

// The stick at rest is a light ring over the ground with the ground showing inside it, and the same
// share of the screen on a small and a large drawable.
TEST_F(LookScreen, TheJoystickIsATranslucentRingOverTheGround) {
    std::vector<float> shares;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        StartGame(width, height);
        game->Run(0.5);
        const auto* stick = game->World().FindFirstActive<game::Joystick>();
        const Rect area = stick->background->ScreenRect();
        shares.push_back(area.Width() / static_cast<float>(width));
        const app::RgbaImage image = game->Capture();
        const float radius = area.Width() * 0.5f;
        const Rgb ring = MeanAround(image, area.Center() + Vec2(radius * 0.965f, 0), 0);
        const Rgb inside = MeanAround(image, area.Center() + Vec2(radius * 0.7f, 0), 1);
        const Rgb outside = MeanAround(image, area.Center() + Vec2(radius * 1.3f, 0), 1);
        EXPECT_TRUE(Near(inside, static_cast<int>(outside.r), static_cast<int>(outside.g),
                         static_cast<int>(outside.b), 12))
            << "the ground shows inside the ring";
        EXPECT_GT(ring.r, outside.r + 40) << "the ring is lighter than the ground";
        EXPECT_LT(ring.r, 250) << "and the ground shows through it";
        EXPECT_GT(ring.g, outside.g + 15);
        game->World().Shutdown();
        game.reset();
    }
    EXPECT_NEAR(shares[0], shares[1], 0.005f);
    EXPECT_LT(shares[0], 0.35f) << "smaller than a third of the width";
}

// A wall between the camera and the player: the player still shows through it, lighter than itself.
TEST_F(LookScreen, ThePlayerShowsThroughWhatStandsBetweenItAndTheCamera) {
    StartGame();
    game->Run(0.5);
    engine::World& world = game->World();
    const Vec3 player = world.FindObject("Player")->Node().Position();
    const Vec3 eye = engine::Camera::Main(world)->Node().Position();
    engine::SceneObject& wall = world.CreateObject("Wall");
    wall.Node().SetPosition(player + glm::normalize(eye - player) * 3.0f);
    auto& shape = wall.Add<engine::MeshShape>();
    shape.size = {4, 4, 0.3f};
    shape.color = {0.45f, 0.35f, 0.3f, 1};
    const app::RgbaImage image = game->Capture();
    const Rgb body = MeanAround(image, OnScreen(player + Vec3(0, 0.9f, 0)), 1);
    const Rgb beside = MeanAround(image, OnScreen(player + Vec3(0, 0.9f, 0)) + Vec2(60, 0), 1);
    EXPECT_LT(beside.b, beside.r) << "the wall is drawn there";
    EXPECT_GT(body.b, body.r + 30) << "the player's blue shows through the wall";
}

}  // namespace
