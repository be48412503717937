/*
 * Forwards each building call to the TweenManager by id and returns the same handle, so calls can
 * be chained. A handle without a manager, such as a default-made one, ignores them.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

TweenSequence TweenSequence::Create(World& world) {
    TweenManager& manager = world.System<TweenManager>();
    return TweenSequence(manager, manager.Create(TweenKind::Sequence, {}));
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    return Add(tween, TweenManager::Placement::Append);
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    return Add(tween, TweenManager::Placement::Join);
}

TweenSequence& TweenSequence::Add(const Tween& tween, TweenManager::Placement placement) {
    if (manager_ == nullptr) {
        return *this;
    }
    // Ids are passed on without their manager, so one from another manager could name an unrelated
    // tween here.
    if (tween.manager_ != manager_) {
        Log::Error("TweenSequence: the tween belongs to another world or to none");
        return *this;
    }
    manager_->AddToSequence(id_, tween.id_, placement);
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
