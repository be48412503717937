/*
 * Checks how a type derived from `Singleton` finds, creates, keeps and loses its one instance, and
 * how type names are shortened. Each world test places components in a TestWorld or leaves it
 * empty, calls the static `Instance()`, and judges the result by the returned pointer and often by
 * the world's object count. Destruction takes effect at the end of a frame, so a frame has to run
 * before its outcome is checked. An ended type answers null until a new world is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/TypeName.h"
#include "framework/pooling/PoolController.h"
#include "tests/support/TestWorld.h"

namespace {

// Keeps the base's creation hook, so a placed Manager registers itself, and a second one counts as
// a duplicate.
class Manager : public framework::Singleton<Manager> {};
class OtherManager : public framework::Singleton<OtherManager> {};

// Replaces the creation hook without calling the base, so it is only ever registered by the scene
// search of the first `Instance()`.
class SearchedManager : public framework::Singleton<SearchedManager> {
protected:
    void OnCreate() override {}
};

// Asks for Manager from its own creation hook, before a Manager further down the tree has run its hook.
class EagerUser : public engine::Component {
public:
    // Keeps what `Instance()` returned during the hook, so that the test can compare it after the
    // frame.
    Manager* seen = nullptr;

protected:
    void OnCreate() override { seen = Manager::Instance(); }
};

using Singletons = testing_support::TestWorld;

TEST_F(Singletons, FirstAccessCreatesOneObjectNamedAfterTheTypeAndLaterAccessesReuseIt) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "Manager");
    EXPECT_EQ(world.ObjectCount(), 1u);

    EXPECT_EQ(Manager::Instance(), first);
    Frames(2);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Singletons, AComponentOfTheSceneRegistersItselfOnCreation) {
    auto& placed = Object("Managers").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Singletons, ADuplicateDestroysItsWholeObjectAndEndsTheTypeForTheRun) {
    auto& first = Object("First").Add<Manager>();
    auto& duplicateObject = Object("Duplicate");
    duplicateObject.Add<Manager>();
    // The Ref is taken while the duplicate is still alive and compares equal to null once the
    // object is gone; a plain reference would dangle by then.
    engine::Ref<engine::SceneObject> duplicate(duplicateObject);

    EXPECT_EQ(Manager::Instance(), &first) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(duplicate, nullptr);
    EXPECT_FALSE(first.Object().IsDestroyed());
    EXPECT_EQ(Manager::Instance(), nullptr) << "the duplicate's destruction ends the type";
    EXPECT_EQ(world.ObjectCount(), 1u) << "no replacement is made";
}

TEST_F(Singletons, AfterTheRegisteredObjectIsDestroyedNothingIsSearchedOrCreated) {
    auto& first = Object("First").Add<SearchedManager>();
    // Neither component registers itself, so this one is no duplicate and both stay alive until
    // `Instance()` searches the scene.
    auto& second = Object("Second").Add<SearchedManager>();
    ASSERT_EQ(SearchedManager::Instance(), &first);

    world.Destroy(first.Object());
    Frames(1);
    EXPECT_EQ(SearchedManager::Instance(), nullptr) << "the other one in the scene is not taken";
    EXPECT_FALSE(second.Object().IsDestroyed());
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Singletons, TheSceneSearchSkipsInactiveComponents) {
    auto& inactive = Object("Inactive");
    inactive.SetActive(false);
    inactive.Add<SearchedManager>();
    auto& active = Object("Active").Add<SearchedManager>();
    EXPECT_EQ(SearchedManager::Instance(), &active);
}

TEST_F(Singletons, WithOnlyAnInactiveComponentInTheSceneANewObjectIsMade) {
    auto& inactive = Object("Inactive");
    inactive.SetActive(false);
    inactive.Add<SearchedManager>();
    SearchedManager* made = SearchedManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "SearchedManager");
    // The inactive object and the newly made one add up to 2.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(Singletons, EachTypeHasItsOwnState) {
    Manager* manager = Manager::Instance();
    OtherManager* other = OtherManager::Instance();
    ASSERT_NE(other, nullptr);
    // The two classes are unrelated, so their pointers can only be compared through the common
    // base.
    EXPECT_NE(static_cast<engine::Component*>(manager), static_cast<engine::Component*>(other));

    world.Destroy(manager->Object());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(OtherManager::Instance(), other);
}

TEST_F(Singletons, AFreshWorldStartsEveryTypeEmpty) {
    // Ending the type in the fixture's world first means that only the new world can explain a
    // later non-null result.
    world.Destroy(Manager::Instance()->Object());
    Frames(1);
    ASSERT_EQ(Manager::Instance(), nullptr);

    engine::World fresh;
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->World(), &fresh);
    fresh.Shutdown();
}

// The creation hook of a component that the scene search registered first keeps it registered.
TEST_F(Singletons, AComponentFoundBeforeItsCreationHookRanStaysRegistered) {
    // Template objects stay outside the scene, so no hook runs until `AddToScene`. That leaves
    // time to put the Manager below the EagerUser, whose hook then runs first.
    auto& root = world.CreateTemplateObject("Root");
    auto& user = root.Add<EagerUser>();
    auto& child = world.CreateTemplateObject("Child");
    child.Node().SetParent(&root.Node());
    auto& manager = child.Add<Manager>();

    const engine::Ref<Manager> placed(manager);

    world.AddToScene(root);
    Frames(1);
    EXPECT_EQ(user.seen, &manager);
    EXPECT_NE(placed, nullptr) << "it did not take itself for a duplicate";
    EXPECT_EQ(Manager::Instance(), &manager);
}

TEST(ShortTypeName, DropsNamespacesAndTemplateArguments) {
    EXPECT_EQ(framework::ShortTypeName(typeid(framework::PoolController)), "PoolController");
    EXPECT_EQ(framework::ShortTypeName(typeid(Manager)), "Manager");
    // The argument carries a namespace of its own: cutting after the last "::" alone would leave
    // "PoolController>" instead of "Singleton".
    EXPECT_EQ(framework::ShortTypeName(typeid(framework::Singleton<framework::PoolController>)), "Singleton");
    EXPECT_EQ(framework::ShortTypeName(typeid(int)), "int");
}

}  // namespace
