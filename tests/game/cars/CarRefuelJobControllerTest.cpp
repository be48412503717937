/*
 * Checks how the refuel job turns its area's events into popup calls, FuelJobToggled messages and
 * its own completion event. The tests raise the area's events by hand instead of moving a player,
 * and compare the journal, which holds all three kinds of output and so also fixes their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/areas/RefuelArea.h"
#include "game/cars/CarRefuelJobController.h"
#include "tests/game/cars/CarFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CarRefuelJobControllerTest : public test::CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        // A stand-alone popup, not one from a pool. It stays unknown to the job until a test
        // passes it to LinkCarJobPopup.
        popup = &Object("Popup").Add<test::JournalPopup>();
        popup->journal = &journal;
        framework::EventController::AddListener(framework::ObservedEventType::FuelJobToggled,
                                                framework::GameEventHandler::Of(onFuelJobToggled));
    }

    // A refuel job and its area, built the way level data builds them.
    CarRefuelJobController& MakeRefuelJob(int completions = 1) {
        engine::SceneObject& carObject = Object("Car");
        // The target count and the area are assigned while the car is off, so the job is complete
        // when activation reaches it.
        carObject.SetActive(false);
        auto& job = carObject.Add<CarRefuelJobController>();
        job.targetCompletedActivityCount = completions;
        area = &Object("RefuelArea", &carObject.Node()).Add<RefuelArea>();
        job.refuelArea = area;
        carObject.SetActive(true);
        job.OnCarJobCompleted.Subscribe(engine::Callback<>::Of(onJobCompleted));
        return job;
    }

    test::JournalPopup* popup = nullptr;
    RefuelArea* area = nullptr;
    std::function<void()> onJobCompleted = [this] { journal.push_back("job completed"); };
    std::function<void(const std::any&)> onFuelJobToggled = [this](const std::any& payload) {
        journal.push_back(std::string("fuel job ") + (std::any_cast<bool>(payload) ? "open" : "done"));
    };
};

TEST_F(CarRefuelJobControllerTest, ItShowsWholePercentRoundedDownAndCompletesOnTheAreasEvent) {
    CarRefuelJobController& job = MakeRefuelJob();
    EXPECT_FALSE(area->Object().IsActive()) << "off from creation";
    job.PrepareCarJob();
    EXPECT_THAT(journal, IsEmpty());

    job.LinkCarJobPopup(popup);
    job.InitializeCarJobAreas();
    EXPECT_THAT(journal, ElementsAre("fuel job open", "popup show", "popup scale 1.05",
                                     "popup progress 0/100", "popup image 2"));
    EXPECT_TRUE(area->Object().IsActive());

    journal.clear();
    // 0.999 must read 99, not 100, which shows that the percentage is cut off. The last value,
    // 1.0, reads 100 and still completes nothing.
    for (const float fill : {0.05f, 0.5f, 0.999f, 1.0f}) {
        area->OnProgressChanged.Invoke(fill);
    }
    EXPECT_THAT(journal, ElementsAre("popup progress 5/100", "popup progress 50/100", "popup progress 99/100",
                                     "popup progress 100/100"))
        << "a full car is no completion";

    journal.clear();
    area->OnInteractionCompleted.Invoke();
    // Progress that arrives after completion must not reach the popup, hence no third line in the
    // journal.
    area->OnProgressChanged.Invoke(0.3f);
    EXPECT_THAT(journal, ElementsAre("fuel job done", "job completed"));
    EXPECT_FALSE(area->Object().IsActive());
}

TEST_F(CarRefuelJobControllerTest, ItAnnouncesItselfOnceEachWayWhateverItsTarget) {
    CarRefuelJobController& job = MakeRefuelJob(2);
    job.InitializeCarJobAreas();
    journal.clear();

    // With a target of 2 the first completion is only counted, the second announces the end, and
    // the third must add nothing.
    area->OnInteractionCompleted.Invoke();
    EXPECT_THAT(journal, IsEmpty());
    area->OnInteractionCompleted.Invoke();
    area->OnInteractionCompleted.Invoke();
    EXPECT_THAT(journal, ElementsAre("fuel job done", "job completed"));
}

}  // namespace
}  // namespace game
