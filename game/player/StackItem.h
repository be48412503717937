#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/player/StackItemType.h"

namespace game {

// Marks a scene object as something a character can carry on its stack, and says how it sits there.
class StackItem : public engine::Component {
public:
    game::StackItemType stackItemType = game::StackItemType::OldWheel;
    // Local rotation (Euler degrees) taken on a stack.
    engine::Vec3 stackRotationValue{0, 0, 0};
    // When set, the local scale becomes stackScaleValue as the item is stacked.
    bool forceScale = false;
    engine::Vec3 stackScaleValue{1, 1, 1};
    // When set, the item is spaced by stackSpaceValue instead of the stack's gap.
    bool forceStackSpace = false;
    engine::Vec3 stackSpaceValue{0, 0, 0};

    game::StackItemType StackItemType() const { return stackItemType; }
    const engine::Vec3& StackRotationValue() const { return stackRotationValue; }
    bool ForceScale() const { return forceScale; }
    const engine::Vec3& StackScaleValue() const { return stackScaleValue; }
    bool ForceStackSpace() const { return forceStackSpace; }
    const engine::Vec3& StackSpaceValue() const { return stackSpaceValue; }
};

}  // namespace game
