#pragma once

#include <iosfwd>

namespace app {

// Parses the command line and runs the chosen command. Returns the exit code: 0 ok, 1 runtime
// failure, 2 bad input or usage. Errors are printed on `err` as one line each.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
