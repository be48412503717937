/*
 * Checks the popups that float above a car job and a purchase area: their texts, the sprite of the
 * current job and the short pulse of the progress area. The job popup is put together in the
 * fixture's constructor, so each test starts with it active. Texts and sprites are read right
 * after a call, while the pulse is followed by letting time pass and reading the area's scale.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/world/WorldPopupFixture.h"
#include "ui/world/CarJobImageController.h"
#include "ui/world/CarJobPopup.h"
#include "ui/world/PurchaseAreaPopup.h"

namespace game {
namespace {

class JobPopupTest : public test::WorldPopupFixture {
protected:
    JobPopupTest() {
        engine::SceneObject& object = PopupObject("Job popup");
        popup = &object.Add<CarJobPopup>();
        // The current and target texts hang under this area and grow with its pulse, while the job
        // count and the picture sit beside it and keep their size.
        engine::SceneObject& area = Object("Progress area", &object.Node());
        popup->progressAreaParent = &area.Add<engine::UiRect>();
        popup->countText = &Object("Count", &object.Node()).Add<engine::Text>();
        popup->currentProgressText = &Object("Current", &area.Node()).Add<engine::Text>();
        popup->targetProgressText = &Object("Target", &area.Node()).Add<engine::Text>();
        engine::SceneObject& picture = Object("Picture", &object.Node());
        image = &picture.Add<engine::Image>();
        // Placed on the same object as the image whose sprite it changes. The sprite names differ
        // from one another so that a mix-up of two jobs would be noticed.
        images = &picture.Add<CarJobImageController>();
        images->wheelOldSprite = "wheel_old";
        images->wheelNewSprite = "wheel_new";
        images->fuelSprite = "fuel";
        images->doorOldSprite = "door_old";
        images->doorNewSprite = "door_new";
        images->mirrorOldSprite = "mirror_old";
        images->mirrorNewSprite = "mirror_new";
        images->spoilerOldSprite = "spoiler_old";
        images->spoilerNewSprite = "spoiler_new";
        popup->jobImageController = images;
        // Activated once all references are set, so the popup does not start half wired.
        object.SetActive(true);
    }

    // Reads one axis only and takes the scale to be the same on the others.
    float AreaScale() const { return popup->progressAreaParent->Node().LocalScale().x; }

    CarJobPopup* popup = nullptr;
    CarJobImageController* images = nullptr;
    engine::Image* image = nullptr;
};

struct ProgressCase {
    int current;
    int target;
    const char* currentText;
    const char* targetText;
    bool pulses;
};

class JobProgress : public JobPopupTest, public testing::WithParamInterface<ProgressCase> {};

// No pulse at 0 and none when current equals target. The case 5 of 4 does pulse, so the end is
// recognised by equality and not by having reached the target.
INSTANTIATE_TEST_SUITE_P(Cases, JobProgress,
                         testing::Values(ProgressCase{0, 4, "0/", "4", false},
                                         ProgressCase{4, 4, "4/", "4", false},
                                         ProgressCase{3, 4, "3/", "4", true},
                                         ProgressCase{1, 20, "1/", "20", true},
                                         ProgressCase{5, 4, "5/", "4", true}));

TEST_P(JobProgress, TheTextsAreWrittenAndTheAreaPulsesOnlyBetweenStartAndEnd) {
    const ProgressCase& step = GetParam();
    // Sets the peak of the pulse before it starts, so the check at the peak has a known value.
    popup->ChangeScaleFactor(1.25f);

    popup->ChangeJobProgress(step.current, step.target);
    // The pulse takes 0.2 s in all: it peaks at 0.1 s with 1.25 and is back at 1 after another 0.1
    // s.
    Seconds(0.1f);

    EXPECT_EQ(popup->currentProgressText->Content(), step.currentText);
    EXPECT_EQ(popup->targetProgressText->Content(), step.targetText);
    EXPECT_NEAR(AreaScale(), step.pulses ? 1.25f : 1, 1e-4f);
    Seconds(0.1f);
    EXPECT_NEAR(AreaScale(), 1, 1e-4f);
}

TEST_F(JobPopupTest, PulsesStartedBeforeTheLastEndsOverlapAndTheAreaComesBackToOne) {
    popup->ChangeJobProgress(1, 20);
    Seconds(0.05f);
    // Taken at 0.05 s, while the first pulse is still growing. The second pulse starts from here,
    // and the area must go on growing and not jump back.
    const float midway = AreaScale();
    popup->ChangeJobProgress(2, 20);
    Seconds(0.05f);
    EXPECT_GT(AreaScale(), midway);

    // Long enough for both pulses to end. The area must settle at 1, not at the enlarged size it
    // had when the second pulse began.
    Seconds(0.3f);
    EXPECT_NEAR(AreaScale(), 1, 1e-4f);
    EXPECT_EQ(popup->currentProgressText->Content(), "2/");
}

TEST_F(JobPopupTest, TheJobCountReadsDoneSlashAll) {
    popup->ChangeJobCount(1, 3);
    EXPECT_EQ(popup->countText->Content(), "1/3");
    popup->ChangeJobCount(2, 2);
    EXPECT_EQ(popup->countText->Content(), "2/2");
}

TEST_F(JobPopupTest, EveryJobPictureHasItsOwnSpriteAndAValueOutsideTheListClearsIt) {
    // The numbers are the values of the enum, so inserting a job in the middle of it would shift
    // the pictures and fail here.
    const std::pair<int, const char*> pictures[] = {
        {0, "wheel_old"},  {1, "wheel_new"},  {2, "fuel"},        {3, "door_old"},    {4, "door_new"},
        {5, "mirror_old"}, {6, "mirror_new"}, {7, "spoiler_old"}, {8, "spoiler_new"},
    };
    for (const auto& [value, sprite] : pictures) {
        popup->ChangeJobImage(static_cast<CarJobImageType>(value));
        EXPECT_EQ(image->Picture(), sprite) << "value " << value;
    }
    for (int outside : {9, -1}) {
        // A known sprite is set first; without it the second round would find the picture already
        // cleared and prove nothing.
        image->SetPicture("wheel_old");
        popup->ChangeJobImage(static_cast<CarJobImageType>(outside));
        EXPECT_EQ(image->Picture(), "") << "value " << outside;
    }
}

TEST_F(JobPopupTest, APurchasePopupShowsThePaidGoldAndThePrice) {
    engine::SceneObject& object = PopupObject("Purchase popup");
    auto& purchase = object.Add<PurchaseAreaPopup>();
    purchase.currentProgressText = &Object("Paid", &object.Node()).Add<engine::Text>();
    purchase.targetProgressText = &Object("Price", &object.Node()).Add<engine::Text>();
    object.SetActive(true);

    // Here the two numbers stand alone, without the slash that the job popup adds to its current
    // value.
    purchase.ChangeProgress(12, 150);

    EXPECT_EQ(purchase.currentProgressText->Content(), "12");
    EXPECT_EQ(purchase.targetProgressText->Content(), "150");
}

}  // namespace
}  // namespace game
