#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/world/LockPopup.h"

namespace game {

// Shows a lock icon over its object while the object is enabled. The icon comes from the pool in
// the first frame and is handed back (deactivated) whenever the object is disabled or destroyed.
// With the pool exhausted the object simply shows no lock.
class LockWorldTarget : public engine::Component {
public:
    engine::Ref<LockPopup> linkedLockPopup;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ToggleLinkedPopup(bool active);
};

}  // namespace game
