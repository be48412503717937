/*
 * Plays image bursts on a small canvas and checks where the images start, how they move, when they
 * hide and when the completion event comes. The fixture builds a canvas with an origin box and a
 * target box, and MakeBurst adds a controller whose single pool holds five coins. Tests then start
 * a burst, advance the scene and read the coins' positions and activity. A fixed seed lets them
 * also count random draws, and the completion callback records scene times in a list that the
 * timing tests read.
 */
#include "framework/effects/UI_BurstController.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/callback/Callback.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "framework/effects/UI_BurstEntity.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using framework::UI_BurstController;
using framework::UI_BurstEntity;
using framework::UI_BurstObjectPoolItem;

class UI_BurstControllerTest : public testing_support::UiFixture {
protected:
    static constexpr int IMAGES = 5;

    UI_BurstControllerTest() {
        app::RegisterAllComponents(registry);
        registry.AddComponentTypesTo(world);
        canvas = &MakeCanvas();
        // The coins appear around the middle of the screen and fly to a counter in the top right.
        origin = &MakeBox("Origin", canvas->Node(), {0, 0}, {200, 100});
        auto& corner = MakeRect("Corner", canvas->Node(), {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 200});
        target = &MakeBox("Counter", corner.Node(), {-50, 0}, {80, 40});
        onReached = [this] { reachedAt.push_back(world.Time()); };
    }

    // A burst controller under the canvas with one pool of coins, configured before creation.
    UI_BurstController& MakeBurst(float transitionTime, float transitionTimeOffset) {
        auto& coin = world.CreateTemplateObject("Coin");
        coin.Add<engine::UiRect>().SetSizeDelta({10, 10});
        coin.Add<engine::Image>();
        coin.Add<UI_BurstEntity>();

        auto& object = Object("Burst", &canvas->Node());
        // Held inactive while the item list is filled, because the activation further down is what
        // makes the pools; before that point there is no item to build from.
        object.SetActive(false);
        object.Add<engine::UiRect>();
        auto& burst = object.Add<UI_BurstController>();
        // With the controller's own seeded generator the runs repeat, and the generator's position
        // tells how many draws a burst has made.
        burst.randomData.useSeed = true;
        burst.randomData.seed = 2024;
        UI_BurstObjectPoolItem item;
        item.pooledObject = &coin;
        item.pooledAmount = IMAGES;
        item.target = target;
        item.originBounds = origin;
        item.targetCanvas = canvas;
        item.transitionTime = transitionTime;
        item.transitionTimeOffset = transitionTimeOffset;
        burst.itemsToPool.push_back(item);
        object.SetActive(true);
        Frames(1);  // so that frames have a length when the burst starts
        burst.OnAllImagesReached.Subscribe(engine::Callback<>::Of(onReached));
        return burst;
    }

    // Lists the coins in pool order, so an index means the same coin in two calls; the tests that
    // compare start and later positions rely on this.
    std::vector<engine::SceneObject*> Coins(UI_BurstController& burst) const {
        std::vector<engine::SceneObject*> coins;
        for (const auto& coin : burst.GetAllPooledObjects(0)) {
            coins.push_back(coin.Get());
        }
        return coins;
    }

    static engine::UiRect& Rect(engine::SceneObject* coin) { return *coin->Get<engine::UiRect>(); }

    // Scene time at which each coin was first seen hidden, frame by frame over `seconds`.
    std::vector<float> HideTimes(UI_BurstController& burst, float seconds) {
        const auto coins = Coins(burst);
        // A coin that is never seen hidden keeps -1, which then fails the caller's check for the
        // earliest time.
        std::vector<float> hidden(coins.size(), -1);
        // The limit is an absolute scene time, not a length: a caller that starts at 2 s and wants
        // 1.5 s passes 3.5. A time found can be up to a frame late, because activity is read after
        // the frame.
        while (world.Time() < seconds) {
            Frames(1);
            for (std::size_t i = 0; i < coins.size(); ++i) {
                if (hidden[i] < 0 && !coins[i]->IsActive()) {
                    hidden[i] = world.Time();
                }
            }
        }
        return hidden;
    }

    engine::types::TypeRegistry registry;
    engine::Canvas* canvas = nullptr;
    engine::UiRect* origin = nullptr;
    engine::UiRect* target = nullptr;
    std::function<void()> onReached;
    std::vector<float> reachedAt;
};

TEST_F(UI_BurstControllerTest, PoolsAreMadeHiddenUnderTheController) {
    auto& burst = MakeBurst(1, 0);
    ASSERT_EQ(burst.PoolCount(), 1);
    for (engine::SceneObject* coin : Coins(burst)) {
        EXPECT_FALSE(coin->IsActive());
        EXPECT_EQ(coin->Node().Parent(), &burst.Node());
    }
    EXPECT_EQ(Coins(burst).size(), static_cast<std::size_t>(IMAGES));
}

TEST_F(UI_BurstControllerTest, ImagesStartInsideTheOriginAndTakeThreeDrawsEach) {
    auto& burst = MakeBurst(1, 0.25f);
    burst.Burst(0);
    EXPECT_EQ(burst.randomData.Rng().GetPosition(), 3 * IMAGES);
    for (engine::SceneObject* coin : Coins(burst)) {
        EXPECT_TRUE(coin->IsActive());
        const Vec2 start = Rect(coin).AnchoredPosition();
        // The origin is 200 by 100 around the canvas centre, so starts reach 100 to either side
        // and 50 up and down.
        EXPECT_GE(start.x, -100);
        EXPECT_LE(start.x, 100);
        EXPECT_GE(start.y, -50);
        EXPECT_LE(start.y, 50);
    }
}

TEST_F(UI_BurstControllerTest, ABurstFromAnElementStartsAroundItsCentreAndStillFliesToTheTarget) {
    auto& burst = MakeBurst(1, 0);
    auto& row = MakeBox("Row", canvas->Node(), {150, -200}, {60, 20});
    burst.BurstFrom(0, &row.Object());
    EXPECT_EQ(burst.randomData.Rng().GetPosition(), 3 * IMAGES);
    for (engine::SceneObject* coin : Coins(burst)) {
        const Vec2 start = Rect(coin).AnchoredPosition();
        // The row's centre is (150, -200), but the spread keeps the origin's size, not the row's
        // 60 by 20: x runs from 150 - 100 to 150 + 100, y from -200 - 50 to -200 + 50.
        EXPECT_GE(start.x, 50);
        EXPECT_LE(start.x, 250);
        EXPECT_GE(start.y, -250);
        EXPECT_LE(start.y, -150);
    }
    const Vec2 before = Rect(Coins(burst)[0]).AnchoredPosition();
    Seconds(0.5f);
    // Halfway there: closer to the counter in the top right than where it began.
    EXPECT_GT(Rect(Coins(burst)[0]).AnchoredPosition().x, before.x);
    EXPECT_GT(Rect(Coins(burst)[0]).AnchoredPosition().y, before.y);
}

TEST_F(UI_BurstControllerTest, AnUnseededBurstLeavesTheGamesRandomStreamAlone) {
    auto& burst = MakeBurst(1, 0.25f);
    burst.randomData.useSeed = false;
    // A copy of the world's generator taken before the bursts; if either burst drew from the
    // shared one, the next numbers would differ.
    engine::Random untouched = world.Random();
    burst.Burst(0);
    // Without an element the burst falls back to the origin box, as the bounds below show.
    burst.BurstFrom(0, nullptr);
    EXPECT_EQ(world.Random().NextUInt(), untouched.NextUInt());
    for (engine::SceneObject* coin : Coins(burst)) {
        const Vec2 start = Rect(coin).AnchoredPosition();
        EXPECT_LE(std::abs(start.x), 100);
        EXPECT_LE(std::abs(start.y), 50);
    }
}

TEST_F(UI_BurstControllerTest, ImagesHideWithinTheirRangeAndTheEventFollowsTheLongestDelay) {
    struct Case {
        float offset;
        float earliest;
        float latest;
    };
    for (const Case& c : {Case{0.25f, 0.75f, 1.25f}, Case{0, 1, 1}}) {
        reachedAt.clear();
        auto& burst = MakeBurst(1, c.offset);
        const float start = world.Time();
        burst.Burst(0);
        for (const float hidden : HideTimes(burst, start + 1.5f)) {
            EXPECT_GE(hidden - start, c.earliest) << "offset " << c.offset;
            EXPECT_LT(hidden - start, c.latest + TestWorld::FRAME) << "offset " << c.offset;
        }
        // The event comes once, at the longest possible delay even if no coin drew it: 1 + 0.25 =
        // 1.25 s in the first case, 1 s in the second.
        ASSERT_EQ(reachedAt.size(), 1u) << "offset " << c.offset;
        EXPECT_GE(reachedAt[0] - start, c.latest);
        EXPECT_LT(reachedAt[0] - start, c.latest + TestWorld::FRAME);
    }
}

TEST_F(UI_BurstControllerTest, ImagesFlyToTheTargetCentreDuringTheirDelay) {
    auto& burst = MakeBurst(1, 0);
    const Vec2 destination = target->ScreenRect().Center();
    burst.Burst(0);
    std::vector<Vec2> starts;
    for (engine::SceneObject* coin : Coins(burst)) {
        starts.push_back(Rect(coin).ScreenPosition());
    }
    // The 1 s flight takes 60 frames at constant speed, so 30 frames must put a coin at the
    // midpoint, and 29 more leave a sixtieth of the path.
    Frames(30);
    const auto coins = Coins(burst);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Vec2 halfway = (starts[i] + destination) * 0.5f;
        EXPECT_LT(glm::distance(Rect(coins[i]).ScreenPosition(), halfway), 0.01f) << "coin " << i;
    }
    Frames(29);
    for (engine::SceneObject* coin : coins) {
        EXPECT_LT(glm::distance(Rect(coin).ScreenPosition(), destination), 20) << "close before it hides";
    }
}

TEST_F(UI_BurstControllerTest, ASecondBurstRestartsTheImagesAndTheEarlierHideStillComes) {
    auto& burst = MakeBurst(1, 0);
    const Vec2 destination = target->ScreenRect().Center();
    burst.Burst(0);
    Frames(30);
    burst.Burst(0);
    std::vector<Vec2> restarts;
    for (engine::SceneObject* coin : Coins(burst)) {
        restarts.push_back(Rect(coin).ScreenPosition());
    }
    EXPECT_EQ(burst.randomData.Rng().GetPosition(), 6 * IMAGES);

    Frames(1);
    const auto coins = Coins(burst);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // If the first burst's move still ran as well, the coin would not sit exactly a sixtieth
        // of the way from its restart.
        const Vec2 oneStep = restarts[i] + (destination - restarts[i]) / 60.0f;
        EXPECT_LT(glm::distance(Rect(coins[i]).ScreenPosition(), oneStep), 0.01f)
            << "only the new move drives coin " << i;
    }
    // About 61 frames have now passed since the first burst, whose hide is due at 60, but only 31
    // since the second, whose own hide is due later.
    Seconds(0.5f);
    for (engine::SceneObject* coin : coins) {
        EXPECT_FALSE(coin->IsActive()) << "hidden by the first burst's hide";
    }
    Seconds(0.5f);
    EXPECT_EQ(reachedAt.size(), 2u);
}

TEST_F(UI_BurstControllerTest, ABurstOfAPoolThatDoesNotExistDoesNothing) {
    auto& burst = MakeBurst(1, 0);
    // One pool exists, so index 3 lies past the end and -1 before the start. The 2 s wait is
    // longer than a full burst, so a late event would show.
    burst.previewIndex = 3;
    burst.PreviewBurst();
    burst.Burst(-1);
    Seconds(2);
    EXPECT_TRUE(reachedAt.empty());
    EXPECT_EQ(burst.randomData.Rng().GetPosition(), 0);
}

}  // namespace
