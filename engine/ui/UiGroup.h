#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

namespace types {
class TypeRegistry;
}

// Settings for a UI element and everything below it: an alpha that multiplies the alpha of every
// graphic inside, whether buttons inside can be used, and whether graphics inside catch the pointer.
// Only enabled groups on active objects count.
class UiGroup : public Component {
public:
    float Alpha() const;
    // Kept within [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

    // The product of the alphas of the groups on the object and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
    // No group on the object or its ancestors forbids interaction.
    static bool InteractionAllowed(const SceneObject& object);
    // No group on the object or its ancestors lets the pointer through.
    static bool CatchesPointer(const SceneObject& object);

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
};

}  // namespace engine
