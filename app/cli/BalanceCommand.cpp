/*
 * Measures a level by playing it many times, each run in a process of its own with its own seed,
 * save, events file and log in a temporary folder. RunBalance checks the options, prepares the
 * outputs, reads the level's plan and forks the runs. Only when all of them have ended with 0 does
 * it turn their events into the report, the table, the plots and copies of the events. Parent and
 * runs exchange nothing but files and exit codes, so progress is read from the events files while
 * they grow.
 */
#include "app/cli/BalanceCommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/balance/BalancePlots.h"
#include "app/balance/BalanceReport.h"
#include "app/balance/LevelPlan.h"
#include "app/balance/ProcessPool.h"
#include "app/balance/ProgressBar.h"
#include "app/balance/RunRecord.h"
#include "app/cli/CommandLine.h"
#include "app/cli/OutputFile.h"
#include "app/cli/UsageError.h"
#include "app/start/GameStart.h"
#include "engine/scene/World.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int PLAN_FRAMES = 3;
constexpr std::size_t TAIL_BYTES = 4096;

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "station-balance-XXXXXX").string();
        // mkdtemp writes the final name over the X letters in place, so the path can be taken only
        // after the call.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder for the runs' saves");
        }
        path_ = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // An error must not leave the destructor as an exception, so a folder that cannot be
        // removed stays behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Where one run keeps its save, its events file and what it printed.
struct RunFolder {
    std::uint64_t seed;
    fs::path folder;

    fs::path Save() const { return folder / "save.sqlite"; }
    fs::path Events() const { return folder / "events.jsonl"; }
    fs::path Log() const { return folder / "output.txt"; }

    // The simulated time of the last event written so far (the file grows under a temporary name
    // beside its target until the run ends).
    double SimulatedSoFar() const {
        std::error_code error;
        // A folder that cannot be opened gives an empty walk, and so a time of 0, instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            // Takes events.jsonl as well as a name beginning with .events.jsonl, so the time can
            // be read both during the run and after it.
            if (name.rfind("." + Events().filename().string(), 0) == 0 ||
                name == Events().filename().string()) {
                return LastTime(entry.path());
            }
        }
        return 0;
    }

    static double LastTime(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        // The size is -1 for a file that did not open, which ends here like an empty one.
        if (size <= 0) {
            return 0;
        }
        // Only the end of the file is read, so a look costs no more as the file grows. A tail that
        // holds no start of a finished event gives 0.
        const std::streamoff from =
            std::max<std::streamoff>(0, size - static_cast<std::streamoff>(TAIL_BYTES));
        file.seekg(from);
        std::string tail(static_cast<std::size_t>(size - from), '\0');
        file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
        // The last line may be half written, so the search goes back from the last newline to the
        // start of the event before it. Where a line with time 12.5 is complete and one with 13 is
        // not, the result is 12.5. The 5 skips the characters of the searched text, up to the
        // number; an event that does not begin with exactly that text is not found.
        const std::size_t end = tail.rfind('\n');
        const std::size_t start = end == std::string::npos ? std::string::npos : tail.rfind("{\"t\":", end);
        return start == std::string::npos ? 0 : std::atof(tail.c_str() + start + 5);
    }
};

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The runs' part of `station sim`: the autopilot on a fresh save, writing its events.
int PlayOneRun(const BalanceOptions& options, const RunFolder& run) {
    std::vector<std::string> args = {"station",
                                     "sim",
                                     "--autopilot",
                                     "--seconds",
                                     std::to_string(options.seconds),
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--save",
                                     run.Save().string(),
                                     "--events",
                                     run.Events().string()};
    if (options.level) {
        args.insert(args.end(), {"--level", options.level->string()});
    }
    // These pointers lead into the strings of args, which must not change from here on.
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    // Everything the run prints, the engine's log lines too, goes to its own file.
    const int log = open(run.Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This redirects the whole process for good, so the function belongs in a forked child: called
    // in the parent, it would send the command's own messages to the log.
    if (log < 0 || dup2(log, STDOUT_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0) {
        return 1;
    }
    close(log);
    const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), std::cout, std::cerr);
    // The child leaves through _exit, which does not flush C++ streams, so the text has to reach
    // the log here.
    std::cout.flush();
    std::cerr.flush();
    return code;
}

// Plays the first frames of the level in this process, on a save apart from those of the runs. The
// plan holds its own names and prices, so it stays usable after the world has shut down.
LevelPlan PlanOf(const BalanceOptions& options, const fs::path& scratch) {
    const std::unique_ptr<engine::World> world =
        StartGame({options.level, scratch / "plan.sqlite", options.firstSeed, {}});
    for (int frame = 0; frame < PLAN_FRAMES; ++frame) {
        world->Tick(FixedFrameTime(*world));
    }
    LevelPlan plan = LevelPlan::Of(*world);
    world->Shutdown();
    return plan;
}

void CheckOptions(const BalanceOptions& options) {
    if (options.runs < 1) {
        throw UsageError("--runs " + std::to_string(options.runs) + ": at least one run");
    }
    // 0 passes, as RunBalance takes it to mean one job per processor.
    if (options.jobs < 0) {
        throw UsageError("--jobs " + std::to_string(options.jobs) + ": at least one at a time");
    }
    if (!(options.seconds > 0)) {
        throw UsageError("--seconds: a run needs some simulated time");
    }
    std::error_code error;
    // A folder that does not exist yet passes, since RunBalance creates it.
    if (fs::exists(options.out, error) && !fs::is_directory(options.out, error)) {
        throw UsageError("--out " + options.out.string() + ": is there and is not a folder");
    }
}

}  // namespace

int RunBalance(const BalanceOptions& options, std::ostream& out, std::ostream& err) {
    CheckOptions(options);
    std::vector<OutputFile::Guarded> guarded;
    if (options.level) {
        guarded.push_back({*options.level, "the level file"});
    }
    // Every output is checked before the runs start, as is the level.
    fs::create_directories(options.out);
    const auto output = [&](const std::string& name, const std::string& what) {
        return std::make_unique<OutputFile>("--out", (options.out / name).string(), what, guarded);
    };
    const auto reportFile = output("report.md", "report");
    const auto csvFile = output("runs.csv", "table of runs");
    const auto goldFile = output("gold.png", "plot");
    const auto idleFile = output("idle.png", "plot");
    std::vector<std::unique_ptr<OutputFile>> eventsFiles;
    for (int i = 0; i < options.runs; ++i) {
        eventsFiles.push_back(
            output("events-" + std::to_string(options.firstSeed + static_cast<std::uint64_t>(i)) + ".jsonl",
                   "events file"));
    }
    // Has to live until the logs and events are read, and is removed on an early return or
    // exception as well. The children end with _exit and so do not run its destructor, which would
    // take the folder from the other runs.
    const TemporaryFolder scratch;
    const LevelPlan plan = PlanOf(options, scratch.Path());

    std::vector<RunFolder> runs;
    std::vector<std::function<int()>> tasks;
    for (int i = 0; i < options.runs; ++i) {
        // With a first seed of 7, three runs get the seeds 7, 8 and 9 in the folders run-0, run-1
        // and run-2.
        runs.push_back({options.firstSeed + static_cast<std::uint64_t>(i),
                        scratch.Path() / ("run-" + std::to_string(i))});
        fs::create_directory(runs.back().folder);
    }
    // A loop of its own because the tasks keep references into runs: taken while the vector was
    // still growing, they would dangle after a reallocation.
    for (const RunFolder& run : runs) {
        tasks.emplace_back([&options, &run] { return PlayOneRun(options, run); });
    }
    // hardware_concurrency may answer 0 when the count is unknown, hence the floor of 1.
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::optional<ProgressBar> bar;
    // With standard error going to a file or a pipe there is no bar, and watch returns before it
    // reads any events file.
    if (isatty(STDERR_FILENO) != 0) {
        bar.emplace(err, options.runs, options.seconds);
    }
    const auto watch = [&](const std::vector<int>& running, int ended) {
        if (!bar) {
            return;
        }
        // Ended runs count in full and running ones up to their last event: with 2 runs of 600 s
        // ended and one at 150 s, simulated is 1350 and slowest 150. In the pool's last call
        // nothing is running, so slowest stays at the full length.
        double slowest = options.seconds;
        double simulated = ended * options.seconds;
        for (const int index : running) {
            const double soFar = runs[static_cast<std::size_t>(index)].SimulatedSoFar();
            slowest = std::min(slowest, soFar);
            simulated += soFar;
        }
        bar->Show(ended, slowest, simulated);
    };
    const std::vector<int> codes = ProcessPool(jobs).Run(tasks, watch);
    if (bar) {
        bar->Finish();
    }
    // The first failed run in seed order ends the command with its whole log, before anything is
    // written to the outputs. A run killed by signal 9 shows here as exit 137.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (codes[i] != 0) {
            err << "station: the balance run with seed " << runs[i].seed << " failed (exit " << codes[i]
                << "): " << ReadAll(runs[i].Log());
            return 1;
        }
    }

    std::vector<BalanceRun> records;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Parsing comes before the copy, so an events file that cannot be read as events throws
        // before it is copied out.
        records.push_back({runs[i].seed, RunRecord::ReadFile(runs[i].Events(), options.seconds)});
        eventsFiles[i]->Write(ReadAll(runs[i].Events()));
    }
    // The report takes over the records, so from here on the runs are read through it and not
    // through the moved vector.
    const BalanceReport report(options.level ? options.level->filename().string() : "the built-in station",
                               plan, std::move(records), options.seconds);
    reportFile->Write(report.Markdown());
    csvFile->Write(report.Csv());
    goldFile->Write(BalancePlots::GoldPng(report));
    idleFile->Write(BalancePlots::IdlePng(report));

    out << "balance: " << options.runs << " runs of " << options.seconds << " s, seeds " << options.firstSeed
        << " to " << runs.back().seed;
    if (const BalanceReport::MilestoneRow* last = report.LastArea()) {
        out << "; the last purchase area, " << last->label << ", ";
        // A count of 0 means that no run bought the area; its median would be a meaningless 0:00.
        if (last->time.count > 0) {
            out << "bought after " << BalanceReport::Clock(last->time.median) << " (median; "
                << BalanceReport::Clock(last->time.p10) << " to " << BalanceReport::Clock(last->time.p90)
                << ") in " << last->time.count << " of " << options.runs << " runs";
        } else {
            out << "bought in no run";
        }
    }
    out << "; " << report.Warnings().size() << " warnings; report in " << (options.out / "report.md").string()
        << "\n";
    for (const std::string& warning : report.Warnings()) {
        out << "warning: " << warning << "\n";
    }
    return 0;
}

}  // namespace app
