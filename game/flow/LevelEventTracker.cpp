/*
 * Drives the level's progression from three game events. A generated car gets its job list, a
 * repaired car is counted and may reveal the next purchase area, and a purchase moves the arrow
 * and may order a parts car. Repairs and purchases also make the level progress save itself. Job
 * choice puts a newly bought part that has never been fitted first and otherwise rolls between
 * parts and wheels or fuel. All of it asks the level progress for area statuses at the moment of
 * the event, so no status is cached here.
 */
#include "game/flow/LevelEventTracker.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/events/AreaUnlockedData.h"
#include "framework/events/EventController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarGeneratedData.h"
#include "game/cars/CarRepairedData.h"
#include "game/cars/CarSequenceController.h"
#include "game/flow/LevelProgressController.h"
#include "game/services/ICameraPreview.h"
#include "game/services/IPointingArrow.h"

namespace game {

namespace {

// Seeds are drawn from 0 up to, but not including, the largest int.
constexpr int SEED_LIMIT = 2147483647;
// These limits are compared with rolls between 0 and 100, and their comparisons differ: EVEN_ODDS
// splits below 50 from 50 and up, WHEELS_TOO_FROM includes 51, and the two fuel limits include
// their own value.
constexpr int EVEN_ODDS = 50;
constexpr int WHEELS_TOO_FROM = 51;
constexpr int WHEELS_AND_FUEL_UP_TO = 33;
constexpr int FUEL_ONLY_UP_TO = 66;

bool Contains(const std::vector<engine::SceneObject*>& objects, const engine::SceneObject* object) {
    return object != nullptr && std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void LevelEventTracker::OnCreate() {
    // The job methods dereference this optional without a check, so it is filled before the
    // listeners that lead to them are registered.
    rng.emplace(World().Random().Range(0, SEED_LIMIT));
    levelProgressController = Object().Get<LevelProgressController>();
    carSequenceController = Object().Get<CarSequenceController>();
    framework::EventController::AddListener(
        framework::ObservedEventType::CarGenerated,
        framework::GameEventHandler::Of<&LevelEventTracker::OnCarGenerated>(this));
    framework::EventController::AddListener(
        framework::ObservedEventType::CarRepaired,
        framework::GameEventHandler::Of<&LevelEventTracker::OnCarRepaired>(this));
    framework::EventController::AddListener(
        framework::ObservedEventType::AreaUnlocked,
        framework::GameEventHandler::Of<&LevelEventTracker::OnAreaUnlocked>(this));
}

void LevelEventTracker::OnFirstFrame() {
    // The mirror stand's status is restored by the level progress in its own OnCreate, so it is
    // read here, after the creation step, and not in this class's OnCreate.
    UpdateFuelAreaBlock();
}

// A missing area or missing level progress reads as disabled, which makes IsHidden true and
// IsBought false for it.
int LevelEventTracker::AreaStatus(const engine::SceneObject* area) const {
    if (area == nullptr || levelProgressController == nullptr) {
        return LevelProgressController::AREA_STATUS_DISABLED;
    }
    return levelProgressController->GetAreaStatus(*area);
}

bool LevelEventTracker::IsBought(const engine::SceneObject* area) const {
    return AreaStatus(area) == LevelProgressController::AREA_STATUS_UNLOCKED;
}

bool LevelEventTracker::IsHidden(const engine::SceneObject* area) const {
    return AreaStatus(area) == LevelProgressController::AREA_STATUS_DISABLED;
}

std::vector<int> LevelEventTracker::GetUnlockedCarSlotIndices() const {
    std::vector<int> slots;
    if (IsBought(carSlotOneArea.Get())) {
        slots.push_back(1);
    }
    if (IsBought(carSlotTwoArea.Get())) {
        slots.push_back(2);
    }
    return slots;
}

std::vector<CarJobType> LevelEventTracker::GetAvailablePartJobTypes() const {
    std::vector<CarJobType> parts;
    if (IsBought(mirrorStandArea.Get())) {
        parts.push_back(CarJobType::Mirror);
    }
    if (IsBought(spoilerStandArea.Get())) {
        parts.push_back(CarJobType::Spoiler);
    }
    if (IsBought(doorStandArea.Get())) {
        parts.push_back(CarJobType::Door);
    }
    return parts;
}

// Finds a part whose stand is bought but whose job was never completed, checking mirror, spoiler
// and door in that order. With 3 mirror jobs done, no spoiler job and both stands bought, it gives
// Spoiler. The counters rise only on repair, so cars arriving before that first repair get the
// same part. On false, jobType is left at Wheels.
bool LevelEventTracker::TryFirstUnlockedJobType(CarJobType& jobType) const {
    jobType = CarJobType::Wheels;
    if (levelProgressController == nullptr) {
        return false;
    }
    if (levelProgressController->CompletedMirrorJobs() == 0 && IsBought(mirrorStandArea.Get())) {
        engine::Log::Info("Returning mirrors");
        jobType = CarJobType::Mirror;
        return true;
    }
    if (levelProgressController->CompletedSpoilerJobs() == 0 && IsBought(spoilerStandArea.Get())) {
        engine::Log::Info("Returning spoiler");
        jobType = CarJobType::Spoiler;
        return true;
    }
    if (levelProgressController->CompletedDoorJobs() == 0 && IsBought(doorStandArea.Get())) {
        engine::Log::Info("Returning doors");
        jobType = CarJobType::Door;
        return true;
    }
    return false;
}

std::vector<CarJobType> LevelEventTracker::GetAvailableCarJobs() {
    if (alwaysUseSpecificCarJob) {
        return {specificCarJob};
    }
    const std::vector<CarJobType> parts = GetAvailablePartJobTypes();
    CarJobType firstJob = CarJobType::Wheels;
    const bool first = TryFirstUnlockedJobType(firstJob);
    // One roll serves both branches below. With a first-time part, 70 adds fuel and 20 adds
    // wheels; without one, 20 asks for a random bought part and 70 for wheels or fuel.
    const int roll = rng->RollRandomIntInRange(0, 100);
    if (first) {
        // Fuel is offered without checking the tank: with its areas set, the reveal chain opens
        // the part stands only after the fuel tank has been bought.
        return {firstJob, roll >= EVEN_ODDS ? CarJobType::Fuel : CarJobType::Wheels};
    }
    if (roll < EVEN_ODDS && !parts.empty()) {
        const int last = static_cast<int>(parts.size()) - 1;
        // The draw reaches the number of parts only for a unit roll of exactly 1: the last part then.
        const int index = std::min(rng->RollRandomIntInRange(0, last + 1), last);
        return GetPartJobs(parts[static_cast<std::size_t>(index)]);
    }
    // Also reached on a low roll when no part stand is bought yet.
    return GetWheelFuelJobs();
}

// The part always comes first in the list; a roll of 51 or more adds wheels, so about half of
// these cars ask for both.
std::vector<CarJobType> LevelEventTracker::GetPartJobs(CarJobType partJob) {
    std::vector<CarJobType> jobs{partJob};
    if (rng->RollRandomIntInRange(0, 100) >= WHEELS_TOO_FROM) {
        jobs.push_back(CarJobType::Wheels);
    }
    return jobs;
}

std::vector<CarJobType> LevelEventTracker::GetWheelFuelJobs() {
    // Until the tank is bought no car from this path asks for fuel, and no roll is drawn.
    if (!IsBought(fuelTankArea.Get())) {
        return {CarJobType::Wheels};
    }
    const int roll = rng->RollRandomIntInRange(0, 100);
    // A roll of 0 to 33 gives both jobs, 34 to 66 fuel alone and 67 or more wheels alone, roughly
    // a third each.
    if (roll <= WHEELS_AND_FUEL_UP_TO) {
        return {CarJobType::Wheels, CarJobType::Fuel};
    }
    if (roll <= FUEL_ONLY_UP_TO) {
        return {CarJobType::Fuel};
    }
    return {CarJobType::Wheels};
}

void LevelEventTracker::OnCarGenerated(const std::any& payload) {
    // The cast throws std::bad_any_cast when the payload holds another type, so senders of this
    // event must pass exactly CarGeneratedData.
    CarController* car = std::any_cast<const CarGeneratedData&>(payload).generatedCarController;
    if (car != nullptr) {
        car->SetAvailableCarJobs(GetAvailableCarJobs());
    }
    ShowCarEntrance();
}

void LevelEventTracker::OnCarRepaired(const std::any& payload) {
    if (levelProgressController == nullptr) {
        return;
    }
    // Counted before anything is revealed, so the RefreshData at the end stores the new counters
    // together with the new areas.
    levelProgressController->RegisterCompletedJob(
        std::any_cast<const CarRepairedData&>(payload).completedJobTypes);
    const auto showPartsRoom = [this] { ShowPartsRoom(); };
    // Each area waits for the one before it to be bought, and a freshly revealed area is not
    // bought yet, so the chain normally moves one step per repair. The first repair shows the
    // wheel stand; once that is bought, the next repair shows the fuel tank. Car slot two and the
    // fuel helper both wait for the door stand and appear together, with the arrow set last to the
    // fuel helper.
    UnlockArea(wheelStandArea.Get(), nullptr);
    UnlockArea(fuelTankArea.Get(), wheelStandArea.Get());
    UnlockArea(carSlotOneArea.Get(), fuelTankArea.Get());
    UnlockArea(wheelHelperArea.Get(), carSlotOneArea.Get());
    UnlockArea(mirrorStandArea.Get(), wheelHelperArea.Get(), showPartsRoom);
    UnlockArea(spoilerStandArea.Get(), mirrorStandArea.Get(), showPartsRoom);
    UnlockArea(doorStandArea.Get(), spoilerStandArea.Get(), showPartsRoom);
    UnlockArea(carSlotTwoArea.Get(), doorStandArea.Get());
    UnlockArea(fuelHelperArea.Get(), doorStandArea.Get());
    // Runs after the chain so that the repair that reveals the mirror stand also swaps the fuel
    // area block.
    UpdateFuelAreaBlock();
    levelProgressController->RefreshData();
}

void LevelEventTracker::UnlockArea(engine::SceneObject* unlockableArea, engine::SceneObject* previousArea,
                                   const std::function<void()>& unlockAction) {
    // Areas already visible or bought stop here, which lets the whole chain be run again after
    // every repair without moving the arrow back.
    if (unlockableArea == nullptr || !IsHidden(unlockableArea)) {
        return;
    }
    if (previousArea != nullptr && !IsBought(previousArea)) {
        return;
    }
    unlockableArea->SetActive(true);
    if (previousArea != nullptr && unlockAction) {
        unlockAction();
    }
    IPointingArrow::PointAt(unlockableArea->Node());
}

void LevelEventTracker::OnAreaUnlocked(const std::any& payload) {
    // Saves the purchase first, before the arrow, the camera and the parts cars react to it.
    if (levelProgressController != nullptr) {
        levelProgressController->RefreshData();
    }
    const std::vector<engine::SceneObject*>& targets =
        std::any_cast<const framework::AreaUnlockedData&>(payload).purchasedAreaGOs;
    // The arrow goes to a different object than the one tested, so wheelSupplyArea needs its own
    // check. The fuel case below needs none, since Contains is false for an unset object.
    if (Contains(targets, wheelStand.Get()) && wheelSupplyArea) {
        IPointingArrow::PointAt(wheelSupplyArea->Node());
    }
    if (Contains(targets, fuelSupplyArea.Get())) {
        IPointingArrow::PointAt(fuelSupplyArea->Node());
        ShowFuelSupply();
    }
    // Orders one parts car for each mirror, spoiler or door area among the purchase's targets;
    // entries may be null.
    for (const engine::SceneObject* target : targets) {
        const bool partArea = target != nullptr && (target == mirrorArea.Get() ||
                                                    target == spoilerArea.Get() || target == doorArea.Get());
        if (partArea && carSequenceController != nullptr) {
            carSequenceController->RegisterPartsCar();
        }
    }
}

void LevelEventTracker::UpdateFuelAreaBlock() {
    // True as soon as the mirror stand is visible, whether or not it is bought.
    fuelAreaBlockData.ToggleReplacement(!IsHidden(mirrorStandArea.Get()));
}

void LevelEventTracker::Preview(engine::SceneObject* viewpoint, float startDelay) {
    ICameraPreview* camera = ICameraPreview::Find();
    // Without a camera or a viewpoint the preview is skipped silently and the game goes on.
    if (camera != nullptr && viewpoint != nullptr) {
        camera->PreviewPosition(viewpoint->Node(), PREVIEW_RETURN_DELAY, PREVIEW_TRANSITION_DURATION,
                                startDelay);
    }
}

void LevelEventTracker::ShowCarEntrance() {
    // Repeats for each arriving car until the first repair is counted.
    if (levelProgressController != nullptr && levelProgressController->CarsRepaired() == 0) {
        Preview(carEntrancePreview.Get(), 0);
    }
}

void LevelEventTracker::ShowFuelSupply() {
    Preview(fuelSupplyPreview.Get(), PREVIEW_START_DELAY);
}

void LevelEventTracker::ShowPartsRoom() {
    Preview(partsRoomPreview.Get(), PREVIEW_START_DELAY);
}

void LevelEventTracker::ShowWheelSupply() {
    Preview(wheelSupplyPreview.Get(), PREVIEW_START_DELAY);
}

}  // namespace game
