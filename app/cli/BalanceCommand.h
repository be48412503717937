#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace app {

struct BalanceOptions {
    // The embedded default station when none is given.
    std::optional<std::filesystem::path> level;
    int runs = 16;
    double seconds = 3600;
    // How many runs at a time; 0 for one a core.
    int jobs = 0;
    std::uint64_t firstSeed = 1;
    std::filesystem::path out = "balance";
};

// `station balance`: the autopilot plays the level `runs` times from fresh saves (temporary, removed
// afterwards), with the seeds firstSeed onwards, `jobs` runs at a time in processes of their own,
// each writing its events file; then the report is made from those files and written into `out`:
// report.md, runs.csv, gold.png, idle.png and the events files. A progress bar shows on a terminal.
int RunBalance(const BalanceOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
