#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/events/EventController.h"
#include "framework/pooling/PoolController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarJobControllerBase.h"
#include "game/cars/CarJobReward.h"
#include "game/cars/CarRepairedData.h"
#include "game/cars/DriverController.h"
#include "game/cars/ICarJobPopup.h"
#include "game/services/GameStatsController.h"
#include "game/services/Level.h"
#include "tests/support/TestWorld.h"

namespace game::test {

// Every call on the popup, as a line of the fixture's journal.
class JournalPopup : public engine::Component, public ICarJobPopup {
public:
    // Stays null until set on the template or copied to a clone; Write then drops the line instead
    // of failing.
    std::vector<std::string>* journal = nullptr;
    engine::Vec3 position{0, 0, 0};

    void ChangeJobCount(int currentCount, int targetCount) override {
        Write("count " + std::to_string(currentCount) + "/" + std::to_string(targetCount));
    }
    void ChangeJobProgress(int currentProgress, int targetProgress) override {
        Write("progress " + std::to_string(currentProgress) + "/" + std::to_string(targetProgress));
    }
    // Keeps four characters and cuts rather than rounds: 1.25 gives "1.25" and 0.999 gives "0.99".
    void ChangeScaleFactor(float value) override { Write("scale " + std::to_string(value).substr(0, 4)); }
    void ChangeJobImage(CarJobImageType type) override {
        Write("image " + std::to_string(static_cast<int>(type)));
    }
    // Stored instead of journalled, because the popup follows its car and position updates would
    // swamp the exact lists the tests compare.
    void SetPosition(const engine::Vec3& worldPosition) override { position = worldPosition; }
    void ToggleSelfScale(bool value) override { Write(value ? "show" : "hide"); }

private:
    void Write(const std::string& line) {
        if (journal != nullptr) {
            journal->push_back("popup " + line);
        }
    }
};

// A job that the test completes by hand.
class JournalJob : public CarJobControllerBase {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;

    // Unlike the popup, a job writes without a null check, so the journal must be set before the
    // car prepares its jobs; MakeCar does so.
    void PrepareCarJob() override { journal->push_back("prepare " + name); }
    void InitializeCarJobAreas() override {
        journal->push_back("open " + name +
                           (linkedCarJobPopup != nullptr ? " with popup" : " without popup"));
    }
};

// The gold controller, the job popup pool, a level with two driver wait positions and a car whose
// driver sits in it. The journal collects popup calls, job calls, gold changes and the car's and
// the bus's events in the order they happen.
class CarFixture : public testing_support::TestWorld {
protected:
    static constexpr engine::Vec3 CAR_POSITION{10, 0, 0};
    static constexpr engine::Vec3 WAIT_POSITION{4, 0.5f, 6};

    void SetUp() override {
        MakeStats();
        framework::EventController::AddListener(framework::ObservedEventType::CarRepaired,
                                                framework::GameEventHandler::Of(onCarRepaired));
    }

    void MakeStats() {
        engine::SceneObject& object = Object("GameStatsController");
        // The object stays inactive until its three storages are set, so that activating it finds
        // them in place.
        object.SetActive(false);
        auto& stats = object.Add<GameStatsController>();
        stats.stackCapacityUpgradeValueStorage = &table;
        stats.helperSpeedUpgradeValueStorage = &table;
        stats.helperStackCapacityUpgradeValueStorage = &table;
        object.SetActive(true);
        stats.OnGoldCountChanged.Subscribe(engine::Callback<int>::Of(onGold));
    }

    void MakePool(int popups) {
        // The pool fills itself with clones of the template, and this function carries the journal
        // pointer over to them. Without it a clone would keep a null journal and its calls would
        // leave no lines.
        world.ComponentTypes().Register<JournalPopup>(
            "JournalPopup",
            [](const engine::Component& from, engine::Component& to, const engine::CloneMap&) {
                static_cast<JournalPopup&>(to).journal = static_cast<const JournalPopup&>(from).journal;
            });
        engine::SceneObject& popupTemplate = world.CreateTemplateObject("JobPopup");
        popupTemplate.Add<JournalPopup>().journal = &journal;
        engine::SceneObject& object = Object("Pool");
        object.SetActive(false);
        auto& pool = object.Add<framework::PoolController>();
        framework::PoolItem item;
        item.pooledObject = &popupTemplate;
        // May be 0, which gives a pool with no popup to hand out.
        item.pooledAmount = popups;
        pool.itemsToPool.push_back(item);
        object.SetActive(true);
    }

    void MakeLevel() {
        engine::SceneObject& object = Object("Level");
        auto& level = object.Add<Level>();
        // The order of this list is the slot order: index 0 gets x = -4 and index 1 gets
        // WAIT_POSITION, the one used by the car that MakeCar puts in slot 1.
        for (const engine::Vec3& position : {engine::Vec3(-4, 0.5f, 6), WAIT_POSITION}) {
            engine::SceneObject& point = Object("WaitPosition", &object.Node());
            point.Node().SetPosition(position);
            level.driverWaitPositions.emplace_back(point);
        }
    }

    // A car in slot 1 with a job component for each name given (none for the others) and the
    // given job list, placed and given its jobs as the arrival sequence does.
    CarController& MakeCar(const std::vector<std::pair<CarJobType, std::string>>& jobComponents,
                           std::vector<CarJobType> jobTypes) {
        engine::SceneObject& carObject = Object("Car");
        // The car is wired up while inactive and switched on once its driver, door pivot and job
        // slots are set.
        carObject.SetActive(false);
        carObject.Node().SetPosition(CAR_POSITION);
        doorPivot = &Object("DoorPivot", &carObject.Node());
        engine::SceneObject& exitPoint = Object("ExitPoint", &carObject.Node());
        // Local to the car, so with the car unrotated at (10, 0, 0) the exit point lies at (11,
        // 0.5, 0) in the world.
        exitPoint.Node().SetLocalPosition({1, 0.5f, 0});
        engine::SceneObject& driverObject = Object("Driver", &carObject.Node());
        driverObject.Add<engine::Animator>();
        driverObject.Add<engine::NavAgent>();
        driver = &driverObject.Add<DriverController>();
        driver->driverExitPoint = exitPoint;

        car = &carObject.Add<CarController>();
        carObject.Add<CarJobReward>();
        car->driverController = driver;
        car->driverDoorPivot = *doorPivot;
        for (const auto& [type, name] : jobComponents) {
            auto& job = carObject.Add<JournalJob>();
            job.name = name;
            job.journal = &journal;
            // Jobs are collected in the order of the component list, so jobs[0] is the first
            // component given, whatever comes first in the job types. A second call would append
            // to the same list.
            jobs.push_back(&job);
            JobSlot(type) = &job;
        }
        carObject.SetActive(true);
        // The events are subscribed before the car gets its slot and jobs, so nothing it reports
        // from then on is missed.
        car->OnCarJobsCompleted.Subscribe(engine::Callback<>::Of(onJobsCompleted));
        car->OnCarGenerated.Subscribe(engine::Callback<>::Of(onGenerated));
        car->OnCarStopped.Subscribe(engine::Callback<>::Of(onStopped));
        car->SetCarSlotIndex(1);
        car->SetAvailableCarJobs(std::move(jobTypes));
        return *car;
    }

    // Returns a reference so that MakeCar can assign the component into the car's field; car must
    // already be set.
    engine::Ref<CarJobControllerBase>& JobSlot(CarJobType type) {
        switch (type) {
            case CarJobType::Wheels:
                return car->wheelJob;
            case CarJobType::Fuel:
                return car->refuelJob;
            case CarJobType::Door:
                return car->doorJob;
            case CarJobType::Spoiler:
                return car->spoilerJob;
            case CarJobType::Mirror:
                // Leaves the switch for the return below, which gives the function a result on
                // every path; a value outside the enum would land there too.
                break;
        }
        return car->mirrorJob;
    }

    // Drives the car in and stops it, as the arrival sequence does at the ends of the entrance path.
    void DriveIn() {
        // This step links the popup and prepares the jobs, which the wait begun by the next step
        // later opens, so the two cannot be swapped.
        car->InitializeCarData();
        car->InitializeCarVisuals();
    }

    // One table serves all three upgrade storages of the stats controller.
    UpgradeValueStorage table{{{3, -1}}};
    std::vector<std::string> journal;
    std::vector<JournalJob*> jobs;
    engine::SceneObject* doorPivot = nullptr;
    DriverController* driver = nullptr;
    CarController* car = nullptr;

    // The handlers are members and so last as long as the journal they write to.
    std::function<void(int)> onGold = [this](int gold) { journal.push_back("gold " + std::to_string(gold)); };
    std::function<void()> onJobsCompleted = [this] { journal.push_back("car jobs completed"); };
    std::function<void()> onGenerated = [this] { journal.push_back("car generated"); };
    std::function<void()> onStopped = [this] { journal.push_back("car stopped"); };
    std::function<void(const std::any&)> onCarRepaired = [this](const std::any& payload) {
        std::string line = "car repaired:";
        // The cast throws if the payload is of another type. Fuel then Wheels gives "car repaired:
        // 1 0", and an empty list gives the bare "car repaired:".
        for (const CarJobType type : std::any_cast<const CarRepairedData&>(payload).completedJobTypes) {
            line += ' ';
            line += std::to_string(static_cast<int>(type));
        }
        journal.push_back(line);
    };
};

}  // namespace game::test
