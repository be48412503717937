/*
 * Checks how a pool controller fills its pools and hands out their elements. MakePool sets up a
 * controller with one template per pool and activates it, which builds the copies; Take then
 * requests elements and turns them into pool indices so that their order can be compared, and
 * Return frees one by deactivating it. A journal and a creation hook record what happens while
 * copies are made. The last tests follow the controller's shared instance when a controller is
 * disabled, duplicated or absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/pooling/PoolController.h"
#include "tests/support/HookJournal.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::PoolController;
using framework::PooledObjectType;
using framework::PoolItem;
using testing::ElementsAre;
using testing_support::Recorder;

class Pools : public testing_support::TestWorld {
protected:
    Pools() { testing_support::RegisterRecorder(world); }

    // A pool controller whose pools hold the given numbers of copies of a "Popup<i>" template each,
    // placed under a "Popups" object. Each template carries a Recorder writing to `journal` and
    // calling `onCopyCreated` from its creation hook.
    PoolController& MakePool(const std::vector<int>& amounts) {
        popups = &Object("Popups");
        auto& object = Object("Pool");
        object.SetActive(false);  // the pools are built on creation, once the editor list is set
        auto& pool = object.Add<PoolController>();
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            PoolItem item;
            item.pooledObject = &world.CreateTemplateObject("Popup" + std::to_string(i));
            // The hook looks at onCopyCreated when a copy is created, so a test may set it after
            // the fixture exists but must do so before MakePool. The check is needed because
            // calling an empty std::function throws.
            item.pooledObject->Add<Recorder>(&journal).onCreate = [this](Recorder& copy) {
                if (onCopyCreated) {
                    onCopyCreated(copy);
                }
            };
            item.pooledAmount = amounts[i];
            item.parent = popups;
            pool.itemsToPool.push_back(item);
        }
        object.SetActive(true);
        return pool;
    }

    // Indices, within its pool, of the elements handed out by `requests` requests (-1 for none).
    std::vector<int> Take(PoolController& pool, PooledObjectType type, int requests) {
        std::vector<int> taken;
        const auto& elements = pool.GetAllPooledObjects(static_cast<int>(type));
        for (int i = 0; i < requests; ++i) {
            engine::SceneObject* element = pool.GetPooledElement(type);
            int index = -1;
            for (std::size_t e = 0; e < elements.size(); ++e) {
                // Without the null check, a slot whose object is gone could match an empty answer
                // and be reported as an index instead of -1.
                if (elements[e] == element && element != nullptr) {
                    index = static_cast<int>(e);
                }
            }
            taken.push_back(index);
        }
        return taken;
    }

    // Deactivating is all it takes to give an element back; no call tells the pool about it.
    static void Return(PoolController& pool, PooledObjectType type, int index) {
        pool.GetAllPooledObjects(static_cast<int>(type))[index]->SetActive(false);
    }

    engine::SceneObject* popups = nullptr;
    testing_support::HookJournal journal;
    std::function<void(Recorder&)> onCopyCreated;
};

TEST_F(Pools, CreationMakesTheCopiesInactiveUnderTheParentOnePoolPerEntry) {
    auto& pool = MakePool({3, 2});
    ASSERT_EQ(pool.PoolCount(), 2);
    EXPECT_EQ(popups->Node().ChildCount(), 5u);
    for (const auto& element : pool.GetAllPooledObjects(0)) {
        EXPECT_EQ(element->Name(), "Popup0");
        EXPECT_FALSE(element->IsActive());
        EXPECT_EQ(element->Node().Parent(), &popups->Node());
    }
    EXPECT_EQ(pool.GetAllPooledObjects(1).size(), 2u);
    EXPECT_EQ(PoolController::Instance(), &pool);
}

TEST_F(Pools, EachCopyIsDeactivatedBeforeTheNextIsMadeAndItsPoolJoinsOnceComplete) {
    // What a copy's creation hook sees of the pool: the pools finished so far, and for its own type
    // no element yet.
    std::vector<std::string> seen;
    onCopyCreated = [&](Recorder& copy) {
        // The hook uses the instance at once, so the controller must have become the instance
        // before it builds its pools.
        PoolController* pool = PoolController::Instance();
        const int ownType = copy.Object().Name() == "Popup0" ? 0 : 1;
        seen.push_back(std::to_string(pool->PoolCount()) + " " +
                       (pool->GetPooledElement(static_cast<PooledObjectType>(ownType)) ? "element" : "none"));
    };
    MakePool({2, 1});
    EXPECT_THAT(journal.Take(), ElementsAre("Popup0:create", "Popup0:enable", "Popup0:disable",
                                            "Popup0:create", "Popup0:enable", "Popup0:disable",
                                            "Popup1:create", "Popup1:enable", "Popup1:disable"));
    // The second Popup0 copy still sees no pool although one copy exists already, because a pool
    // is added when all its copies are made. By the time of Popup1 the first pool counts.
    EXPECT_THAT(seen, ElementsAre("0 none", "0 none", "1 none"));
}

TEST_F(Pools, AFreshPoolHandsOutInRingOrderStartingAfterTheFirstElementThenNone) {
    auto& pool = MakePool({3});
    // The search begins after index 0, so three copies come out as 1, 2, 0; the fourth request
    // finds nothing inactive.
    EXPECT_THAT(Take(pool, PooledObjectType::CarJobPopup, 4), ElementsAre(1, 2, 0, -1));
    for (const auto& element : pool.GetAllPooledObjects(0)) {
        EXPECT_TRUE(element->IsActive());
    }
}

TEST_F(Pools, AReturnedElementIsFoundByTheSearchFromTheOneHandedOutLast) {
    auto& pool = MakePool({4});
    ASSERT_THAT(Take(pool, PooledObjectType::CarJobPopup, 4), ElementsAre(1, 2, 3, 0));
    Return(pool, PooledObjectType::CarJobPopup, 2);
    Return(pool, PooledObjectType::CarJobPopup, 1);
    // The search starts after element 0, the one handed out last, and reaches 1 before 2.
    EXPECT_THAT(Take(pool, PooledObjectType::CarJobPopup, 3), ElementsAre(1, 2, -1));
}

TEST_F(Pools, AnElementDeactivatedByItsHolderIsFreeForTheNextRequester) {
    auto& pool = MakePool({2});
    engine::SceneObject* held = pool.GetPooledElement(PooledObjectType::CarJobPopup);
    pool.GetPooledElement(PooledObjectType::CarJobPopup);
    held->SetActive(false);  // still held, but free
    EXPECT_EQ(pool.GetPooledElement(PooledObjectType::CarJobPopup), held);
}

TEST_F(Pools, APoolOfOneHandsItsElementOutWheneverItIsInactive) {
    auto& pool = MakePool({1});
    // With a single element the step past index 0 wraps round to 0 again.
    EXPECT_THAT(Take(pool, PooledObjectType::CarJobPopup, 2), ElementsAre(0, -1));
    Return(pool, PooledObjectType::CarJobPopup, 0);
    EXPECT_THAT(Take(pool, PooledObjectType::CarJobPopup, 2), ElementsAre(0, -1));
}

TEST_F(Pools, TypesWithoutAPoolYieldNoneWithoutCallingBack) {
    auto& pool = MakePool({1, 1});
    int callbacks = 0;
    // Two pools make 0 and 1 valid, so 2 and 6 are past the end and -1 is below the start.
    for (const int type : {2, 6, -1}) {
        EXPECT_EQ(pool.GetPooledElement(static_cast<PooledObjectType>(type),
                                        [&](engine::SceneObject*) { ++callbacks; }),
                  nullptr)
            << "type " << type;
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(pool.GetAllPooledObjects(2).empty());
}

TEST_F(Pools, TheCallbackReceivesTheResultNoneIncluded) {
    // The first pool exists but has no copies. A request to it does call back, with null, unlike a
    // request for a type that has no pool.
    auto& pool = MakePool({0, 1});
    std::vector<engine::SceneObject*> received;
    const auto record = [&](engine::SceneObject* element) { received.push_back(element); };
    engine::SceneObject* element = pool.GetPooledElement(PooledObjectType::PurchaseAreaPopup, record);
    pool.GetPooledElement(PooledObjectType::CarJobPopup, record);  // an empty pool
    EXPECT_THAT(received, ElementsAre(element, nullptr));
}

TEST_F(Pools, DisablingAllElementsKeepsThePlaceOfTheRing) {
    auto& pool = MakePool({3});
    ASSERT_THAT(Take(pool, PooledObjectType::CarJobPopup, 2), ElementsAre(1, 2));
    pool.DisableAllPooledElements(PooledObjectType::CarJobPopup);
    for (const auto& element : pool.GetAllPooledObjects(0)) {
        EXPECT_FALSE(element->IsActive());
    }
    // Index 2 was handed out last, so the search goes on to 0; a ring that had been reset would
    // give 1.
    EXPECT_THAT(Take(pool, PooledObjectType::CarJobPopup, 1), ElementsAre(0));
}

TEST_F(Pools, ADestroyedElementIsNeverHandedOut) {
    auto& pool = MakePool({2});
    // Index 1 would be the first one out; once it is destroyed the search passes on to 0, and then
    // nothing is left.
    world.Destroy(*pool.GetAllPooledObjects(0)[1]);
    Frames(1);
    EXPECT_THAT(Take(pool, PooledObjectType::CarJobPopup, 2), ElementsAre(0, -1));
}

TEST_F(Pools, DisablingThePoolControllerEndsItsInstanceForTheRun) {
    auto& pool = MakePool({1});
    ASSERT_EQ(PoolController::Instance(), &pool);
    // Disabling clears the instance and enabling does not set it again. The next access yields
    // null rather than a new controller, unlike the first access in a scene without one.
    pool.Object().SetActive(false);
    pool.Object().SetActive(true);
    EXPECT_EQ(PoolController::Instance(), nullptr);
    EXPECT_EQ(world.FindObject("PoolController"), nullptr) << "no replacement is made";
}

TEST_F(Pools, ADuplicatePoolControllerBuildsItsPoolsAndThenGoesAway) {
    auto& first = MakePool({1});
    auto& duplicate = MakePool({2});
    EXPECT_EQ(duplicate.GetAllPooledObjects(0).size(), 2u);
    // This reference reads as null once its object is destroyed, which allows the check after the
    // frame; the plain reference must not be used from then on.
    engine::Ref<engine::SceneObject> duplicateObject(duplicate.Object());
    Frames(1);
    EXPECT_EQ(duplicateObject, nullptr);
    EXPECT_FALSE(first.Object().IsDestroyed());
    EXPECT_EQ(PoolController::Instance(), nullptr) << "the duplicate was disabled on its way out";
}

TEST_F(Pools, WithoutAControllerInTheSceneTheFirstAccessMakesAnEmptyOne) {
    PoolController* made = PoolController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "PoolController");
    // Nothing was listed for this controller, so it has no pools and the request below returns
    // null.
    EXPECT_EQ(made->PoolCount(), 0);
    EXPECT_EQ(made->GetPooledElement(PooledObjectType::CarJobPopup), nullptr);
}

}  // namespace
