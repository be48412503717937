#pragma once

namespace game {

// A component that owns saved state. Each one loads on creation and decides itself when to save;
// there is no central save pass.
class ISaving {
public:
    virtual ~ISaving() = default;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

}  // namespace game
