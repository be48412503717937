/*
 * Turns the arguments into one call of RunSim, RunCheck or RunReset, and whatever comes of it into
 * an exit code. Parsing fills local variables bound to the options, and a subcommand runs only
 * after the whole line has parsed, so a mistyped line changes nothing. Help and version texts go
 * to out and count as success, while errors caught here go to err.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

#include "app/CheckCommand.h"
#include "app/ResetCommand.h"
#include "app/SavePath.h"
#include "app/SimCommand.h"
#include "app/UsageError.h"
#include "engine/level/LevelLoadError.h"
#include "engine/prefs/SaveFileError.h"

#ifndef STATION_VERSION
#define STATION_VERSION "dev"
#endif

namespace app {

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILURE_AT_RUN_TIME = 1;
// Covers both a command line that does not parse and a level or save file that cannot be used.
constexpr int EXIT_BAD_INPUT = 2;

// An empty path means the same as none given, so an empty --save falls back to the default too.
std::filesystem::path SavePathOrDefault(const std::string& given) {
    return given.empty() ? DefaultSavePath() : std::filesystem::path(given);
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli("Station: run a roadside car service station.", "station");
    cli.set_version_flag("--version", std::string("station ") + STATION_VERSION);
    // Exactly one, which is what lets the dispatch below treat "neither sim nor check" as reset.
    cli.require_subcommand(1);

    // Shared by sim and reset, which cannot both be given. The options write into these locals, so
    // they have to outlive the parse.
    std::string savePath;
    std::string levelPath;
    SimOptions sim;
    auto* simCommand = cli.add_subcommand("sim", "Run the game headless for a span of simulated time");
    simCommand->add_option("--seconds", sim.seconds, "Simulated seconds to run (default 10)");
    simCommand->add_option("--seed", sim.seed, "Seed of the random source (default 0)");
    simCommand->add_option("--save", savePath, "Save file (default $XDG_DATA_HOME/station/save.sqlite)");
    simCommand->add_option("--level", levelPath, "Level file (default: the built-in station)");
    simCommand->add_flag("--autopilot", sim.autopilot,
                         "Let the autopilot fetch, deposit and throw away wheels (default: nobody plays)");

    std::string checkPath;
    auto* checkCommand = cli.add_subcommand("check", "Check a level file (default: the built-in station)");
    checkCommand->add_option("LEVEL", checkPath, "Level file to check");

    auto* resetCommand = cli.add_subcommand("reset", "Delete the saved progress");
    resetCommand->add_option("--save", savePath, "Save file to delete (default as for sim)");

    try {
        // The help and version requests are thrown as kinds of ParseError, so their handlers must
        // stay above the general one, or asking for help would end as bad input.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return EXIT_OK;
    } catch (const CLI::CallForAllHelp&) {
        out << cli.help("", CLI::AppFormatMode::All);
        return EXIT_OK;
    } catch (const CLI::CallForVersion&) {
        out << cli.version() << "\n";
        return EXIT_OK;
    } catch (const CLI::ParseError& e) {
        err << "station: " << e.what() << " (see station --help)\n";
        return EXIT_BAD_INPUT;
    }

    try {
        if (simCommand->parsed()) {
            sim.savePath = SavePathOrDefault(savePath);
            // Goes by whether the option was given, unlike --save: an empty --level is handed on
            // as a path.
            if (simCommand->count("--level") > 0) {
                sim.level = levelPath;
            }
            return RunSim(sim, out);
        }
        if (checkCommand->parsed()) {
            // Only a LEVEL left out checks the built-in station; an empty one is a path like any other.
            const bool given = checkCommand->count("LEVEL") > 0;
            return RunCheck(given ? std::optional<std::filesystem::path>(checkPath) : std::nullopt, out, err);
        }
        return RunReset(SavePathOrDefault(savePath), out);
    } catch (const engine::level::LevelLoadError& e) {
        // A level can have several faults, one to a line, printed as they come without the
        // program's name in front.
        for (const std::string& line : e.Lines()) {
            err << line << "\n";
        }
        return EXIT_BAD_INPUT;
    } catch (const engine::SaveFileError& e) {
        err << "station: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const UsageError& e) {
        err << "station: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        // Handlers are tried in order, so this general one has to stay last. RunReset's own errors
        // end here, with exit code 1.
        err << "station: " << e.what() << "\n";
        return EXIT_FAILURE_AT_RUN_TIME;
    }
}

}  // namespace app
