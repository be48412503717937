#pragma once

#include <string_view>
#include <vector>

#include "engine/callback/Event.h"
#include "engine/level/types/LevelCallbackList.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSequence.h"
#include "game/player/StackItem.h"
#include "game/player/StackItemType.h"
#include "game/services/UpgradeData.h"

namespace game {

// The pile of items a character carries on a node of its body, bottom first. Decides whether an
// item fits, where it sits and which item goes out; the areas decide when. Each item's place is
// fixed when it arrives: n times its spacing, n being the number of items before it.
class StackControllerBase : public engine::Component {
public:
    // The node stacked items are parented under; this object's own node when left empty.
    engine::Ref<engine::SceneObject> stackOrigin;
    engine::Vec3 stackItemGap{0, 0, 0};
    float itemGrabDuration = 0.5f;
    bool isCausingVibration = true;
    std::vector<engine::Ref<StackItem>> stackItems;
    int stackCapacity = 0;
    // (items now on the stack, capacity)
    engine::Event<int, int> OnStackItemCountChanged;
    // Called when an item comes onto the stack, and when one is taken off to be placed: what a level
    // plays or shows for it.
    engine::types::LevelCallbackList OnItemPickedUp;
    engine::types::LevelCallbackList OnItemPutDown;

    int StackCapacity() const { return stackCapacity; }
    bool IsCausingVibration() const { return isCausingVibration; }
    int StackItemCount() const { return static_cast<int>(stackItems.size()); }
    // How many items of the type the stack holds.
    int StackItemCount(game::StackItemType stackItemType) const;

    // Puts the item on top and flies it to its place; false (nothing changes) when the stack is full.
    virtual bool TryRegisterStackedItem(StackItem& stackItem);
    // Takes the topmost item of the type off the stack; the caller then places it.
    virtual bool TryRetrieveStackedItem(game::StackItemType stackItemType, StackItem*& resStackItem);
    // Feedback after an item moved.
    virtual bool TryVibrate() = 0;

    // Throws every item towards a world position; they are destroyed and the stack emptied 0.5 s later.
    bool TryDisposeStackItems(const engine::Vec3& disposalPosition);
    // Handler of the capacity stat events; `level` is not used.
    void UpdateStackCapacity(int level, UpgradeData data);
    void UpdateStackItemCount();

    // What this stack has done so far, for the headless run's summary.
    int PickedUpCount() const { return pickedUpCount_; }
    int PutDownCount() const { return putDownCount_; }
    int ThrownAwayCount() const { return thrownAwayCount_; }
    // Who carries the stack, as the play events name it: the helper's object name, "player" for the player.
    virtual std::string_view HolderName() const;

    static constexpr float ITEM_JUMP_POWER = 0.15f;
    static constexpr float DISPOSAL_DURATION = 0.5f;
    static constexpr float DISPOSAL_SHRINK_DURATION = 0.35f;

protected:
    engine::SceneNode& OriginNode() const;

private:
    void ClearDisposedItems();
    // Stops, where it stands, the flight this stack last sent the item on, so that whoever takes the
    // item next moves it alone.
    void StopFlight(const StackItem& item);
    void RaiseItemEvent(std::string_view event, const StackItem& item) const;

    // The flight this stack last sent each item on: a few at a time, kept in a list whose room
    // stays from one item to the next.
    struct Flight {
        const StackItem* item;
        engine::TweenSequence sequence;
    };
    // Sends the item on a new flight in place of the one it had.
    void SetFlight(const StackItem& item, engine::TweenSequence sequence);
    std::vector<Flight>::iterator FlightOf(const StackItem& item);

    std::vector<Flight> flights_;

    int pickedUpCount_ = 0;
    int putDownCount_ = 0;
    int thrownAwayCount_ = 0;
};

}  // namespace game
