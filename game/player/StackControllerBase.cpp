/*
 * Keeps the carried items in a list, bottom first, together with a record of the tween that last
 * moved each one. Adding an item parents it, starts its flight and lists it; taking one off stops
 * the flight and unlists it before the caller gets to place it. Disposal works in two steps: the
 * items fly off at once, and a delayed callback destroys them and empties the list. Each change of
 * list or capacity ends in the count event, which listeners such as the capacity marker rely on.
 */
#include "game/player/StackControllerBase.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "framework/core/Math_Utilities.h"
#include "framework/core/RoutineHost.h"
#include "game/services/PlayEvents.h"

namespace game {

engine::SceneNode& StackControllerBase::OriginNode() const {
    return stackOrigin != nullptr ? stackOrigin->Node() : Node();
}

bool StackControllerBase::TryRegisterStackedItem(StackItem& stackItem) {
    // Uses "at least" because an upgrade event may set a capacity below the number of items
    // already carried; the stack then takes nothing more until it has room.
    if (StackItemCount() >= stackCapacity) {
        return false;
    }
    engine::SceneNode& itemNode = stackItem.Node();
    if (stackItem.ForceScale()) {
        itemNode.SetLocalScale(stackItem.StackScaleValue());
    }
    const engine::Vec3 spacing = stackItem.ForceStackSpace() ? stackItem.StackSpaceValue() : stackItemGap;
    itemNode.SetParent(&OriginNode());
    // Read before the item is listed, so the first one sits at the origin. With a spacing of (0,
    // 0.2, 0) the third item goes to 2 times that, (0, 0.4, 0).
    const engine::Vec3 place = static_cast<float>(StackItemCount()) * spacing;
    SetFlight(
        stackItem,
        engine::TweenSequence::Create(World())
            .Append(engine::Tween::LocalJump(itemNode, place, ITEM_JUMP_POWER, 1, itemGrabDuration))
            .Join(engine::Tween::LocalRotate(itemNode, stackItem.StackRotationValue(), itemGrabDuration)));
    // The item counts at once, while it still flies.
    stackItems.emplace_back(&stackItem);
    ++pickedUpCount_;
    RaiseItemEvent("item_picked_up", stackItem);
    OnItemPickedUp.Invoke();
    UpdateStackItemCount();
    return true;
}

// Skips references that have become null, whereas the count without a type is the plain list size
// and includes them.
int StackControllerBase::StackItemCount(game::StackItemType stackItemType) const {
    return static_cast<int>(std::count_if(stackItems.begin(), stackItems.end(), [&](const auto& item) {
        return item != nullptr && item->StackItemType() == stackItemType;
    }));
}

bool StackControllerBase::TryRetrieveStackedItem(game::StackItemType stackItemType,
                                                 StackItem*& resStackItem) {
    resStackItem = nullptr;
    for (auto it = stackItems.rbegin(); it != stackItems.rend(); ++it) {
        StackItem* item = it->Get();
        if (item != nullptr && item->StackItemType() == stackItemType) {
            resStackItem = item;
            // Without this the unfinished jump would go on moving the item against whatever the
            // caller does with it.
            StopFlight(*item);
            // A reverse iterator's base points one element further on, hence the step. For a match
            // at index 1 of 3, it.base() is index 2 and next(it).base() is index 1, the item
            // itself.
            stackItems.erase(std::next(it).base());
            ++putDownCount_;
            RaiseItemEvent("item_put_down", *item);
            OnItemPutDown.Invoke();
            UpdateStackItemCount();
            return true;
        }
    }
    return false;
}

bool StackControllerBase::TryDisposeStackItems(const engine::Vec3& disposalPosition) {
    if (stackItems.empty()) {
        return false;
    }
    for (const engine::Ref<StackItem>& item : stackItems) {
        if (item == nullptr) {
            continue;
        }
        engine::SceneNode& itemNode = item->Node();
        // Detached so that the item no longer follows the carrier while it flies to a world
        // position.
        itemNode.SetParent(nullptr);
        StopFlight(*item);
        SetFlight(*item, engine::TweenSequence::Create(World())
                             .Append(engine::Tween::Jump(itemNode, disposalPosition, ITEM_JUMP_POWER, 1,
                                                         DISPOSAL_DURATION))
                             .Join(engine::Tween::Scale(itemNode, 0.0f, DISPOSAL_SHRINK_DURATION)));
    }
    // Waits as long as the jump lasts; the shrink, at 0.35 s, has ended by then. The stack itself
    // may be gone by that time, so the callback holds a reference and tests it.
    framework::RoutineHost::Execute(DISPOSAL_DURATION, [stack = engine::Ref<StackControllerBase>(this)] {
        if (stack != nullptr) {
            stack->ClearDisposedItems();
        }
    });
    // The list still holds the items: this reports the old count.
    UpdateStackItemCount();
    return true;
}

void StackControllerBase::ClearDisposedItems() {
    for (const engine::Ref<StackItem>& item : stackItems) {
        if (item != nullptr) {
            World().Destroy(item->Object());
            ++thrownAwayCount_;
            RaiseItemEvent("item_thrown_away", *item);
        }
    }
    // Both lists are emptied before the event, so listeners receive a count of 0.
    stackItems.clear();
    flights_.clear();
    UpdateStackItemCount();
}

// Does nothing for an item without a record, so callers need not check first.
void StackControllerBase::StopFlight(const StackItem& item) {
    if (const auto flight = FlightOf(item); flight != flights_.end()) {
        flight->sequence.Kill();
        flights_.erase(flight);
    }
}

void StackControllerBase::SetFlight(const StackItem& item, engine::TweenSequence sequence) {
    if (const auto flight = FlightOf(item); flight != flights_.end()) {
        // Keeps one record per item. The old sequence is replaced but not killed here, which is
        // why disposal calls StopFlight first.
        flight->sequence = sequence;
    } else {
        flights_.push_back({&item, sequence});
    }
}

std::vector<StackControllerBase::Flight>::iterator StackControllerBase::FlightOf(const StackItem& item) {
    // Compares addresses only and does not read the item. The iterator is valid until flights_
    // next changes.
    return std::find_if(flights_.begin(), flights_.end(),
                        [&](const Flight& each) { return each.item == &item; });
}

void StackControllerBase::UpdateStackCapacity(int /*level*/, UpgradeData data) {
    stackCapacity = framework::Math_Utilities::TruncateToInt(data.data);
    // The count is unchanged, but listeners compare it with the capacity and need the new value.
    // Items above a lowered capacity stay on the stack.
    UpdateStackItemCount();
    engine::Log::Info("Object " + Object().Name() + " - capacity set to " + std::to_string(stackCapacity));
}

void StackControllerBase::UpdateStackItemCount() {
    OnStackItemCountChanged.Invoke(StackItemCount(), stackCapacity);
}

std::string_view StackControllerBase::HolderName() const {
    return Object().Name();
}

void StackControllerBase::RaiseItemEvent(std::string_view event, const StackItem& item) const {
    PlayEvents::Of(World()).Raise(event,
                                  {{"item", StackItemTypeName(item.StackItemType())}, {"by", HolderName()}});
}

}  // namespace game
