// Look-ups by type number: a component is found as its own type, a base or an interface placed
// anywhere in it, and the world's kept lists of active components follow every way a component
// stops or starts counting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ComponentTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual int Greeting() const = 0;
};

class Padding {
public:
    virtual ~Padding() = default;
    double filler[3] = {1, 2, 3};
};

class Base : public engine::Component {};

// The interface sits after another base, away from the Component part.
class Derived : public Base, public Padding, public Greeter {
public:
    explicit Derived(int greeting = 0) : greeting_(greeting) {}
    int Greeting() const override { return greeting_; }

private:
    int greeting_;
};

class Plain : public engine::Component {};

class ComponentLookup : public testing_support::TestWorld {
protected:
    void SetUp() override {
        // Templates are copied through their registered types.
        world.ComponentTypes().Register<Plain>("ComponentLookupPlain");
        world.ComponentTypes().Register<Derived>("ComponentLookupDerived");
    }
};

TEST_F(ComponentLookup, FindsTheFirstComponentThatIsAT) {
    auto& object = Object();
    auto& plain = object.Add<Plain>();
    auto& first = object.Add<Derived>(7);
    auto& second = object.Add<Derived>(9);
    EXPECT_EQ(object.Get<Plain>(), &plain);
    EXPECT_EQ(object.Get<Base>(), &first);
    EXPECT_EQ(object.Get<engine::Component>(), &plain);
    ASSERT_NE(object.Get<Greeter>(), nullptr);
    EXPECT_EQ(object.Get<Greeter>()->Greeting(), 7);
    EXPECT_EQ(object.Get<Greeter>(), static_cast<Greeter*>(&first));
    EXPECT_EQ(object.Get<Padding>(), static_cast<Padding*>(&first));
    std::vector<Greeter*> greeters;
    object.GetAll(greeters);
    EXPECT_THAT(greeters, ElementsAre(static_cast<Greeter*>(&first), static_cast<Greeter*>(&second)));
    // Another object of the same types is reached the same way.
    auto& other = Object().Add<Derived>(3);
    EXPECT_EQ(other.Object().Get<Greeter>()->Greeting(), 3);
    EXPECT_EQ(Object().Get<Greeter>(), nullptr);
}

TEST_F(ComponentLookup, CopiesOfATemplateAreFoundAsTheirType) {
    auto& original = world.CreateTemplateObject("Template");
    original.Add<Plain>();
    EXPECT_EQ(world.FindFirstActive<Plain>(), nullptr);
    engine::SceneObject& copy = world.Instantiate(original);
    EXPECT_NE(copy.Get<Plain>(), nullptr);
    EXPECT_EQ(world.FindFirstActive<Plain>(), copy.Get<Plain>());
}

TEST_F(ComponentLookup, ActiveComponentsFollowEnablingActivationAndDestruction) {
    auto& parent = Object("Parent");
    auto& early = Object("Early", &parent.Node()).Add<Derived>(1);
    const std::vector<Base*>& active = world.ActiveComponents<Base>();
    EXPECT_THAT(active, ElementsAre(&early));

    auto& late = Object("Late").Add<Derived>(2);
    Object("Plain").Add<Plain>();
    EXPECT_THAT(active, ElementsAre(&early, &late));

    early.SetEnabled(false);
    EXPECT_THAT(active, ElementsAre(&late));
    early.SetEnabled(true);
    EXPECT_THAT(active, ElementsAre(&late, &early)) << "enabled again, it goes last";

    parent.SetActive(false);
    EXPECT_THAT(active, ElementsAre(&late));
    parent.SetActive(true);
    EXPECT_THAT(active, ElementsAre(&late, &early));

    // A template counts only once a copy of it joins the scene.
    auto& original = world.CreateTemplateObject("Template");
    original.Add<Derived>(3);
    EXPECT_EQ(active.size(), 2u);
    engine::SceneObject& copy = world.Instantiate(original);
    EXPECT_THAT(active, ElementsAre(&late, &early, copy.Get<Base>()));

    world.Destroy(parent);
    world.Destroy(copy);
    EXPECT_EQ(active.size(), 3u) << "until the end of the frame";
    Frames(1);
    EXPECT_THAT(active, ElementsAre(&late));
    EXPECT_THAT(world.ActiveComponents<Greeter>(), ElementsAre(static_cast<Greeter*>(&late)));
    world.Destroy(late.Object());
    Frames(1);
    EXPECT_THAT(active, IsEmpty());
}

}  // namespace
