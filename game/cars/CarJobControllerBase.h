#pragma once

#include "engine/callback/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/cars/ICarJobPopup.h"

namespace game {

// One kind of work a car can ask for: counts the activities done at the car's work areas, keeps
// the car's popup up to date, opens and closes the areas and says when the job is complete.
class CarJobControllerBase : public engine::Component {
public:
    // Activities per phase.
    int targetCompletedActivityCount = 0;
    int completedActivitiesCount = 0;
    // The car's popup while this job runs; none when the car got no popup.
    engine::Ref<ICarJobPopup> linkedCarJobPopup;
    engine::Event<> OnCarJobCompleted;

    // The job's turn has come: show the popup for it and open its work areas.
    virtual void InitializeCarJobAreas() = 0;
    // The car starts its entrance: show what needs doing.
    virtual void PrepareCarJob() = 0;
    virtual void LinkCarJobPopup(ICarJobPopup* carJobPopup) { linkedCarJobPopup = carJobPopup; }
    virtual void IncrementCompletedActivityCount() { ++completedActivitiesCount; }

    void CompleteJob() { OnCarJobCompleted.Invoke(); }

protected:
    ICarJobPopup* Popup() const { return linkedCarJobPopup.Get(); }
};

}  // namespace game
