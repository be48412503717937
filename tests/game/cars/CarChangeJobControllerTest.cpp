/*
 * Runs a car's wheel job through its two phases, removal and installation, without a player. The
 * car is built as level data would build it, and the areas' completion events are raised by hand.
 * The popup and the job's completion callback write into one shared journal, so the order of
 * count, picture and completion can be compared. A linked popup has to be set before the areas are
 * initialized, because that step already shows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/areas/InstallCarPartArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/cars/CarChangeJobController.h"
#include "tests/game/cars/CarFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CarChangeJobControllerTest : public test::CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        popup = &Object("Popup").Add<test::JournalPopup>();
        popup->journal = &journal;
    }

    // A wheel job with four wheel positions, each with an intact and a damaged look and a remove and
    // an install area, built the way level data builds it.
    CarChangeJobController& MakeWheelJob() {
        engine::SceneObject& carObject = Object("Car");
        // The car stays off while its parts and areas are added, so the controller finds full
        // lists when it wakes and can switch the areas off at creation.
        carObject.SetActive(false);
        auto& job = carObject.Add<CarChangeJobController>();
        // Both phases count up to this number, so it has to match the four remove areas and the
        // four install areas added below.
        job.targetCompletedActivityCount = 4;
        job.removeJobPictureType = CarJobImageType::WheelOld;
        job.installJobPictureType = CarJobImageType::WheelNew;
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& intact = Object("Wheel", &carObject.Node());
            engine::SceneObject& damaged = Object("DamagedWheel", &carObject.Node());
            damaged.SetActive(false);
            // The order within the pair matters: the intact part first, then the damaged one that
            // takes its place when the job is prepared.
            job.changedParts.push_back({intact, damaged});
            engine::SceneObject& remove = Object("RemoveArea", &carObject.Node());
            job.removePartAreas.emplace_back(remove.Add<RemoveCarPartArea>());
            engine::SceneObject& install = Object("InstallArea", &carObject.Node());
            job.installWheelAreas.emplace_back(install.Add<InstallCarPartArea>());
        }
        carObject.SetActive(true);
        job.OnCarJobCompleted.Subscribe(engine::Callback<>::Of(onJobCompleted));
        return job;
    }

    // Gives one flag per area in list order, so a failed match shows which area is in the wrong
    // state.
    template <class Area>
    static std::vector<bool> Active(const std::vector<engine::Ref<Area>>& areas) {
        std::vector<bool> active;
        for (const engine::Ref<Area>& area : areas) {
            active.push_back(area->Object().IsActive());
        }
        return active;
    }

    test::JournalPopup* popup = nullptr;
    // Shares the popup's journal, so the completion can be placed after the last popup update.
    std::function<void()> onJobCompleted = [this] { journal.push_back("job completed"); };
};

TEST_F(CarChangeJobControllerTest, AWheelJobShowsItsDamageThenCountsFourRemovalsAndFourInstallations) {
    CarChangeJobController& job = MakeWheelJob();
    EXPECT_THAT(Active(job.removePartAreas), ElementsAre(false, false, false, false)) << "off from creation";
    EXPECT_THAT(Active(job.installWheelAreas), ElementsAre(false, false, false, false));

    job.PrepareCarJob();
    for (const ChangedCarPart& part : job.changedParts) {
        EXPECT_FALSE(part.originalPart->IsActive());
        EXPECT_TRUE(part.damagedPart->IsActive());
    }

    job.LinkCarJobPopup(popup);
    job.InitializeCarJobAreas();
    EXPECT_THAT(journal,
                ElementsAre("popup show", "popup scale 1.25", "popup progress 0/4", "popup image 0"));
    EXPECT_THAT(Active(job.removePartAreas), ElementsAre(true, true, true, true));
    EXPECT_THAT(Active(job.installWheelAreas), ElementsAre(false, false, false, false));

    journal.clear();
    for (int i = 0; i < 4; ++i) {
        // Stands in for a player finishing the area's work; the controller is reached through its
        // own subscription to the event.
        job.removePartAreas[static_cast<std::size_t>(i)]->OnInteractionCompleted.Invoke();
    }
    // The fourth removal never shows 4/4. It ends the phase, so the count restarts at 0/4, the
    // picture changes from 0 to 1 and the install areas take over.
    EXPECT_THAT(journal, ElementsAre("popup progress 1/4", "popup progress 2/4", "popup progress 3/4",
                                     "popup progress 0/4", "popup image 1"));
    EXPECT_THAT(Active(job.removePartAreas), ElementsAre(false, false, false, false));
    EXPECT_THAT(Active(job.installWheelAreas), ElementsAre(true, true, true, true));

    journal.clear();
    for (int i = 0; i < 4; ++i) {
        job.installWheelAreas[static_cast<std::size_t>(i)]->OnInteractionCompleted.Invoke();
    }
    // The last installation also resets the count, but then completes the job and sets no further
    // picture.
    EXPECT_THAT(journal, ElementsAre("popup progress 1/4", "popup progress 2/4", "popup progress 3/4",
                                     "popup progress 0/4", "job completed"));
    EXPECT_THAT(Active(job.installWheelAreas), ElementsAre(false, false, false, false));
}

TEST_F(CarChangeJobControllerTest, AJobWithoutAPopupStillRunsItsPhases) {
    CarChangeJobController& job = MakeWheelJob();
    job.LinkCarJobPopup(nullptr);
    job.InitializeCarJobAreas();
    // Eight counts are four removals and four installations. They are made directly on the
    // controller, and the single journal entry shows that the phase change in the middle did not
    // complete the job early.
    for (int i = 0; i < 8; ++i) {
        job.IncrementCompletedActivityCount();
    }
    EXPECT_THAT(journal, ElementsAre("job completed"));
}

}  // namespace
}  // namespace game
