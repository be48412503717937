#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/player/FSMAgent.h"
#include "game/player/GoToDepositState.h"
#include "game/player/GoToDumpsterState.h"
#include "game/player/GoToIdleState.h"
#include "game/player/GoToSupplyState.h"
#include "game/player/HelperAnimationController.h"
#include "game/player/HelperStackController.h"
#include "game/player/StackItem.h"
#include "game/player/StateFactory.h"
#include "game/services/GameStatsController.h"
#include "game/services/InteractableItemBase.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;

// A stand whose room the test sets.
class RoomTarget : public InteractableItemBase {
public:
    int room = 0;
    int GetRemainingJobTicksCount() const override { return room; }
};

const engine::Vec3 SUPPLY{-6, 0, 0};
const engine::Vec3 DEPOSIT{6, 0, 0};
const engine::Vec3 IDLE{0, 0, 6};
const engine::Vec3 DUMPSTER{0, 0, -6};

// Helpers among their four points, with a stats controller that hands out their stack capacity and
// speed. The areas are left out: the test sets the room at the target and the load itself.
class FSMAgentTest : public testing_support::TestWorld {
protected:
    void MakeStats(float stackCapacity, float speed = 4) {
        capacityTable = UpgradeValueStorage{{{stackCapacity, -1}}};
        speedTable = UpgradeValueStorage{{{speed, -1}}};
        engine::SceneObject& statsObject = Object("GameStatsController");
        statsObject.SetActive(false);
        stats = &statsObject.Add<GameStatsController>();
        stats->stackCapacityUpgradeValueStorage = &capacityTable;
        stats->helperSpeedUpgradeValueStorage = &speedTable;
        stats->helperStackCapacityUpgradeValueStorage = &capacityTable;
        statsObject.SetActive(true);
    }

    // A helper at its idle point whose target has `room` free; it carries `carried` items when it
    // starts. Earlier helpers of the test stay where they are, with their own targets.
    void MakeHelper(int room, int carried = 0, float stoppingDistance = 0, const engine::Vec3& start = IDLE) {
        target = &Object("Stand").Add<RoomTarget>();
        target->room = room;
        helperObject = &Object("Helper");
        helperObject->SetActive(false);
        helperObject->Node().SetPosition(start);
        body = &helperObject->Add<engine::RigidBody>();
        body->useGravity = false;
        agent = &helperObject->Add<engine::NavAgent>();
        agent->stoppingDistance = stoppingDistance;
        animator = &helperObject->Add<engine::Animator>();
        stack = &helperObject->Add<HelperStackController>();
        helperObject->Add<HelperAnimationController>();
        helper = &helperObject->Add<FSMAgent>();
        helper->itemSupplyPosition = &Point("Supply", SUPPLY);
        helper->itemDepositPosition = &Point("Deposit", DEPOSIT);
        helper->idlePosition = &Point("Idle", IDLE);
        helper->dumpsterPosition = &Point("Dumpster", DUMPSTER);
        helper->linkedInteractableItem = target;
        helperObject->SetActive(true);
        // Loaded before its first frame, whatever its capacity turns out to be.
        stack->stackCapacity = carried;
        for (int i = 0; i < carried; ++i) {
            stack->TryRegisterStackedItem(Object("Item").Add<StackItem>());
        }
    }

    engine::SceneObject& Point(const std::string& name, const engine::Vec3& position) {
        engine::SceneObject& point = Object(name);
        point.Node().SetPosition(position);
        return point;
    }

    // Where the helper walks now; "standing" while a routine decides.
    std::string State() const {
        const IState* state = helper->Fsm().CurrentState();
        if (dynamic_cast<const GoToSupplyState*>(state) != nullptr) {
            return "supply";
        }
        if (dynamic_cast<const GoToDepositState*>(state) != nullptr) {
            return "deposit";
        }
        if (dynamic_cast<const GoToIdleState*>(state) != nullptr) {
            return "idle";
        }
        if (dynamic_cast<const GoToDumpsterState*>(state) != nullptr) {
            return "dumpster";
        }
        return state == nullptr ? "standing" : "unknown";
    }

    // Each change of State() within `seconds`, with the scene time it happened at.
    std::vector<std::string> StatesFor(float seconds) {
        std::vector<std::string> changes;
        std::string last = State();
        const float end = world.Time() + seconds;
        while (world.Time() < end) {
            Frames(1);
            if (State() != last) {
                last = State();
                changes.push_back(last + " " + Hundredths(world.Time()));
            }
        }
        return changes;
    }

    static std::string Hundredths(float time) {
        const int hundredths = static_cast<int>(time * 100 + 0.5f);
        return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
               std::to_string(hundredths % 10);
    }

    // What a dumpster does to the helper's load.
    void ThrowAway() { stack->TryDisposeStackItems(DUMPSTER); }

    UpgradeValueStorage capacityTable;
    UpgradeValueStorage speedTable;
    GameStatsController* stats = nullptr;
    RoomTarget* target = nullptr;
    engine::SceneObject* helperObject = nullptr;
    engine::RigidBody* body = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    HelperStackController* stack = nullptr;
    FSMAgent* helper = nullptr;
};

TEST_F(FSMAgentTest, AtTheIdlePointItChecksEveryFiveSecondsAndLeavesOnceAFullLoadFits) {
    MakeStats(3);
    MakeHelper(2);

    // The first decision comes 0.75 s after the start; the helper is at its idle point already.
    EXPECT_THAT(StatesFor(1), ElementsAre("idle 0.77", "standing 0.78"));
    Seconds(1);
    target->room = 3;  // the player took an item
    // The check 5 s after arriving finds the room; then the helper pauses 0.75 s before it sets off.
    EXPECT_THAT(StatesFor(6), ElementsAre("supply 6.53"));
}

TEST_F(FSMAgentTest, WithCapacityZeroAHelperFindsRoomAtOnce) {
    MakeStats(0);
    MakeHelper(0);
    EXPECT_THAT(StatesFor(1), ElementsAre("supply 0.77"));
}

TEST_F(FSMAgentTest, TheRoundGoesSupplyDepositAndBackWhileTheTargetTakesFullLoads) {
    MakeStats(3);
    MakeHelper(10);

    // 8.5 units to the supply point and 12 on to the deposit at speed 4, each ending 0.4 short,
    // with a 0.75 s pause at each end.
    EXPECT_THAT(StatesFor(8),
                ElementsAre("supply 0.77", "standing 2.80", "deposit 3.55", "standing 6.47", "supply 7.22"));
}

TEST_F(FSMAgentTest, CarryingMoreThanTheRoomGoesToTheDumpsterAtOnceAndDecidesAgainThere) {
    MakeStats(3);
    MakeHelper(2, 4);

    EXPECT_THAT(StatesFor(0.02f), ElementsAre("dumpster 0.02")) << "no pause";
    Seconds(2);
    ThrowAway();
    EXPECT_THAT(StatesFor(2), ElementsAre("standing 2.93", "idle 3.68"));
}

TEST_F(FSMAgentTest, TheLoadIsComparedWithTheRoomBeforeThePauseAndTheCapacityAfterIt) {
    MakeStats(3);
    struct Case {
        const char* name;
        int carried;
        int roomBefore;
        int roomAfter;
        const char* next;
    };
    const Case cases[] = {
        {"carrying as much as the room", 2, 2, 2, "idle"},
        {"the room shrinks during the pause", 0, 5, 1, "idle"},
        {"the room grows during the pause", 0, 1, 3, "supply"},
        {"carrying one more than the room", 3, 2, 9, "dumpster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just unloaded at the deposit point.
        MakeHelper(c.roomBefore, c.carried, 0, DEPOSIT);
        Frames(1);
        if (std::string(c.next) == "dumpster") {
            EXPECT_EQ(State(), "dumpster");
            continue;
        }
        EXPECT_EQ(State(), "standing");
        Seconds(0.5f);
        target->room = c.roomAfter;
        Seconds(0.3f);
        EXPECT_EQ(State(), c.next);
    }
}

TEST_F(FSMAgentTest, AHelperArrivesOnlyWithinFourTenthsOfItsPoint) {
    MakeStats(0);
    for (const float stoppingDistance : {0.35f, 0.45f}) {
        SCOPED_TRACE(stoppingDistance);
        MakeHelper(0, 0, stoppingDistance);
        Seconds(4);
        EXPECT_EQ(State(), stoppingDistance < 0.4f ? "deposit" : "supply");
    }
}

TEST_F(FSMAgentTest, TheAgentWalksAtTheWholePartOfTheSpeedStat) {
    MakeStats(3);
    MakeHelper(0);
    Frames(1);
    for (const float speed : {2.9f, 3.0f, 0.5f, 3.7f}) {
        SCOPED_TRACE(speed);
        log.Clear();
        speedTable.elements[0].data = speed;
        stats->ForceReloadStatState();
        const int whole = static_cast<int>(speed);
        EXPECT_EQ(agent->speed, static_cast<float>(whole));
        EXPECT_THAT(log.Texts(), testing::Contains("Object Helper - speed set to " + std::to_string(whole)));
    }
}

TEST_F(FSMAgentTest, WalkingStatesTurnTheWalkingFlagOnAndTheBodyNeverDrifts) {
    MakeStats(0);
    MakeHelper(0);
    Seconds(1);
    EXPECT_EQ(State(), "supply");
    EXPECT_TRUE(animator->Bool("IsWalking"));
    body->velocity = {3, 0, 0};
    Frames(1);
    EXPECT_EQ(body->velocity, engine::Vec3(0, 0, 0));
    while (State() == "supply" && world.Time() < 5) {
        Frames(1);
    }
    EXPECT_EQ(State(), "standing");
    EXPECT_FALSE(animator->Bool("IsWalking"));
}

TEST(StateFactoryTest, EveryRequestMakesAFreshStateAndUnknownValuesMakeNone) {
    engine::World world;
    FSMAgent& agent = world.CreateObject("Helper").Add<FSMAgent>();
    StateFactory factory(agent);
    const auto first = factory.GetElement(StateType::GoToIdle);
    const auto second = factory.GetElement(StateType::GoToIdle);
    EXPECT_NE(dynamic_cast<GoToIdleState*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<GoToDumpsterState*>(factory.GetElement(StateType::GoToDumpster).get()), nullptr);
    EXPECT_EQ(factory.GetElement(static_cast<StateType>(7)), nullptr);
    world.Shutdown();
}

}  // namespace
}  // namespace game
