#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// What `Tween` and `TweenSequence` handles share: a slot and a generation in the tween manager.
// A handle stays safe after its tween has ended (not after its world): it reads as not active,
// and changing or stopping it does nothing. Setters return the handle for chaining; set the start
// delay before the tween goes into a sequence. Inside a sequence a tween plays once (its loops are
// the sequence's business), and stopping it stops the whole sequence.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;

    // Running: not yet completed, killed, or left without its target.
    bool IsActive() const { return manager_ != nullptr && manager_->IsActive(id_); }
    // Stops where it stands: no completion, no further callbacks.
    void Kill() const {
        if (manager_ != nullptr) {
            manager_->Kill(id_);
        }
    }
    // Jumps to the end (of the current loop for one without end) and calls the completion callback.
    void Complete() const {
        if (manager_ != nullptr) {
            manager_->Complete(id_);
        }
    }

    Self& WithEase(Ease ease) {
        return Set([ease](TweenRecord& record) { record.ease = ease; });
    }
    Self& WithStartDelay(float seconds) {
        return Set([seconds](TweenRecord& record) { record.delay = std::max(seconds, 0.0f); });
    }
    // Plays `count` times (-1: without end), each time from the beginning.
    Self& WithLoops(int count) {
        return Set([count](TweenRecord& record) { record.loops = count < 0 ? -1 : std::max(count, 1); });
    }
    // When the start delay is over (a tween inside a looping sequence: in every loop).
    Self& WhenStarted(std::function<void()> callback) {
        return Set([&callback](TweenRecord& record) { record.details->onStart = std::move(callback); });
    }
    Self& WhenCompleted(std::function<void()> callback) {
        return Set([&callback](TweenRecord& record) { record.details->onComplete = std::move(callback); });
    }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.manager_ == b.manager_ && a.id_ == b.id_;
    }

protected:
    TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    TweenRecord* Record() const { return manager_ != nullptr ? manager_->Find(id_) : nullptr; }

    template <class Change>
    Self& Set(Change change) {
        if (TweenRecord* record = Record()) {
            change(*record);
            record->steadyUntil = TweenRecord::NOT_STEADY;  // the next frame takes the change into account
        }
        return static_cast<Self&>(*this);
    }

    TweenManager* manager_ = nullptr;
    TweenId id_;
};

}  // namespace engine
