#pragma once

#include <string>

namespace framework {

// Numbers and flags in the texts the game shows and logs: the shortest form that reads back to the same
// value (150 as "150", 0.25 as "0.25"), flags as "True" and "False".
class NumberText {
public:
    static std::string Format(float value);
    static std::string Format(int value);
    static std::string Format(bool value);
};

}  // namespace framework
