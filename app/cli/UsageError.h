#pragma once

#include <stdexcept>

namespace app {

// Bad input from the command line or a file it names: reported as one line, exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
