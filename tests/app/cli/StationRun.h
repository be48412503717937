#pragma once

#include <string>
#include <vector>

namespace app::test {

// What one `station` command gave back.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Runs the command line as `station ARGS...` in this process.
Outcome Station(std::vector<std::string> args);

}  // namespace app::test
