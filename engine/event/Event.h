#pragma once

#include <memory>
#include <vector>

#include "engine/event/Callback.h"

namespace engine {

// A multicast callback. Subscribing appends (twice means called twice); unsubscribing removes the
// last equal entry; invoking walks the list as it was when the call began and skips callbacks whose
// target is destroyed. The list is copied on write, so invoking allocates nothing.
// Copying an event gives an event without subscribers: subscriptions belong to the object.
template <class... Args>
class Event {
public:
    using CallbackType = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Subscribe(const CallbackType& callback) {
        if (!callback) {
            return;
        }
        auto next = callbacks_ ? std::make_shared<List>(*callbacks_) : std::make_shared<List>();
        next->push_back(callback);
        callbacks_ = std::move(next);
    }

    void Unsubscribe(const CallbackType& callback) {
        if (!callbacks_) {
            return;
        }
        for (auto it = callbacks_->rbegin(); it != callbacks_->rend(); ++it) {
            if (*it == callback) {
                auto next = std::make_shared<List>(*callbacks_);
                next->erase(next->begin() + (std::distance(it, callbacks_->rend()) - 1));
                callbacks_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = callbacks_;
        if (!snapshot) {
            return;
        }
        for (const CallbackType& callback : *snapshot) {
            if (callback.IsAlive()) {
                callback(args...);
            }
        }
    }

    bool IsEmpty() const { return !callbacks_; }
    std::size_t Count() const { return callbacks_ ? callbacks_->size() : 0; }
    void Clear() { callbacks_.reset(); }

private:
    using List = std::vector<CallbackType>;
    std::shared_ptr<const List> callbacks_;
};

}  // namespace engine
