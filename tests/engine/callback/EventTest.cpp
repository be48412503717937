/*
 * Exercises an event that holds a list of callbacks and calls them in the order they subscribed.
 * The listeners and most lambdas write to one list of strings, so a test can compare who was
 * called, in what order and with which value. Two rules run through the tests: a call walks the
 * list as it stood when the call began, so changes made by a callback count from the next call on,
 * and a callback is skipped once its target has been destroyed. Destruction takes effect at the
 * end of a frame, which is why Frames(1) follows Destroy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/callback/Event.h"
#include "engine/scene/ComponentTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using IntEvent = engine::Event<int>;
using IntCallback = engine::Callback<int>;

// Notes each call as "name:value", or "name-other:value" from the second method, so that the tests
// can tell which method ran. The list has to be set before the first call, as MakeListener does.
struct Listener : engine::Component {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnValue(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "-other:" + std::to_string(value)); }
};

class Events : public testing_support::TestWorld {
protected:
    std::vector<std::string> calls;
    IntEvent event;

    Listener& MakeListener(const std::string& name) {
        auto& listener = Object(name).Add<Listener>();
        listener.calls = &calls;
        listener.name = name;
        return listener;
    }
};

TEST_F(Events, InvokingWithoutSubscribersDoesNothing) {
    event.Invoke(1);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(Events, SubscribingTwiceCallsTwiceAndUnsubscribeRemovesTheLastEqualEntry) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    const auto aValue = IntCallback::Of<&Listener::OnValue>(&a);
    // The same callback goes in before and after b, so the order of the calls shows which of the
    // two entries is removed later.
    event.Subscribe(aValue);
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&b));
    event.Subscribe(aValue);
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a:1", "b:1", "a:1"));

    calls.clear();
    // From a, b, a the last entry goes, leaving a, b. Removing the first one instead would leave
    // b, a and fail below.
    event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(&a));  // equal: same target, same method
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a:2", "b:2"));

    calls.clear();
    // Being bound to the same target does not make callbacks equal: OnOther was never subscribed,
    // so this removes nothing.
    event.Unsubscribe(IntCallback::Of<&Listener::OnOther>(&a));  // same target, other method
    event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(&b));
    // Removing a callback that is not in the list is allowed and leaves the list as it is.
    event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(&b));  // no longer there
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("a:3"));
    event.Unsubscribe(aValue);
    EXPECT_TRUE(event.IsEmpty());
    event.Subscribe(aValue);
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(Events, InvocationWalksTheListAsItWasWhenTheCallBegan) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    auto addsAndRemoves = [&](int value) {
        calls.push_back("lambda:" + std::to_string(value));
        event.Subscribe(IntCallback::Of<&Listener::OnValue>(&b));
        event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(&a));
    };
    event.Subscribe(IntCallback::Of(addsAndRemoves));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    // The first call walks lambda, a, although the lambda adds b and removes a on the way. The
    // list is then lambda, b, which the second call walks; the b added during that call is not
    // called yet.
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("lambda:1", "a:1"));
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("lambda:2", "b:2"));
}

TEST_F(Events, NestedInvocationsEachWalkTheListAsItWasWhenTheyBegan) {
    auto& b = MakeListener("b");
    auto reenters = [&](int value) {
        calls.push_back("lambda:" + std::to_string(value));
        // Only the outer call with 1 goes deeper. The nested call with 2 runs this lambda again,
        // and without the condition it would never end.
        if (value == 1) {
            event.Subscribe(IntCallback::Of<&Listener::OnValue>(&b));
            event.Invoke(2);  // sees b, which the outer call does not
            event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(&b));
        }
    };
    event.Subscribe(IntCallback::Of(reenters));
    // The outer call began with the lambda alone, so b is heard once, from the nested call. It is
    // unsubscribed before the outer call returns, so the call with 3 finds only the lambda.
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("lambda:1", "lambda:2", "b:2"));
    calls.clear();
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("lambda:3"));
}

TEST_F(Events, AnEventClearedOrDestroyedByItsOwnCallbackFinishesTheCall) {
    auto& a = MakeListener("a");
    // Empties the list while it is being walked; the second entry, a, must be called all the same.
    auto clears = [&](int) { event.Clear(); };
    event.Subscribe(IntCallback::Of(clears));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    event.Invoke(1);
    EXPECT_TRUE(event.IsEmpty());

    auto owned = std::make_unique<IntEvent>();
    // Deletes the event from within its own Invoke. What is left of the call must not depend on
    // the event, or the remaining callback to a could not run.
    auto destroys = [&](int) { owned.reset(); };
    owned->Subscribe(IntCallback::Of(destroys));
    owned->Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    owned->Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a:1", "a:2"));
}

TEST_F(Events, ACallbackWhoseTargetWasDestroyedIsSkipped) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&b));
    world.Destroy(a.Object());
    // Without this frame the listener would still exist and be called.
    Frames(1);
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("b:1"));
}

TEST_F(Events, DestroyedTargetsAreSkippedInListsMixingThemWithCallbacksThatHaveNoTarget) {
    auto& a = MakeListener("a");
    auto untracked = [this](int value) { calls.push_back("lambda:" + std::to_string(value)); };
    event.Subscribe(IntCallback::Of(untracked));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    event.Subscribe(IntCallback::Of(untracked));
    // The list is lambda, a, lambda; the two removals leave only a, and the lambda is then added
    // behind it. Callbacks made from the same lambda object are equal, though they have no target
    // to follow. Once a is destroyed, the lambda is the only one left to call.
    event.Unsubscribe(IntCallback::Of(untracked));
    event.Unsubscribe(IntCallback::Of(untracked));
    event.Subscribe(IntCallback::Of(untracked));
    world.Destroy(a.Object());
    Frames(1);
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("lambda:1"));
}

TEST_F(Events, ACallbackMayDestroyTheNextTargetWhichIsThenStillCalledThisFrame) {
    // Destruction waits for the end of the frame, so the rest of the snapshot runs normally.
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    engine::Ref<engine::SceneObject> bObject(b.Object());
    auto destroysB = [&](int) {
        // The lambda stays subscribed and runs again in the second call, when b is gone and the
        // reference is empty.
        if (bObject) {
            world.Destroy(*bObject);
        }
    };
    event.Subscribe(IntCallback::Of(destroysB));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&b));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    // The first call still reaches b, which is only marked for destruction, and then a. After the
    // frame the second call finds a alone.
    event.Invoke(1);
    Frames(1);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("b:1", "a:1", "a:2"));
}

TEST_F(Events, ACallbackMayChangeTheSceneAndTheRestOfTheSnapshotStillRuns) {
    // Only destruction skips a target: deactivated listeners are still called.
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    auto& original = world.CreateTemplateObject("Original");
    original.Add<Listener>();
    world.ComponentTypes().Register<Listener>("EventTestListener");
    engine::SceneObject* copy = nullptr;
    // Turns a off and b on, and adds a fourth entry while the list is being walked. The copy's
    // listener has no list to write to, but its entry comes after the snapshot and is not called
    // here.
    auto changesTheScene = [&](int) {
        a.Object().SetActive(!a.Object().IsActive());
        b.Object().SetActive(true);
        copy = &world.Instantiate(original);
        event.Subscribe(IntCallback::Of<&Listener::OnOther>(copy->Get<Listener>()));
    };
    b.Object().SetActive(false);
    event.Subscribe(IntCallback::Of(changesTheScene));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&a));
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&b));
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a:1", "b:1"));
    EXPECT_FALSE(a.Object().IsActiveInScene());
    EXPECT_TRUE(b.Object().IsActiveInScene());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Get<Listener>()->IsCreated());
    // Three entries from the start and one added by the callback.
    EXPECT_EQ(event.Count(), 4u);
}

// The virtual destructor gives this base a size of its own, which moves the Listener part behind
// it in DerivedListener.
struct Announcer {
    virtual ~Announcer() = default;
};
// The listener is reached through a base first, so a pointer to it and to its component part differ.
struct DerivedListener : Announcer, Listener {};

TEST_F(Events, CallbacksBoundThroughBaseOrDerivedPointersToOneTargetAreEqual) {
    auto& derived = Object("d").Add<DerivedListener>();
    // MakeListener creates plain listeners only, so the fields are set by hand here.
    derived.calls = &calls;
    derived.name = "d";
    Listener* base = &derived;
    event.Subscribe(IntCallback::Of<&Listener::OnValue>(&derived));
    // OnValue is inherited, so both ways of naming it mean the same method, and both pointers lead
    // to the same component. Equality must not depend on the pointer's type or raw address.
    event.Subscribe(IntCallback::Of<&DerivedListener::OnValue>(base));
    EXPECT_EQ(IntCallback::Of<&Listener::OnValue>(base),
              IntCallback::Of<&DerivedListener::OnValue>(&derived));
    // The two entries are equal, so one removal takes out one of them and the other still answers.
    event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(base));
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("d:1"));
    event.Unsubscribe(IntCallback::Of<&Listener::OnValue>(&derived));
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_NE(IntCallback::Of<&Listener::OnValue>(base), IntCallback::Of<&Listener::OnOther>(base));
}

// Does nothing: the test only needs a function without a target.
void FreeHandler(int) {}

TEST_F(Events, FreeFunctionsAndCopiesOfEvents) {
    event.Subscribe(IntCallback::Of<&FreeHandler>());
    EXPECT_EQ(IntCallback::Of<&FreeHandler>(), IntCallback::Of<&FreeHandler>());
    // Copying an event gives an empty one, so whoever copies its owner does not inherit its
    // subscribers.
    const IntEvent copy = event;
    EXPECT_TRUE(copy.IsEmpty()) << "subscriptions belong to the original";
    event.Unsubscribe(IntCallback::Of<&FreeHandler>());
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
