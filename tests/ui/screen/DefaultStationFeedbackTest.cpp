/*
 * Plays the built-in station through simulated joystick input and checks the visible reactions to
 * a payment, a purchase and an upgrade. The fixture loads the station, finds its two burst
 * controllers and steers the player; a watcher component samples an image pool once per frame and
 * keeps where the first burst began. The tests attach the watcher before the action that triggers
 * the burst, because it only notices a pool going from hidden to shown while it is being ticked.
 * Screen distances are given in canvas units and multiplied by the canvas scale before they are
 * compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/callback/Callback.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/Utilities.h"
#include "framework/effects/CameraShaker.h"
#include "framework/effects/UI_BurstController.h"
#include "framework/effects/UI_ProgressBarController.h"
#include "game/flow/LevelProgressController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/GameStatsController.h"
#include "tests/support/DefaultStation.h"
#include "tests/support/Steering.h"
#include "ui/world/CarJobPopup.h"

namespace {

using engine::Vec3;
using framework::UI_BurstController;
using testing_support::StationArea;

// Watches, frame by frame, what a player sees of one burst controller's pool: each start of a burst
// with where its images began, and where the car's popup stood then.
class BurstWatch : public engine::Component {
public:
    UI_BurstController* burst = nullptr;
    int pool = 0;
    int starts = 0;
    // Screen places of the pool's images in the frame the first burst was noticed; later bursts
    // only raise the count.
    std::vector<Vec3> firstStart;
    Vec3 popupAtFirstStart{0, 0, 0};

protected:
    void OnFrame() override {
        const std::vector<engine::SceneObject*> images = Images();
        // A pool counts as shown while at least one image is active, so images that arrive one by
        // one do not end the burst early.
        const bool shown = std::any_of(images.begin(), images.end(),
                                       [](engine::SceneObject* image) { return image->IsActive(); });
        // Only the change from hidden to shown counts. A burst that begins while images of the
        // previous one are still active is part of the same start.
        if (shown && !shownBefore_) {
            ++starts;
            if (starts == 1) {
                for (engine::SceneObject* image : images) {
                    firstStart.push_back(PlacedPosition(*image));
                }
                // Read before the update further down, so this is the popup's place from an
                // earlier frame and does not depend on the popup still being active now.
                popupAtFirstStart = lastPopup_;
            }
        }
        shownBefore_ = shown;
        // The car's popup goes back to its pool once the last job is paid, in the frame of the burst.
        if (auto* popup = World().FindFirstActive<game::CarJobPopup>()) {
            lastPopup_ = PlacedPosition(popup->Object());
        }
    }

private:
    // Where the element stands on the screen once its rectangle is laid out.
    static Vec3 PlacedPosition(engine::SceneObject& element) {
        // Reading the node without placing the rectangle first could give a position from before
        // the latest layout.
        element.Get<engine::UiRect>()->Place();
        return element.Node().Position();
    }

    std::vector<engine::SceneObject*> Images() const {
        std::vector<engine::SceneObject*> images;
        for (const auto& image : burst->GetAllPooledObjects(pool)) {
            // Empty references in the pool are skipped, so the callers can use the pointers
            // unchecked.
            if (image) {
                images.push_back(image.Get());
            }
        }
        return images;
    }

    bool shownBefore_ = false;
    Vec3 lastPopup_{0, 0, 0};
};

// The built-in station with a fixed seed, played by published joystick input: what its reactions
// show when the tutorial car pays and when the first area is bought.
class DefaultStationFeedbackTest : public testing_support::DefaultStationWorld,
                                   public testing_support::StationPlaces {
protected:
    void SetUp() override {
        // Seeded before the station loads, so that random draws made during loading repeat from
        // run to run too.
        world.Random().Seed(7);
        LoadStation({}, 3);
        player = world.FindFirstActive<game::PlayerStackController>();
        ASSERT_NE(player, nullptr);
        steering = &Object("Joystick").Add<testing_support::Steering>();
        steering->walker = &player->Object();
        // A controller with any other name than RewardBurst lands in feedbackBurst, so this split
        // relies on the screen canvas holding just these two.
        for (UI_BurstController* burst :
             world.FindObject("ScreenCanvas")->GetAllInChildren<UI_BurstController>()) {
            (burst->Object().Name() == "RewardBurst" ? rewardBurst : feedbackBurst) = burst;
        }
        ASSERT_NE(rewardBurst, nullptr);
        ASSERT_NE(feedbackBurst, nullptr);
        rewardBurst->OnAllImagesReached.Subscribe(engine::Callback<>::Of(countReached));
    }

    // The watch sees its pool from the next ticked frame on, so create it before the burst is
    // triggered.
    BurstWatch& Watch(UI_BurstController& burst, int pool) {
        auto& watch = Object("Watch").Add<BurstWatch>();
        watch.burst = &burst;
        watch.pool = pool;
        return watch;
    }

    // Walks there, then stands still for `stay` seconds so the place can do its work. A failed
    // walk leaves this helper at once and skips the stay.
    void WalkTo(const Vec3& destination, float stay) {
        ASSERT_TRUE(testing_support::WalkThere(world, *steering, destination));
        Seconds(stay);
    }

    // The tutorial car's wheels: the old ones off and into the dumpster, the new ones on.
    void ServeTheTutorialCar() {
        Seconds(7.2f);
        for (const Vec3& wheel : WHEELS) {
            WalkTo(wheel, 0.6f);
        }
        WalkTo(DUMPSTER, 1);
        WalkTo(WHEEL_SUPPLY, 1.5f);
        for (const Vec3& wheel : WHEELS) {
            WalkTo(wheel, 0.4f);
        }
        Seconds(1);
        // The tests build on this sum: reaching it shows that the whole job was done and paid.
        ASSERT_EQ(Gold(), 5);
    }

    // A UI element of the screen canvas by its name.
    engine::SceneObject& Element(const std::string& name) const {
        // The search result is used unchecked, so the name must exist under the canvas.
        return framework::Utilities::RecursiveFindChild(world.FindObject("ScreenCanvas")->Node(), name)
            ->Object();
    }
    engine::SceneNode& GoldCounter() const { return Element("GoldPill").Node(); }
    // Relies on the progression's list having the same order as StationArea.
    engine::SceneObject& Area(StationArea area) const {
        auto* progress = world.FindFirstActive<game::LevelProgressController>();
        return *progress->unlockableAreasGO[testing_support::Index(area)];
    }
    float CanvasScale() const {
        return world.FindObject("ScreenCanvas")->Get<engine::Canvas>()->ScaleFactor();
    }
    static int Gold() { return game::GameStatsController::Instance()->statsState.goldCount; }

    game::PlayerStackController* player = nullptr;
    testing_support::Steering* steering = nullptr;
    UI_BurstController* rewardBurst = nullptr;
    UI_BurstController* feedbackBurst = nullptr;
    // How often the reward burst has reported that all its images arrived.
    int reached = 0;
    std::function<void()> countReached = [this] { ++reached; };
};

TEST_F(DefaultStationFeedbackTest,
       TheTutorialCarsRewardSendsOneBurstOfCoinsFromItsPopupToThePulsingGoldCounter) {
    // The watch has to be in place before the car is served, since the payment happens during the
    // last steps of serving.
    BurstWatch& watch = Watch(*rewardBurst, 0);
    ServeTheTutorialCar();

    EXPECT_EQ(watch.starts, 1);
    EXPECT_EQ(reached, 1);
    // Also guards the loop below, which would pass without checking anything if no image had been
    // recorded.
    ASSERT_EQ(watch.firstStart.size(), 6u);
    // The images start over the popup, within the spread of the pool's origin rectangle.
    for (const Vec3& start : watch.firstStart) {
        EXPECT_LT(std::abs(start.x - watch.popupAtFirstStart.x), 80 * CanvasScale());
        EXPECT_LT(std::abs(start.y - watch.popupAtFirstStart.y), 40 * CanvasScale());
    }
}

TEST_F(DefaultStationFeedbackTest, TheGoldCounterPulsesWhenTheCoinsLand) {
    // Taken before the burst, as the reference for both the growth ratio and the final state.
    const Vec3 resting = GoldCounter().LocalScale();
    rewardBurst->BurstFrom(0, &player->Object());
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        largest = std::max(largest, GoldCounter().LocalScale().x / resting.x);
        // The count is raised inside the frame just ticked, so the landing frame itself is already
        // exempt and every earlier frame must show the untouched scale.
        if (reached == 0) {
            EXPECT_FLOAT_EQ(GoldCounter().LocalScale().x, resting.x) << "before the coins land";
        }
    }
    EXPECT_EQ(reached, 1);
    EXPECT_GT(largest, 1.15f);
    // Compared exactly: the pulse has to restore the scale itself, not something close to it, or
    // repeated pulses could make the counter drift.
    EXPECT_EQ(GoldCounter().LocalScale(), resting);
}

TEST_F(DefaultStationFeedbackTest,
       BuyingTheWheelStandShakesTheCameraBrieflyBurstsFromThePadAndFillsTheBarToOneNinth) {
    ServeTheTutorialCar();
    auto* shaker = world.FindFirstActive<framework::CameraShaker>();
    auto* bar = world.FindFirstActive<framework::UI_ProgressBarController>();
    ASSERT_NE(shaker, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 0);
    // The camera's rotation before the purchase; the shake is measured as the angle away from it.
    const engine::Quat resting = shaker->targetCamera->Node().LocalRotation();
    // Attached before the walk, because the purchase may already begin while the player is
    // arriving on the pad.
    BurstWatch& padBurst = Watch(*feedbackBurst, 0);

    ASSERT_TRUE(
        testing_support::WalkThere(world, *steering, Area(StationArea::WheelStand).Node().Position()));
    // Minus one means not seen yet; scene time does not go below zero, so the sign tells the two
    // apart.
    float shakeStarted = -1;
    float shakeEnded = -1;
    float largestTurn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // The state is sampled after each frame, so the measured duration is exact only to about a
        // frame.
        if (shaker->isShaking && shakeStarted < 0) {
            shakeStarted = world.Time();
        }
        if (shaker->isShaking) {
            largestTurn = std::max(
                largestTurn, engine::rotation::Angle(shaker->targetCamera->Node().LocalRotation(), resting));
        }
        // Records the first end after a start. The idle frames before the shake are ruled out by
        // shakeStarted still being negative.
        if (!shaker->isShaking && shakeStarted >= 0 && shakeEnded < 0) {
            shakeEnded = world.Time();
        }
    }
    ASSERT_GE(shakeStarted, 0) << "the purchase shakes the camera";
    ASSERT_GE(shakeEnded, 0);
    EXPECT_LE(shakeEnded - shakeStarted, 0.5f);
    EXPECT_GT(largestTurn, 0.1f);
    EXPECT_LT(largestTurn, 5.0f) << "a small shake";
    EXPECT_LT(engine::rotation::Angle(shaker->targetCamera->Node().LocalRotation(), resting), 0.01f)
        << "at rest again";
    EXPECT_EQ(padBurst.starts, 1);
    // One bought area out of nine gives 1/9, about 0.111.
    EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 1.0f / 9.0f);
}

TEST_F(DefaultStationFeedbackTest, BuyingAnUpgradeBurstsOnItsRow) {
    // Gives the player more than enough gold for the upgrade, without playing for it.
    game::GameStatsController::Instance()->TryChangeGoldCount(500);
    Frames(1);
    engine::SceneObject* row = &Element("StackCapacityButton");
    Element("UpgradePanel").SetActive(true);
    // Upgrades use pool 1 of the controller whose pool 0 bursts on a purchased pad.
    BurstWatch& rowBurst = Watch(*feedbackBurst, 1);
    // Lets the opened panel and the new watch run once while the pool is still hidden; the frame
    // after the click then shows the change.
    Frames(1);
    row->Get<engine::Button>()->OnClick().Invoke();
    Frames(1);
    // One start means that at least one image was active, so the loop below has places to check.
    ASSERT_EQ(rowBurst.starts, 1);
    const Vec3 centre = row->Node().Position();
    for (const Vec3& start : rowBurst.firstStart) {
        // The images must start within 360 canvas units sideways and 90 up or down of the row's
        // centre; at a canvas scale of 2 that is 720 by 180 pixels.
        EXPECT_LT(std::abs(start.x - centre.x), 360 * CanvasScale());
        EXPECT_LT(std::abs(start.y - centre.y), 90 * CanvasScale());
    }
}

}  // namespace
