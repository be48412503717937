#include "engine/tween/TweenSequence.h"

#include "engine/scene/World.h"

namespace engine {

TweenSequence TweenSequence::Create(World& world) {
    TweenManager& manager = world.System<TweenManager>();
    return TweenSequence(manager, manager.Create(TweenKind::Sequence, {}));
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (manager_ != nullptr && tween.manager_ == manager_) {
        manager_->AddToSequence(id_, tween.id_, TweenManager::Placement::Append);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (manager_ != nullptr && tween.manager_ == manager_) {
        manager_->AddToSequence(id_, tween.id_, TweenManager::Placement::Join);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendWait(float seconds) {
    if (manager_ != nullptr) {
        manager_->AppendWait(id_, seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::PrependWait(float seconds) {
    if (manager_ != nullptr) {
        manager_->PrependWait(id_, seconds);
    }
    return *this;
}

}  // namespace engine
