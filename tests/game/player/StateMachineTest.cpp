/*
 * Checks the order in which a state machine enters, executes, leaves and frees its states. Each
 * state writes its calls, and its own destruction, to a journal shared by the test, so one
 * comparison covers both the sequence and the lifetimes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/player/StateMachine.h"

namespace game {
namespace {

using testing::ElementsAre;

class RecordingState : public IState {
public:
    RecordingState(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    ~RecordingState() override { journal_.push_back(name_ + " freed"); }

    void Enter() override { journal_.push_back(name_ + " enter"); }
    void Execute() override {
        journal_.push_back(name_ + " execute");
        if (onExecute) {
            onExecute();
            // Still readable after the machine let go of it.
            journal_.push_back(name_ + " after");
        }
    }
    void Exit() override { journal_.push_back(name_ + " exit"); }

    std::function<void()> onExecute;

private:
    std::string name_;
    // Only a reference, and the destructor still writes to it. The tests therefore declare the
    // journal before the machine, so that it outlives a state the machine still holds at the end.
    std::vector<std::string>& journal_;
};

TEST(StateMachineTest, ChangesExitTheOldStateBeforeEnteringTheNew) {
    std::vector<std::string> journal;
    StateMachine fsm;
    fsm.Update();
    fsm.Shutdown();
    EXPECT_TRUE(journal.empty());

    fsm.ChangeState(std::make_unique<RecordingState>("a", journal));
    fsm.Update();
    fsm.ChangeState(std::make_unique<RecordingState>("b", journal));
    fsm.Shutdown();
    fsm.Update();

    EXPECT_EQ(fsm.CurrentState(), nullptr);
    EXPECT_THAT(journal,
                ElementsAre("a enter", "a execute", "a exit", "a freed", "b enter", "b exit", "b freed"));
}

TEST(StateMachineTest, AStateMayShutTheMachineDownAndStartAnotherFromItsOwnExecute) {
    std::vector<std::string> journal;
    StateMachine fsm;
    auto first = std::make_unique<RecordingState>("a", journal);
    first->onExecute = [&] {
        fsm.Shutdown();
        fsm.ChangeState(std::make_unique<RecordingState>("b", journal));
    };
    fsm.ChangeState(std::move(first));

    fsm.Update();
    fsm.Update();

    // The change made inside Execute takes effect at once, so "b enter" comes before "a after".
    // The old state is freed only when its Execute has returned, and the new one first executes in
    // the second Update.
    EXPECT_THAT(journal,
                ElementsAre("a enter", "a execute", "a exit", "b enter", "a after", "a freed", "b execute"));
}

}  // namespace
}  // namespace game
