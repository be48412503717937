#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// Shared liveness flag of one scene object or component. Whoever may outlive the target (a `Ref`,
// an event subscription) holds the token and reads it instead of touching the target.
class LifeToken {
public:
    class Ptr {
    public:
        Ptr() = default;
        Ptr(const Ptr& other) : token_(other.token_) { Retain(); }
        Ptr(Ptr&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
        Ptr& operator=(Ptr other) noexcept {
            std::swap(token_, other.token_);
            return *this;
        }
        ~Ptr() { Release(); }

        static Ptr MakeAlive() {
            Ptr ptr;
            ptr.token_ = new LifeToken();
            return ptr;
        }

        bool IsAlive() const { return token_ != nullptr && token_->alive_; }
        void Kill() const {
            if (token_ != nullptr) {
                token_->alive_ = false;
            }
        }
        bool IsEmpty() const { return token_ == nullptr; }

    private:
        void Retain() const {
            if (token_ != nullptr) {
                ++token_->references_;
            }
        }
        void Release() {
            if (token_ != nullptr && --token_->references_ == 0) {
                Free(token_);
            }
            token_ = nullptr;
        }
        // Out of line: where two copies of one pointer end together, GCC otherwise takes the
        // second release for a use after the first one's delete.
        [[gnu::noinline]] static void Free(LifeToken* token) { delete token; }

        LifeToken* token_ = nullptr;
    };

private:
    LifeToken() = default;

    std::uint32_t references_ = 1;
    bool alive_ = true;
};

// Base of everything a `Ref` can point at.
class Lifetime {
public:
    Lifetime() : life_(LifeToken::Ptr::MakeAlive()) {}
    // A copy is a new thing with a life of its own.
    Lifetime(const Lifetime&) : life_(LifeToken::Ptr::MakeAlive()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { life_.Kill(); }

    const LifeToken::Ptr& Life() const { return life_; }

protected:
    void EndLife() const { life_.Kill(); }

private:
    LifeToken::Ptr life_;
};

}  // namespace engine
