#pragma once

#include <cstddef>
#include <vector>

#include "engine/callback/Callback.h"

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
        List& list = Writable();
        list.calls.push_back({callback.trampoline_, callback.target_});
        list.lives.push_back(callback.life_);
        list.guarded += callback.life_.IsEmpty() ? 0 : 1;
    }

    void Unsubscribe(const CallbackType& callback) {
        if (list_ == nullptr) {
            return;
        }
        const std::vector<Call>& calls = list_->calls;
        for (std::size_t i = calls.size(); i-- > 0;) {
            if (calls[i].trampoline == callback.trampoline_ && calls[i].target == callback.target_) {
                List& list = Writable();
                const auto at = static_cast<std::ptrdiff_t>(i);
                list.guarded -= list.lives[i].IsEmpty() ? 0 : 1;
                list.calls.erase(list.calls.begin() + at);
                list.lives.erase(list.lives.begin() + at);
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        List* list = list_;
        if (list == nullptr) {
            return;
        }
        // The walked list never changes (changes go to a copy), so its bounds are read once.
        const Walk walk(*list);
        const Call* const begin = list->calls.data();
        const Call* const end = begin + list->calls.size();
        if (list->guarded == 0) {
            for (const Call* call = begin; call != end; ++call) {
                call->trampoline(call->target, args...);
            }
            return;
        }
        const LifeToken::Ptr* life = list->lives.data();
        for (const Call* call = begin; call != end; ++call, ++life) {
            if (life->IsEmpty() || life->IsAlive()) {
                call->trampoline(call->target, args...);
            }
        }
    }

    bool IsEmpty() const { return list_ == nullptr || list_->calls.empty(); }
    std::size_t Count() const { return list_ != nullptr ? list_->calls.size() : 0; }
    void Clear() {
        if (list_ != nullptr && list_->walkers == 0) {
            list_->calls.clear();
            list_->lives.clear();
            list_->guarded = 0;
        } else {
            Drop();
        }
    }

private:
    // What a walk needs of a callback, two words side by side.
    struct Call {
        typename CallbackType::Trampoline trampoline;
        void* target;
    };

    // The subscribers, and how many invocations are walking them. Beside each call, the liveness
    // token of its target (empty for targets without one); `guarded` counts the calls that have
    // one, so that a list without any walks the calls alone. A list that the event has let go of
    // while it was being walked is freed by the last invocation that walks it, so that an event
    // may even be destroyed by one of its own callbacks.
    struct List {
        std::vector<Call> calls;
        std::vector<LifeToken::Ptr> lives;
        std::size_t guarded = 0;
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
            List* copy = new List{list_->calls, list_->lives, list_->guarded};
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
