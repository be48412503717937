/*
 * Checks how a world object and its pooled screen icon stay tied together through showing, hiding,
 * destruction and an empty pool. The constructor fills a pool with two icons and makes one target;
 * each test then runs frames and inspects linkedLockPopup, which stays null until the first frame
 * has run. Positions go in as display pixels turned into world points and come back as canvas
 * units measured from the centre.
 */
#include "ui/world/LockWorldTarget.h"

#include <gtest/gtest.h>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "framework/pooling/PoolController.h"
#include "tests/ui/world/WorldPopupFixture.h"

namespace game {
namespace {

// A pool of lock icons on the canvas and a locked object 10 units in front of the camera.
class LockWorldTargetTest : public test::WorldPopupFixture {
protected:
    LockWorldTargetTest() {
        app::RegisterAllComponents(registry);
        registry.AddComponentTypesTo(world);
        engine::SceneObject& lockTemplate = world.CreateTemplateObject("Lock");
        lockTemplate.Add<engine::UiRect>();
        lockTemplate.Add<LockPopup>();

        engine::SceneObject& poolObject = Object("Pool");
        // The pool object stays inactive while it is filled in, so its creation hooks run only at
        // the activation below, when the item list is complete.
        poolObject.SetActive(false);
        auto& pool = poolObject.Add<framework::PoolController>();
        // The list is indexed by the enum's value, so it needs one more entry than that value; any
        // entries before it stay default.
        pool.itemsToPool.resize(static_cast<std::size_t>(framework::PooledObjectType::LockPopup) + 1);
        framework::PoolItem& locks =
            pool.itemsToPool[static_cast<std::size_t>(framework::PooledObjectType::LockPopup)];
        locks.pooledObject = &lockTemplate;
        locks.pooledAmount = 2;
        locks.parent = &canvas->Object();
        poolObject.SetActive(true);

        target = &Object("Locked area").Add<LockWorldTarget>();
        target->Node().SetPosition(WorldPointAtPixel({270, 480}));
    }

    // Dereferences the linked popup, so call it only after a frame has given the target its lock.
    engine::Vec2 LockPosition() const {
        return target->linkedLockPopup->Object().Get<engine::UiRect>()->AnchoredPosition();
    }

    engine::types::TypeRegistry registry;
    LockWorldTarget* target = nullptr;
};

TEST_F(LockWorldTargetTest, TheLockArrivesInTheFirstFrameAndFollowsItsObject) {
    EXPECT_EQ(target->linkedLockPopup, nullptr);

    Frames(1);

    ASSERT_NE(target->linkedLockPopup, nullptr);
    EXPECT_TRUE(target->linkedLockPopup->Object().IsActiveInScene());
    EXPECT_NEAR(LockPosition().x, 0, 1e-2f);
    target->Node().SetPosition(WorldPointAtPixel({0, 0}));
    Frames(1);
    // The scale factor is 0.5, so pixel (0, 0) lies (0 - 270) / 0.5 = -540 and (0 - 480) / 0.5 =
    // -960 units from the centre.
    EXPECT_NEAR(LockPosition().x, -540, 1e-2f);
    EXPECT_NEAR(LockPosition().y, -960, 1e-2f);
}

TEST_F(LockWorldTargetTest, DisablingHidesTheSameLockAndEnablingShowsItAgain) {
    Frames(1);
    // Kept as a raw pointer to prove below that the same popup comes back rather than a second one
    // from the pool.
    LockPopup* lock = target->linkedLockPopup.Get();

    target->Object().SetActive(false);
    EXPECT_FALSE(lock->Object().IsActive());
    target->Object().SetActive(true);
    target->Node().SetPosition(WorldPointAtPixel({540, 960}));
    Frames(1);

    EXPECT_EQ(target->linkedLockPopup.Get(), lock);
    EXPECT_TRUE(lock->Object().IsActive());
    EXPECT_NEAR(LockPosition().x, 540, 1e-2f);
}

TEST_F(LockWorldTargetTest, ADestroyedTargetHandsItsLockBackToThePool) {
    Frames(1);
    // Fetched before the destruction, because the target cannot be asked for it afterwards; the
    // lock itself has to outlive its target.
    LockPopup* lock = target->linkedLockPopup.Get();

    world.Destroy(target->Object());
    Frames(1);

    EXPECT_FALSE(lock->Object().IsActive());
}

TEST_F(LockWorldTargetTest, WithThePoolExhaustedTheTargetShowsNoLock) {
    // These two calls take both pooled locks before the target's first frame can claim one.
    framework::PoolController::Instance()->GetPooledElement(framework::PooledObjectType::LockPopup);
    framework::PoolController::Instance()->GetPooledElement(framework::PooledObjectType::LockPopup);

    Frames(2);
    // Disabling and enabling must also cope with a target that has no lock.
    target->Object().SetActive(false);
    target->Object().SetActive(true);

    EXPECT_EQ(target->linkedLockPopup, nullptr);
}

}  // namespace
}  // namespace game
