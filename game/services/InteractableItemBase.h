#pragma once

#include "engine/scene/Component.h"

namespace game {

// Something that can still take work: helper workers plan their trips by it.
class InteractableItemBase : public engine::Component {
public:
    // How many more units of work it can take now.
    virtual int GetRemainingJobTicksCount() const = 0;
};

}  // namespace game
