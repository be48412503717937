#pragma once

#include <string>

namespace game {

// Reads an integer the game saved. The save file is outside input: when the key holds a float or a
// text instead, the value reads as 0 like a missing key, and the log says so once per read.
class SavedInt {
public:
    SavedInt() = delete;

    static int Read(const std::string& key);
};

}  // namespace game
