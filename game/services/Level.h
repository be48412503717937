#pragma once

#include <vector>

#include "engine/callback/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The root of a level: announces the level once it exists and tells drivers where to wait.
class Level : public engine::Component {
public:
    // One per car slot: where the driver of the car in that slot waits.
    std::vector<engine::Ref<engine::SceneObject>> driverWaitPositions;
    engine::Event<> OnLevelInitialized;

    // Invokes OnLevelInitialized and raises LevelInitialized on the bus.
    void StartLevel();
    engine::Vec3 GetDriverWaitPosition(int index) const;
    void DestroyLevel();

protected:
    // A level placed in the scene starts itself; one that was already started (as CreateLevel
    // does) is not announced a second time, so its listeners start their work once.
    void OnFirstFrame() override;

private:
    bool hasStarted = false;
};

}  // namespace game
