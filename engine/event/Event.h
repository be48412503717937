#pragma once

#include <cstddef>
#include <vector>

#include "engine/event/Callback.h"

namespace engine {

// A multicast callback. Subscribing appends (twice means called twice); unsubscribing removes the
// last equal entry; invoking walks the list as it was when the call began and skips callbacks whose
// target is destroyed. Invoking allocates nothing. Subscribing and unsubscribing change the list in
// place, except while an invocation walks it: then they change a copy, and the invocation keeps
// the list it began with until it returns.
// Copying an event gives an event without subscribers: subscriptions belong to the object.
template <class... Args>
class Event {
public:
    using CallbackType = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { Drop(); }

    void Subscribe(const CallbackType& callback) {
        if (!callback) {
            return;
        }
        Writable().callbacks.push_back(callback);
    }

    void Unsubscribe(const CallbackType& callback) {
        if (list_ == nullptr) {
            return;
        }
        const std::vector<CallbackType>& callbacks = list_->callbacks;
        for (std::size_t i = callbacks.size(); i-- > 0;) {
            if (callbacks[i] == callback) {
                std::vector<CallbackType>& changed = Writable().callbacks;
                changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        List* list = list_;
        if (list == nullptr) {
            return;
        }
        const Walk walk(*list);
        for (const CallbackType& callback : list->callbacks) {
            if (callback.IsTargetAlive()) {  // the list holds bound callbacks only
                callback(args...);
            }
        }
    }

    bool IsEmpty() const { return list_ == nullptr || list_->callbacks.empty(); }
    std::size_t Count() const { return list_ != nullptr ? list_->callbacks.size() : 0; }
    void Clear() {
        if (list_ != nullptr && list_->walkers == 0) {
            list_->callbacks.clear();
        } else {
            Drop();
        }
    }

private:
    // The subscribers, and how many invocations are walking them. A list that the event has let go
    // of while it was being walked is freed by the last invocation that walks it, so that an event
    // may even be destroyed by one of its own callbacks.
    struct List {
        std::vector<CallbackType> callbacks;
        int walkers = 0;
        bool orphaned = false;
    };

    // Marks a list as walked for as long as it lives, exceptions included. Walks nest, each one
    // putting back the count it found (which also spares the count a read after the calls).
    class Walk {
    public:
        explicit Walk(List& list) : list_(list), outer_(list.walkers) { list_.walkers = outer_ + 1; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            list_.walkers = outer_;
            if (outer_ == 0 && list_.orphaned) {
                delete &list_;
            }
        }

    private:
        List& list_;
        const int outer_;
    };

    // The list to change: the current one, or a copy of it while it is being walked.
    List& Writable() {
        if (list_ == nullptr) {
            list_ = new List();
        } else if (list_->walkers > 0) {
            List* copy = new List{list_->callbacks};
            list_->orphaned = true;
            list_ = copy;
        }
        return *list_;
    }

    void Drop() {
        if (list_ == nullptr) {
            return;
        }
        if (list_->walkers > 0) {
            list_->orphaned = true;
        } else {
            delete list_;
        }
        list_ = nullptr;
    }

    List* list_ = nullptr;
};

}  // namespace engine
