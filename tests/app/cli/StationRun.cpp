/*
 * Hands the command line string streams for output and errors, then returns its exit code with
 * both texts.
 */
#include "tests/app/cli/StationRun.h"

#include <sstream>

#include "app/cli/CommandLine.h"

namespace app::test {

Outcome Station(std::vector<std::string> args) {
    args.insert(args.begin(), "station");
    std::vector<const char*> argv;
    // The pointers borrow from args, so the program name goes in first.
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out, err;
    const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

}  // namespace app::test
