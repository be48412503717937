/*
 * Checks what happens when a trigger callback changes the scene while other overlap events of the
 * same step are still waiting. The fixture places the volumes, a test installs an action on A, and
 * Enter moves the walker in and runs one step. The journal then shows which events were still
 * delivered and in what order. TakeJournal is called between phases so that later steps are judged
 * on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsScene.h"

namespace {

using physics_test::OverlapRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Three volumes in one place, entered by the walker in the same step; volume A acts from its
// callback. Within a pair the side registered first hears first, so every volume hears before the
// walker.
class OverlapReentrancy : public physics_test::PhysicsScene {
protected:
    engine::SceneObject* a = nullptr;
    engine::SceneObject* b = nullptr;
    engine::SceneObject* c = nullptr;
    engine::SceneObject* walker = nullptr;

    void SetUp() override {
        a = &Box("A", {0, 0, 0});
        b = &Box("B", {0, 0, 0});
        c = &Box("C", {0, 0, 0});
        walker = &Walker("Walker", {-5, 0, 0});
    }

    // The action stays installed and would run again on a later Enter, so tests that go on to
    // another entry clear it first. Other events of A do not trigger it.
    void OnEnterOfA(std::function<void()> action) {
        a->Get<OverlapRecorder>()->action = [action](const std::string& what, engine::Collider&) {
            if (what == "Enter") {
                action();
            }
        };
    }

    void Enter() {
        walker->Node().SetPosition({0, 0, 0});
        Steps(1);
    }
};

TEST_F(OverlapReentrancy, DeactivatingTheOtherSideDropsItsRemainingEvents) {
    OnEnterOfA([this] { walker->SetActive(false); });
    Enter();
    // A hears first and switches the walker off, which drops the other five events, even the
    // walker's half of the same pair. No Leave follows either.
    EXPECT_THAT(TakeJournal(), ElementsAre("A:Enter:Walker"));
    Steps(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    a->Get<OverlapRecorder>()->action = nullptr;
    walker->SetActive(true);
    Steps(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A:Enter:Walker", "Walker:Enter:A", "B:Enter:Walker",
                                           "Walker:Enter:B", "C:Enter:Walker", "Walker:Enter:C"));
}

TEST_F(OverlapReentrancy, DeactivatingItselfSkipsOnlyItsOwnPair) {
    OnEnterOfA([this] { a->SetActive(false); });
    Enter();
    // Only the walker's event about A is lost; the pairs with B and C are untouched.
    EXPECT_THAT(TakeJournal(), ElementsAre("A:Enter:Walker", "B:Enter:Walker", "Walker:Enter:B",
                                           "C:Enter:Walker", "Walker:Enter:C"));
}

TEST_F(OverlapReentrancy, DestroyingTheOtherSideEndsItQuietlyAtTheEndOfTheFrame) {
    OnEnterOfA([this] { world.Destroy(*walker); });
    Enter();
    // Destroy takes effect at the end of the frame, so the three pairs still deliver both sides,
    // six events in total.
    EXPECT_EQ(TakeJournal().size(), 6u);
    Steps(3);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(world.FindObject("Walker"), nullptr);
}

TEST_F(OverlapReentrancy, AListenerDisabledByAnEarlierOneIsNotCalled) {
    // Both recorders write to the same journal under the name A, so a call to the second would
    // show as another "A:Enter:Walker".
    auto& second = a->Add<OverlapRecorder>(&journal);
    OnEnterOfA([&second] { second.SetEnabled(false); });
    Enter();
    EXPECT_THAT(TakeJournal(), ElementsAre("A:Enter:Walker", "Walker:Enter:A", "B:Enter:Walker",
                                           "Walker:Enter:B", "C:Enter:Walker", "Walker:Enter:C"));
}

TEST_F(OverlapReentrancy, AVolumeMadeInsideACallbackReportsItsEnterAtTheNextStep) {
    OnEnterOfA([this] { Box("D", {0, 0, 0}); });
    Enter();
    EXPECT_EQ(TakeJournal().size(), 6u);
    a->Get<OverlapRecorder>()->action = nullptr;
    Steps(1);
    // D was registered after the walker, so here the walker hears first, the reverse of the other
    // pairs.
    EXPECT_THAT(TakeJournal(), ElementsAre("Walker:Enter:D", "D:Enter:Walker"));
}

TEST_F(OverlapReentrancy, ReactivatingTheOtherSideWithinTheCallbackMakesItANewParticipant) {
    // The walker's old registration is gone: its queued events are dropped, its new one enters next step.
    OnEnterOfA([this] {
        walker->SetActive(false);
        walker->SetActive(true);
    });
    Enter();
    EXPECT_THAT(TakeJournal(), ElementsAre("A:Enter:Walker"));
    a->Get<OverlapRecorder>()->action = nullptr;
    Steps(1);
    // The new registration enters A, B and C afresh: three pairs with two events each.
    EXPECT_EQ(TakeJournal().size(), 6u);
}

}  // namespace
