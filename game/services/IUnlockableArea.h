#pragma once

namespace game {

// An area the player buys; the level progress saves and restores it through this view only.
class IUnlockableArea {
public:
    virtual ~IUnlockableArea() = default;

    virtual bool IsUnlocked() const = 0;
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
    // Switches the area to its bought state without payment.
    virtual void Unlock() = 0;
    // Switches the area to its not-bought look.
    virtual void Lock() = 0;
};

}  // namespace game
