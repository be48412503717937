#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/areas/GrabItemActivityBase.h"

namespace game {

// A supply area whose stand starts full and refills itself from an item template: after a hand-out,
// one new item every itemRegenerationInterval flies from the origin to the next free slot.
class RegenerativeItemGrabArea : public GrabItemActivityBase {
public:
    // Parent of the items it creates; the scene root when left empty.
    engine::Ref<engine::SceneObject> stackItemsParent;
    engine::Ref<engine::SceneObject> stackItemTemplate;
    // Where a new item appears before it flies to its slot; this object's node when left empty.
    engine::Ref<engine::SceneObject> itemRegenerationOrigin;
    float itemRegenerationInterval = 1;
    bool regenerationInProgress = false;

    // Fills every slot of the stand.
    void PopulateAvailableStackItems();
    // Also starts the refill unless it already runs.
    void RemoveFirstAvailableStackItem() override;

protected:
    void OnCreate() override;
    // A refill stopped by deactivation is no longer in progress, so the next hand-out restarts it.
    void OnDisabled() override;

private:
    engine::Routine RegenerateItemRoutine();
    // A copy of the item template at the world placement, under the items' parent, scaled like the slot.
    StackItem* CreateItem(const engine::Vec3& position, const engine::Quat& rotation,
                          const engine::SceneNode& slot);
};

}  // namespace game
