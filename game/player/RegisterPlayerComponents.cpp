/*
 * Binds the names used in level data to C++ enum values and class members, so that a level can set
 * up stacks, player components and helper workers. Enums are entered first, then each abstract
 * base as a record ahead of the components that inherit its fields. Members that are found or
 * computed at run time, such as pointers to sibling components, are not entered and keep the
 * defaults of their class.
 */
#include "game/player/RegisterPlayerComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "game/player/AnimationControllerBase.h"
#include "game/player/FSMAgent.h"
#include "game/player/HelperAnimationController.h"
#include "game/player/HelperStackController.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStackController.h"
#include "game/player/PlayerState.h"
#include "game/player/PlayerStateController.h"
#include "game/player/StackItem.h"
#include "game/player/StackItemType.h"
#include "game/services/InteractableItemBase.h"

namespace game {

namespace {

// Shorthand for the range given below to durations, delays, the speed and the input threshold.
// Zero is within it.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

}  // namespace

void RegisterPlayerComponents(engine::types::TypeRegistry& registry) {
    // These strings match what StackItemTypeName returns, which the play events use. A new item
    // type therefore needs an entry in the enum, in that switch and here.
    registry.Enum<StackItemType>("StackItemType", {{"OldWheel", StackItemType::OldWheel},
                                                   {"NewWheel", StackItemType::NewWheel},
                                                   {"FuelCanister", StackItemType::FuelCanister},
                                                   {"OldSpoiler", StackItemType::OldSpoiler},
                                                   {"NewSpoiler", StackItemType::NewSpoiler},
                                                   {"OldMirror", StackItemType::OldMirror},
                                                   {"NewMirror", StackItemType::NewMirror},
                                                   {"OldDoor", StackItemType::OldDoor},
                                                   {"NewDoor", StackItemType::NewDoor}});
    // Here too the strings repeat the enumerator names; renaming an enumerator in C++ leaves the
    // level data valid as long as its string stays.
    registry.Enum<PlayerState>("PlayerState", {{"Idle", PlayerState::Idle},
                                               {"HoldsItems", PlayerState::HoldsItems},
                                               {"HoldsHose", PlayerState::HoldsHose}});
    // The two force flags decide whether their partner value is read: with forceScale off,
    // stackScaleValue has no effect, and with forceStackSpace off the stack's own stackItemGap
    // spaces the item.
    registry.Component<StackItem>("StackItem")
        .Field("stackItemType", &StackItem::stackItemType)
        .Field("stackRotationValue", &StackItem::stackRotationValue)
        .Field("forceScale", &StackItem::forceScale)
        .Field("stackScaleValue", &StackItem::stackScaleValue)
        .Field("forceStackSpace", &StackItem::forceStackSpace)
        .Field("stackSpaceValue", &StackItem::stackSpaceValue);
    // Abstract bases register as records, so that fields may refer to any of their kinds.
    registry.Record<StackControllerBase>("StackControllerBase")
        .Field("stackOrigin", &StackControllerBase::stackOrigin)
        .Field("stackItemGap", &StackControllerBase::stackItemGap)
        .Field("itemGrabDuration", &StackControllerBase::itemGrabDuration, NON_NEGATIVE)
        .Field("isCausingVibration", &StackControllerBase::isCausingVibration)
        .Field("OnItemPickedUp", &StackControllerBase::OnItemPickedUp)
        .Field("OnItemPutDown", &StackControllerBase::OnItemPutDown);
    // The capacity is not a field, because GameStatsController supplies it through its event. The
    // state controller is looked up on the same object in OnCreate.
    registry.Component<PlayerStackController>("PlayerStackController")
        .Inherits<StackControllerBase>()
        .Field("cashBlockOrigin", &PlayerStackController::cashBlockOrigin)
        .Field("maxCapacityPopup", &PlayerStackController::maxCapacityPopup);
    // Has no fields beyond those of the base record.
    registry.Component<HelperStackController>("HelperStackController").Inherits<StackControllerBase>();
    // The speed is held to zero or more, while the correction is an angle offset and may have
    // either sign.
    registry.Component<PlayerMovementController>("PlayerMovementController")
        .Field("movementSpeed", &PlayerMovementController::movementSpeed, NON_NEGATIVE)
        .Field("rotationCorrection", &PlayerMovementController::rotationCorrection);
    // Entered without fields: the current state is private and starts as Idle.
    registry.Component<PlayerStateController>("PlayerStateController");
    // Whether a hose is held, and which tank it belongs to, are not fields; both start from the
    // class defaults, no hose and no tank.
    registry.Component<PlayerHoseController>("PlayerHoseController")
        .Field("hoseTarget", &PlayerHoseController::hoseTarget);
    // Both animation controllers below inherit these two hand targets, so a level sets them the
    // same way for player and helpers.
    registry.Record<AnimationControllerBase>("AnimationControllerBase")
        .Field("ikRightHandTarget", &AnimationControllerBase::ikRightHandTarget)
        .Field("ikLeftHandTarget", &AnimationControllerBase::ikLeftHandTarget);
    registry.Component<PlayerAnimationController>("PlayerAnimationController")
        .Inherits<AnimationControllerBase>()
        .Field("moveAnimationInputThreshold", &PlayerAnimationController::moveAnimationInputThreshold,
               NON_NEGATIVE);
    registry.Component<HelperAnimationController>("HelperAnimationController")
        .Inherits<AnimationControllerBase>();
    // Only the two delays carry a range.
    registry.Component<FSMAgent>("FSMAgent")
        .Field("itemSupplyPosition", &FSMAgent::itemSupplyPosition)
        .Field("itemDepositPosition", &FSMAgent::itemDepositPosition)
        .Field("idlePosition", &FSMAgent::idlePosition)
        .Field("dumpsterPosition", &FSMAgent::dumpsterPosition)
        .Field("linkedInteractableItem", &FSMAgent::linkedInteractableItem)
        .Field("depositStateDelay", &FSMAgent::depositStateDelay, NON_NEGATIVE)
        .Field("supplyStateDelay", &FSMAgent::supplyStateDelay, NON_NEGATIVE);
}

}  // namespace game
