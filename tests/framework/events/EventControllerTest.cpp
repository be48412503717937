/*
 * Exercises a static event bus: who is called, in which order, with what payload, and what happens
 * when subscriptions change in the middle of a delivery or a party is destroyed. Listener
 * components subscribe handlers and append their object's name and the payload to one shared list,
 * so the list shows the exact call order across listeners and nested events. Most tests go through
 * Trigger, which empties the list first and returns the calls of that one delivery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/events/EventController.h"
#include "framework/events/StackItemCountChangedData.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::EventController;
using framework::GameEventHandler;
using framework::ObservedEventType;
using testing::ElementsAre;
using testing::IsEmpty;

// Test component with two handler methods, so that subscriptions can differ by target or by method
// alone.
class Listener : public engine::Component {
public:
    // Points at the fixture's list; MakeListener sets it before any handler can run.
    std::vector<std::string>* calls = nullptr;
    // Optional action carried out inside the delivery, used to change subscriptions or trigger
    // further events from there.
    std::function<void()> during;

    // Builds a new handler on each call. Removal still works because handlers are matched by
    // target and method.
    GameEventHandler Handler() { return GameEventHandler::Of<&Listener::OnEvent>(this); }
    GameEventHandler OtherHandler() { return GameEventHandler::Of<&Listener::OnOtherEvent>(this); }

    void OnEvent(const std::any& param) {
        std::string entry = Object().Name();
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // empty or unknown payload logs the bare name. Counts 3 and 5 log as "c:3/5".
        if (const auto* count = std::any_cast<framework::StackItemCountChangedData>(&param)) {
            entry.append(":").append(std::to_string(count->currentStackItemCount));
            entry.append("/").append(std::to_string(count->maxStackItemCount));
        } else if (const auto* flag = std::any_cast<bool>(&param)) {
            entry += *flag ? ":true" : ":false";
        }
        calls->push_back(entry);
        // Runs after the own entry is logged, so entries of a nested event follow it in the list.
        if (during) {
            during();
        }
    }
    void OnOtherEvent(const std::any&) { calls->push_back(Object().Name() + "-other"); }
};

class EventBus : public testing_support::TestWorld {
protected:
    // The event used where its identity does not matter; Trigger raises this one.
    static constexpr ObservedEventType EVENT = ObservedEventType::FuelJobToggled;

    std::vector<std::string> calls;

    Listener& MakeListener(const std::string& name) {
        auto& listener = Object(name).Add<Listener>();
        listener.calls = &calls;
        return listener;
    }

    std::vector<std::string> Trigger(const std::any& param = {}) {
        // Drops entries of earlier deliveries, so expectations cover a single trigger.
        calls.clear();
        EventController::TriggerEvent(EVENT, param);
        return calls;
    }
};

TEST_F(EventBus, TriggeringAnEventThatNeverHadAListenerDoesNothing) {
    EventController::TriggerEvent(ObservedEventType::LevelInitialized);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_NE(EventController::Instance(), nullptr) << "the first use makes the bus";
}

TEST_F(EventBus, ListenersRunInSubscriptionOrderWithThePayloadAndOnlyForTheirEvent) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    auto& c = MakeListener("c");
    // Subscribed as c, a, b while created as a, b, c, so the expected order can come only from the
    // subscriptions.
    EventController::AddListener(ObservedEventType::StackItemCountChanged, c.Handler());
    EventController::AddListener(ObservedEventType::StackItemCountChanged, a.Handler());
    EventController::AddListener(ObservedEventType::StackItemCountChanged, b.Handler());
    // Same target under another event: it must stay silent until that event is triggered.
    EventController::AddListener(ObservedEventType::InputStarted, a.OtherHandler());

    EventController::TriggerEvent(ObservedEventType::StackItemCountChanged,
                                  framework::StackItemCountChangedData(3, 5));
    EXPECT_THAT(calls, ElementsAre("c:3/5", "a:3/5", "b:3/5"));

    calls.clear();
    EventController::TriggerEvent(ObservedEventType::InputStarted);
    EXPECT_THAT(calls, ElementsAre("a-other"));
}

TEST_F(EventBus, ACallbackAddedTwiceRunsTwiceAndEachRemovalTakesOneOccurrence) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    EventController::AddListener(EVENT, a.Handler());
    EventController::AddListener(EVENT, b.Handler());
    EventController::AddListener(EVENT, a.Handler());
    // The double subscription keeps both of its places, one before and one after b.
    EXPECT_THAT(Trigger(true), ElementsAre("a:true", "b:true", "a:true"));

    EventController::RemoveListener(EVENT, a.Handler());  // a fresh callback of the same target and method
    EXPECT_THAT(Trigger(false), ElementsAre("a:false", "b:false")) << "the last occurrence goes";

    // Takes the remaining occurrence of a; removing b next leaves the event without listeners.
    EventController::RemoveListener(EVENT, a.Handler());
    EventController::RemoveListener(EVENT, b.Handler());
    EXPECT_THAT(Trigger(), IsEmpty());

    EventController::AddListener(EVENT, b.Handler());
    EXPECT_THAT(Trigger(), ElementsAre("b")) << "an emptied event takes listeners again";
}

TEST_F(EventBus, RemovalsThatMatchNothingChangeNothing) {
    auto& a = MakeListener("a");
    auto& stranger = MakeListener("stranger");
    EventController::AddListener(EVENT, a.Handler());

    const std::vector<std::function<void()>> removals = {
        [&] { EventController::RemoveListener(EVENT, stranger.Handler()); },  // never added
        [&] { EventController::RemoveListener(EVENT, a.OtherHandler()); },    // same target, other method
        [&] { EventController::RemoveListener(EVENT, GameEventHandler()); },  // none
        [&] { EventController::RemoveListener(ObservedEventType::InputStopped, a.Handler()); },  // no entry
    };
    // Triggers after each removal, so a failure names the one that disturbed the list.
    for (std::size_t i = 0; i < removals.size(); ++i) {
        removals[i]();
        EXPECT_THAT(Trigger(), ElementsAre("a")) << "removal " << i;
    }
}

TEST_F(EventBus, ChangesMadeDuringADeliveryTakeEffectFromTheNextTrigger) {
    auto& adder = MakeListener("adder");
    auto& remover = MakeListener("remover");
    auto& added = MakeListener("added");
    auto& removed = MakeListener("removed");
    adder.during = [&] { EventController::AddListener(EVENT, added.Handler()); };
    remover.during = [&] { EventController::RemoveListener(EVENT, removed.Handler()); };
    EventController::AddListener(EVENT, adder.Handler());
    EventController::AddListener(EVENT, remover.Handler());
    EventController::AddListener(EVENT, removed.Handler());

    // The delivery works on the listeners present when it began: "removed" is still called after
    // its removal, and "added" is not called yet.
    EXPECT_THAT(Trigger(), ElementsAre("adder", "remover", "removed"));
    // Keeps adder from subscribing "added" a second time. The remover's action may stay, since its
    // removal now matches nothing.
    adder.during = nullptr;
    EXPECT_THAT(Trigger(), ElementsAre("adder", "remover", "added"));
}

TEST_F(EventBus, AListenerThatTriggersAnotherEventRunsItsListenersInsideItsCall) {
    auto& outer = MakeListener("outer");
    auto& inner = MakeListener("inner");
    outer.during = [] { EventController::TriggerEvent(ObservedEventType::InputStopped); };
    EventController::AddListener(EVENT, outer.Handler());
    EventController::AddListener(EVENT, outer.OtherHandler());
    EventController::AddListener(ObservedEventType::InputStopped, inner.Handler());

    // The nested delivery finishes before the outer event moves on to its next listener, so
    // "inner" stands between the two.
    EXPECT_THAT(Trigger(), ElementsAre("outer", "inner", "outer-other"));
}

TEST_F(EventBus, ADestroyedListenerIsSkipped) {
    auto& gone = MakeListener("gone");
    auto& kept = MakeListener("kept");
    EventController::AddListener(EVENT, gone.Handler());
    EventController::AddListener(EVENT, kept.Handler());
    // The subscription is left in place on purpose; the bus itself has to pass over the dead
    // target.
    world.Destroy(gone.Object());
    // Lets a frame pass so that the destruction is carried out.
    Frames(1);
    EXPECT_THAT(Trigger(), ElementsAre("kept"));
}

TEST_F(EventBus, OnceTheBusIsGoneEveryOperationDoesNothing) {
    auto& a = MakeListener("a");
    EventController::AddListener(EVENT, a.Handler());
    // Destroys the object carrying the bus, while a subscription still exists.
    world.Destroy(EventController::Instance()->Object());
    Frames(1);
    // Counted after the frame, when the destroyed bus is gone, so a bus made later would show up
    // as one object more.
    const std::size_t objects = world.ObjectCount();

    EventController::AddListener(EVENT, a.Handler());
    EventController::RemoveListener(EVENT, a.Handler());
    EXPECT_THAT(Trigger(), IsEmpty());
    // Once destroyed, the bus is not made again on access, unlike on the first use.
    EXPECT_EQ(EventController::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), objects) << "no new bus is made";
}

}  // namespace
