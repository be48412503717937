// Look-ups by type number: a component is found as its own type, a base or an interface placed
// anywhere in it; the place a look-up learns for one sequence of component types serves every
// object of that sequence and no other, as components are added, copied and destroyed; and the
// world's kept lists of active components follow every way a component stops or starts counting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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

// Notes, as it is destroyed, what its object's look-up finds.
class Witness : public engine::Component {
public:
    explicit Witness(std::vector<Witness*>* found) : found_(found) {}

protected:
    void OnDestroyed() override { found_->push_back(Object().Get<Witness>()); }

private:
    std::vector<Witness*>* found_;
};

// The first component that is a T, by a walk with dynamic_cast: what look-ups must agree with.
template <class T>
T* FirstByWalk(const engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
void ExpectAsTheWalk(const engine::SceneObject& object) {
    EXPECT_EQ(object.Get<T>(), FirstByWalk<T>(object)) << typeid(T).name() << " on " << object.Name();
}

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

// Objects of one sequence of types share what their look-ups learnt, and each finds its own
// components; a component added moves its object to another sequence, whose answer may differ.
TEST_F(ComponentLookup, EachObjectFindsItsOwnFirstTAsComponentsAreAdded) {
    using Adds = std::vector<std::function<void(engine::SceneObject&)>>;
    const auto plain = [](engine::SceneObject& object) { object.Add<Plain>(); };
    const auto derived = [](engine::SceneObject& object) { object.Add<Derived>(); };
    const std::vector<Adds> sequences{
        {plain, derived, derived}, {derived, plain}, {plain}, {}, {derived, derived, plain, derived}};
    for (const Adds& sequence : sequences) {
        // The later of two alike objects reads what the earlier one learnt; one step further, each
        // component added is asked for again.
        auto& earlier = Object("Earlier");
        auto& later = Object("Later");
        for (const auto& add : sequence) {
            for (engine::SceneObject* object : {&earlier, &later}) {
                add(*object);
                ExpectAsTheWalk<Base>(*object);
                ExpectAsTheWalk<Greeter>(*object);
                ExpectAsTheWalk<Padding>(*object);
                ExpectAsTheWalk<Plain>(*object);
                ExpectAsTheWalk<engine::Component>(*object);
            }
        }
        ExpectAsTheWalk<Derived>(later);
        ExpectAsTheWalk<Derived>(earlier);
    }
}

// While an object's components are destroyed one by one, its look-ups skip those already gone; what
// such a walk finds is not taken for the other objects of the same types.
TEST_F(ComponentLookup, ADyingObjectSkipsItsDestroyedComponentsAndTeachesNoOther) {
    std::vector<Witness*> found;
    auto& dying = Object("Dying");
    dying.Add<Witness>(&found);
    auto& second = dying.Add<Witness>(&found);
    auto& survivor = Object("Survivor");
    auto& survivorsFirst = survivor.Add<Witness>(&found);
    survivor.Add<Witness>(&found);

    world.Destroy(dying);
    Frames(1);
    EXPECT_THAT(found, ElementsAre(&second, nullptr));
    EXPECT_EQ(survivor.Get<Witness>(), &survivorsFirst);
    // Gone before the list its witnesses write to.
    world.Destroy(survivor);
    Frames(1);
    EXPECT_EQ(found.size(), 4u);
}

TEST_F(ComponentLookup, CopiesOfATemplateAreFoundAsTheirType) {
    auto& original = world.CreateTemplateObject("Template");
    original.Add<Plain>();
    EXPECT_EQ(world.FindFirstActive<Plain>(), nullptr);
    original.Add<Derived>(4);
    original.Add<Derived>(5);
    EXPECT_EQ(original.Get<Base>(), original.Components()[1].get());
    engine::SceneObject& copy = world.Instantiate(original);
    EXPECT_EQ(copy.Get<Plain>(), copy.Components()[0].get());
    EXPECT_EQ(world.FindFirstActive<Plain>(), copy.Get<Plain>());
    EXPECT_EQ(copy.Get<Base>(), copy.Components()[1].get()) << "its own, at the place the original's was";
    std::vector<Greeter*> greeters;
    copy.GetAll(greeters);
    EXPECT_THAT(greeters, ElementsAre(dynamic_cast<Greeter*>(copy.Components()[1].get()),
                                      dynamic_cast<Greeter*>(copy.Components()[2].get())));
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
