/*
 * Describes the world UI components to the type registry, pairing type and field names with C++
 * classes and member pointers. One helper covers the popups, bars and labels, the other the
 * camera, billboards and pointing arrows. Bases are registered ahead of the types that name them
 * in Inherits, and that order also runs across the two helpers. References that components obtain
 * while running, such as the billboard's camera, are left out.
 */
#include "ui/world/RegisterWorldUiComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "ui/world/ArrowController.h"
#include "ui/world/Billboard.h"
#include "ui/world/CameraController.h"
#include "ui/world/CanvasFaceTest.h"
#include "ui/world/CarJobImageController.h"
#include "ui/world/CarJobPopup.h"
#include "ui/world/FuelTankProgress.h"
#include "ui/world/LockPopup.h"
#include "ui/world/LockWorldTarget.h"
#include "ui/world/PointingArrowPopup.h"
#include "ui/world/PointingArrowTarget.h"
#include "ui/world/ProgressBarBase.h"
#include "ui/world/ProgressPopup.h"
#include "ui/world/PurchaseAreaPopup.h"
#include "ui/world/WorldUIObjectBase.h"

namespace game {

namespace {

// Limits the bar's fill speed and the arrow's hiding distance, the two numbers here that are given
// a range.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

void RegisterWorldPopups(engine::types::TypeRegistry& registry) {
    registry.Component<WorldUIObjectBase>("WorldUIObjectBase")
        .Field("worldPositionOffset", &WorldUIObjectBase::worldPositionOffset);
    // These fields also serve the types that inherit this entry. The fill event and the two
    // running tweens are working state of a live bar and are not listed.
    registry.Component<ProgressBarBase>("ProgressBarBase")
        .Inherits<WorldUIObjectBase>()
        .Field("fillImage", &ProgressBarBase::fillImage)
        .Field("outlineImage", &ProgressBarBase::outlineImage)
        .Field("fillSpeed", &ProgressBarBase::fillSpeed, NON_NEGATIVE)
        .Field("useLerp", &ProgressBarBase::useLerp)
        .Field("invertProgress", &ProgressBarBase::invertProgress)
        .Field("targetProgress", &ProgressBarBase::targetProgress);
    // Adds no fields of its own; the class differs from its base only in overriding OnFrame.
    registry.Component<ProgressPopup>("ProgressPopup").Inherits<ProgressBarBase>();

    // Fuel has a single picture, while wheel, door, mirror and spoiler each have an old and a new
    // one. A further picture member needs its own line here to become a registered field.
    registry.Component<CarJobImageController>("CarJobImageController")
        .Field("wheelOldSprite", &CarJobImageController::wheelOldSprite)
        .Field("wheelNewSprite", &CarJobImageController::wheelNewSprite)
        .Field("fuelSprite", &CarJobImageController::fuelSprite)
        .Field("doorOldSprite", &CarJobImageController::doorOldSprite)
        .Field("doorNewSprite", &CarJobImageController::doorNewSprite)
        .Field("mirrorOldSprite", &CarJobImageController::mirrorOldSprite)
        .Field("mirrorNewSprite", &CarJobImageController::mirrorNewSprite)
        .Field("spoilerOldSprite", &CarJobImageController::spoilerOldSprite)
        .Field("spoilerNewSprite", &CarJobImageController::spoilerNewSprite);
    registry.Component<CarJobPopup>("CarJobPopup")
        .Inherits<WorldUIObjectBase>()
        .Field("progressAreaParent", &CarJobPopup::progressAreaParent)
        .Field("countText", &CarJobPopup::countText)
        .Field("currentProgressText", &CarJobPopup::currentProgressText)
        .Field("targetProgressText", &CarJobPopup::targetProgressText)
        .Field("jobImageController", &CarJobPopup::jobImageController)
        .Field("progressAreaScaleFactor", &CarJobPopup::progressAreaScaleFactor);
    registry.Component<PurchaseAreaPopup>("PurchaseAreaPopup")
        .Inherits<WorldUIObjectBase>()
        .Field("currentProgressText", &PurchaseAreaPopup::currentProgressText)
        .Field("targetProgressText", &PurchaseAreaPopup::targetProgressText);
    registry.Component<LockPopup>("LockPopup").Inherits<WorldUIObjectBase>();
    // The popup link is not a field because the component borrows it from the pool in the first
    // frame.
    registry.Component<LockWorldTarget>("LockWorldTarget");
    registry.Component<FuelTankProgress>("FuelTankProgress").Field("fillText", &FuelTankProgress::fillText);
}

void RegisterGuides(engine::types::TypeRegistry& registry) {
    registry.Component<CameraController>("CameraController");
    registry.Component<Billboard>("Billboard")
        .Field("_ignoreY", &Billboard::_ignoreY)
        .Field("_revertForward", &Billboard::_revertForward);
    // Repeats Billboard's two fields instead of using Inherits, so a field added to the Billboard
    // entry has to be added here as well.
    registry.Component<CanvasFaceTest>("CanvasFaceTest")
        .Field("_ignoreY", &CanvasFaceTest::_ignoreY)
        .Field("_revertForward", &CanvasFaceTest::_revertForward);
    // pointingTarget is left out: it starts as none and is given at run time through SetTarget.
    registry.Component<ArrowController>("ArrowController")
        .Field("arrowOwner", &ArrowController::arrowOwner)
        .Field("rotationCorrection", &ArrowController::rotationCorrection)
        .Field("proximityDisableThreshold", &ArrowController::proximityDisableThreshold, NON_NEGATIVE);
    registry.Component<PointingArrowPopup>("PointingArrowPopup")
        .Inherits<WorldUIObjectBase>()
        .Field("arrowImageRt", &PointingArrowPopup::arrowImageRt)
        .Field("arrowTransitionData", &PointingArrowPopup::arrowTransitionData);
    registry.Component<PointingArrowTarget>("PointingArrowTarget")
        .Field("isAutoEnabled", &PointingArrowTarget::isAutoEnabled);
}

}  // namespace

void RegisterWorldUiComponents(engine::types::TypeRegistry& registry) {
    // Goes first because PointingArrowPopup, in the second helper, inherits WorldUIObjectBase,
    // which this one registers.
    RegisterWorldPopups(registry);
    RegisterGuides(registry);
}

}  // namespace game
