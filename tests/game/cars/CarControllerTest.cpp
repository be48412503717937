/*
 * Takes one car through its whole stay, from receiving its job list to driving off, and checks
 * what it causes and in which order. The fixture supplies the car, driver, popup pool and journal;
 * a test makes the pool before the car, lets world time pass, completes jobs by hand and calls the
 * driver's steps directly. Expected journals are exact lists, so an extra, missing or reordered
 * event fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "tests/game/cars/CarFixture.h"
#include "tests/game/cars/CarTallyLine.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CarControllerTest : public test::CarFixture {
protected:
    // The base step makes the stats controller and the bus listener first. The level is shared by
    // the tests, while the pool is left to them because they need different numbers of popups.
    void SetUp() override {
        CarFixture::SetUp();
        MakeLevel();
    }

    // Completes the running job by hand, as its last area would.
    void CompleteJob(int index) { jobs[static_cast<std::size_t>(index)]->CompleteJob(); }

    // Returns the pool's first object whether or not a car holds it, so a test can watch its
    // active flag fall when it goes back. The pool needs at least one popup; after MakePool(0)
    // there is no entry 0 to read.
    engine::SceneObject* PopupObject() const {
        return framework::PoolController::Instance()->GetAllPooledObjects(0).at(0).Get();
    }

    std::vector<std::string> Errors() const { return log.Errors(); }
};

TEST_F(CarControllerTest, ACarWithWheelsAndFuelRunsBothJobsInOrderUnderItsPopup) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}, {CarJobType::Fuel, "fuel"}},
            {CarJobType::Wheels, CarJobType::Fuel});

    EXPECT_EQ(test::CarTallyLine(world),
              "cars waiting 0, cars served 0, jobs completed Wheels 0 Fuel 0 Door 0 Spoiler 0 Mirror 0, gold "
              "earned 0");
    car->InitializeCarData();
    EXPECT_THAT(journal, ElementsAre("popup hide", "popup count 0/2", "car generated", "prepare wheels",
                                     "prepare fuel"));
    // The journal popup's hide just writes a line, so the active flag still tells whether the
    // object has been taken from the pool.
    EXPECT_TRUE(PopupObject()->IsActive());
    EXPECT_EQ(car->carTargetJobCount, 2);

    // Clearing the journal between steps keeps the next exact list down to the events of that
    // step.
    journal.clear();
    car->InitializeCarVisuals();
    Seconds(3);
    EXPECT_THAT(journal, ElementsAre("car stopped", "open wheels with popup"));
    EXPECT_TRUE(jobs[0]->IsEnabled());
    EXPECT_EQ(test::CarTallyLine(world),
              "cars waiting 1, cars served 0, jobs completed Wheels 0 Fuel 0 Door 0 Spoiler 0 Mirror 0, gold "
              "earned 0");

    journal.clear();
    // The gold lines show the running total, not the payment: two jobs at 5 gold give "gold 5" and
    // then "gold 10".
    CompleteJob(0);
    EXPECT_THAT(journal, ElementsAre("gold 5", "popup count 1/2", "open fuel with popup"));

    journal.clear();
    CompleteJob(1);
    EXPECT_THAT(journal, ElementsAre("gold 10", "popup count 2/2"));
    EXPECT_FALSE(PopupObject()->IsActive()) << "back in the pool";
    EXPECT_EQ(car->linkedCarJobPopup, nullptr);
    EXPECT_TRUE(driver->idleFired) << "called back";

    EXPECT_EQ(test::CarTallyLine(world),
              "cars waiting 0, cars served 0, jobs completed Wheels 1 Fuel 1 Door 0 Spoiler 0 Mirror 0, gold "
              "earned 10");
    // The waiting count already fell to 0 with the last job; the served count rises once the
    // driver drives off.
    driver->Drive();
    EXPECT_EQ(test::CarTallyLine(world),
              "cars waiting 0, cars served 1, jobs completed Wheels 1 Fuel 1 Door 0 Spoiler 0 Mirror 0, gold "
              "earned 10");
}

TEST_F(CarControllerTest, TheFirstJobStartsThreeSecondsAfterTheCarStopsWhateverTheDriverDoes) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}}, {CarJobType::Wheels});
    car->InitializeCarData();
    Seconds(1);
    journal.clear();

    car->InitializeCarVisuals();
    EXPECT_EQ(driver->waitPosition, WAIT_POSITION) << "the wait position of slot 1";
    // The driver here has no animations: he never gets out, and the job starts all the same.
    Seconds(2.95f);
    // At 2.95 s the job is still closed and 0.05 s later it is open, which pins the wait down to
    // three seconds.
    EXPECT_THAT(journal, ElementsAre("car stopped"));
    Seconds(0.05f);
    EXPECT_THAT(journal, ElementsAre("car stopped", "open wheels with popup"));
}

TEST_F(CarControllerTest, TheRepairIsAnnouncedOnTheBusBeforeTheCarSaysItsJobsAreDone) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}, {CarJobType::Fuel, "fuel"}},
            {CarJobType::Fuel, CarJobType::Wheels});
    DriveIn();
    Seconds(3);
    // Indexes follow the component list, not the job list: jobs[1] is Fuel, which this car does
    // first, so it has to be completed before jobs[0].
    CompleteJob(1);
    CompleteJob(0);
    journal.clear();

    driver->Drive();

    // The numbers are the job types in the order the car did them, Fuel as 1 and Wheels as 0.
    EXPECT_THAT(journal, ElementsAre("car repaired: 1 0", "car jobs completed"));
}

TEST_F(CarControllerTest, ThePopupFollowsTheCarWhileItIsLinked) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}}, {CarJobType::Wheels});
    car->InitializeCarData();
    auto* popup = PopupObject()->Get<test::JournalPopup>();

    car->Node().SetPosition({3, 0, 3});
    Frames(1);
    EXPECT_EQ(popup->position, engine::Vec3(3, 0, 3));
}

TEST_F(CarControllerTest, TheDoorSwingsOpenAndShutWhenTheDriverSaysSo) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}}, {CarJobType::Wheels});
    // The yaw is read relative to the car, so the way the car faces does not enter into it.
    const auto yaw = [this] { return doorPivot->Node().LocalEuler().y; };

    driver->OpenDoor();
    Seconds(0.1f);
    EXPECT_GT(yaw(), 1.0f);
    EXPECT_LT(yaw(), 59.0f);
    Seconds(0.15f);
    EXPECT_NEAR(yaw(), 60.0f, 1e-3f);

    driver->CloseDoor();
    Seconds(0.25f);
    // Comparing whole rotations avoids depending on whether a closed door reads as a yaw of 0 or
    // 360 degrees.
    EXPECT_NEAR(engine::rotation::Angle(doorPivot->Node().LocalRotation(), engine::rotation::Identity()),
                0.0f, 1e-3f);
}

TEST_F(CarControllerTest, WithoutAFreePopupTheJobsRunWithoutOne) {
    MakePool(0);
    MakeCar({{CarJobType::Wheels, "wheels"}}, {CarJobType::Wheels});
    DriveIn();
    Seconds(3);
    CompleteJob(0);
    driver->Drive();

    EXPECT_THAT(Errors(), ElementsAre("Car \"Car\" found no free job popup; its jobs run without one"));
    EXPECT_THAT(journal,
                ElementsAre("car generated", "prepare wheels", "car stopped", "open wheels without popup",
                            "gold 5", "car repaired: 0", "car jobs completed"));
}

TEST_F(CarControllerTest, AJobTheCarHasNoComponentForIsSkippedAndNotReportedAsRepaired) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}},
            {CarJobType::Door, CarJobType::Wheels, static_cast<CarJobType>(9)});
    DriveIn();
    // Three types are asked for but just Wheels has a component, so the target is 1 and the popup
    // counts to 1/1.
    EXPECT_EQ(car->carTargetJobCount, 1);
    Seconds(3);
    CompleteJob(0);
    driver->Drive();

    EXPECT_THAT(Errors(), ElementsAre("Car \"Car\" has no job component for Door; the job is skipped",
                                      "Car \"Car\" has no job component for job type 9; the job is skipped"));
    EXPECT_THAT(journal, ElementsAre("popup hide", "popup count 0/1", "car generated", "prepare wheels",
                                     "car stopped", "open wheels with popup", "gold 5", "popup count 1/1",
                                     "car repaired: 0", "car jobs completed"));
}

TEST_F(CarControllerTest, ACarWithoutJobsLeavesAfterItsWaitUnpaidAndUnrepaired) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}}, {});
    DriveIn();
    Seconds(2.9f);
    EXPECT_FALSE(driver->idleFired);
    Seconds(0.1f);
    EXPECT_TRUE(driver->idleFired) << "called back after the wait";
    EXPECT_FALSE(PopupObject()->IsActive());
    driver->Drive();

    EXPECT_THAT(Errors(), ElementsAre("Car \"Car\" has no jobs to do; it leaves after its wait"));
    // No gold line and no repair line appear, yet the car still reports its jobs completed so that
    // its slot can move on.
    EXPECT_THAT(journal, ElementsAre("popup hide", "popup count 0/0", "car generated", "car stopped",
                                     "car jobs completed"));
}

TEST_F(CarControllerTest, JobObjectsFollowTheJobTypes) {
    MakePool(1);
    MakeCar({{CarJobType::Wheels, "wheels"}, {CarJobType::Mirror, "mirror"}}, {});

    EXPECT_EQ(car->GetJobObject(CarJobType::Wheels), jobs[0]);
    EXPECT_EQ(car->GetJobObject(CarJobType::Mirror), jobs[1]);
    EXPECT_EQ(car->GetJobObject(CarJobType::Fuel), nullptr);
    // A type without a component and a value outside the enum both give null.
    EXPECT_EQ(car->GetJobObject(static_cast<CarJobType>(-1)), nullptr);
}

}  // namespace
}  // namespace game
