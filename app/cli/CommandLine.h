#pragma once

#include <iosfwd>

namespace app {

// Parses the command line and runs the chosen command. Returns the exit code: 0 ok, 1 runtime
// failure, 2 bad input or usage, 130 / 143 for a run that Ctrl+C / SIGTERM ended. Errors are printed
// on `err` as one line each, every one starting "station: ". `outIsTerminal` says whether `out` shows
// on a terminal, where `station sim` keeps a progress line.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   bool outIsTerminal = false);

}  // namespace app
