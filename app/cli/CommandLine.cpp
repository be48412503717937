/*
 * Declares the subcommands, parses the arguments and hands the chosen command its options. It runs
 * in two stages, each with its own handlers: parsing, where help, version and syntax errors end
 * the run, and then the command itself, where exceptions become one-line messages and exit codes.
 * Option values stay as parsed text until the second stage, because the CommonOptions accessors
 * throw UsageError on a bad value and that is handled only there.
 */
#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

#include "app/cli/BalanceCommand.h"
#include "app/cli/CheckCommand.h"
#include "app/cli/CommonOptions.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/ResetCommand.h"
#include "app/cli/SimCommand.h"
#include "app/cli/UsageError.h"
#include "engine/level/LevelLoadError.h"
#include "engine/prefs/SaveFileError.h"

#ifndef STATION_VERSION
// Stands in when the build defines no version: `--version` then prints "station dev".
#define STATION_VERSION "dev"
#endif

namespace app {

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILURE_AT_RUN_TIME = 1;
constexpr int EXIT_BAD_INPUT = 2;

// Unavailable and DiskFull count as run-time failures and give 1; every other cause, Damaged
// included, gives 2.
int ExitCodeOf(const engine::SaveFileError& error) {
    using Cause = engine::SaveFileError::Cause;
    return error.Reason() == Cause::Unavailable || error.Reason() == Cause::DiskFull
               ? EXIT_FAILURE_AT_RUN_TIME
               : EXIT_BAD_INPUT;
}

// What the player can do about a save that is not usable as it stands.
std::string AdviceFor(const engine::SaveFileError& error) {
    // Only damage gets the hint, since --repair is for damaged saves; for other causes the message
    // ends after the error's own text.
    if (error.Reason() != engine::SaveFileError::Cause::Damaged) {
        return "";
    }
    return "; nothing was changed: run again with --repair to move it aside as " + error.File().string() +
           ".damaged-TIME and start from what can be read of it";
}

// A first word that names no command: CLI11 would call it an unexpected argument.
std::optional<std::string> UnknownCommand(const CLI::App& cli, int argc, const char* const* argv) {
    // No argument at all, or an option first such as `--version`, is left to CLI11. An empty first
    // word is not: its first character is the terminator, not '-', so it is reported as unknown
    // command ''.
    if (argc < 2 || argv[1][0] == '-') {
        return std::nullopt;
    }
    std::string names;
    // An empty filter makes CLI11 return every declared subcommand; the overload without a filter
    // would return only the parsed ones, and nothing is parsed yet.
    for (const CLI::App* command : cli.get_subcommands({})) {
        if (command->check_name(argv[1])) {
            return std::nullopt;
        }
        // The list follows the order of declaration, so `station foo` is told "the commands are
        // play, sim, balance, check, reset".
        names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return "unknown command '" + std::string(argv[1]) + "'; the commands are " + names;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   bool outIsTerminal) {
    CLI::App cli("Station: run a roadside car service station.", "station");
    cli.set_version_flag("--version", std::string("station ") + STATION_VERSION);
    // Exactly one command must be given; without one the parse throws and the exit code is 2.
    cli.require_subcommand(1);

    auto* playCommand = cli.add_subcommand("play", "Play the game in a window");
    // CLI11 keeps references to the fields of this object and to the local variables bound below,
    // and writes them while parsing. They must stay in scope until the command has read them.
    CommonOptions playOptions(*playCommand);
    playOptions.AddSeconds(
        "default: until the window is closed; for a screenshot, until the first car waits for its first job");
    playOptions.AddSeed();
    playOptions.AddSave("Save file (default as for sim)");
    playOptions.AddLevel();
    playOptions.AddEvents();
    playOptions.AddVerbose();
    playOptions.AddRepair();
    std::string playSize;
    std::string screenshotPath;
    playCommand->add_option("--size", playSize,
                            "Window or screenshot size: " + WindowSizeRange() + " (default 540x960)");
    playCommand->add_option(
        "--screenshot", screenshotPath,
        "Draw the frame after --seconds (default 2) into this PNG file, without a display");

    auto* simCommand = cli.add_subcommand("sim", "Run the game headless for a span of simulated time");
    CommonOptions simOptions(*simCommand);
    simOptions.AddSeconds();
    simOptions.AddSeed();
    simOptions.AddSave("Save file (default $XDG_DATA_HOME/station/save.sqlite)");
    simOptions.AddLevel();
    simOptions.AddEvents();
    simOptions.AddVerbose();
    simOptions.AddRepair();
    bool autopilot = false;
    bool json = false;
    simCommand->add_flag("--json", json, "Print the summary as one JSON object (for scripts)");
    simCommand->add_flag("--autopilot", autopilot,
                         "Let the autopilot play: serve the cars, keep the fuel tank supplied and buy areas "
                         "(default: nobody plays)");

    auto* balanceCommand = cli.add_subcommand(
        "balance", "Measure the economy: many autopilot runs from fresh saves, and a report");
    CommonOptions balanceOptions(*balanceCommand);
    balanceOptions.AddLevel();
    balanceOptions.AddSeconds("default 3600");
    balanceOptions.AddSeed();
    BalanceOptions balance;
    balanceCommand->add_option("--runs", balance.runs, "How many runs (default 16)");
    balanceCommand->add_option("--jobs", balance.jobs, "Runs at a time (default: one a core)");
    // The option is bound to text that starts as the default folder, so copying it back after the
    // parse changes nothing when --out is left out.
    std::string balanceOut = balance.out.string();
    balanceCommand->add_option("--out", balanceOut,
                               "Folder for the report, plots and events files (default balance)");

    auto* checkCommand = cli.add_subcommand("check", "Check a level file (default: the built-in station)");
    CommonOptions checkOptions(*checkCommand);
    checkOptions.AddLevelArgument();

    auto* resetCommand = cli.add_subcommand("reset", "Delete the saved progress");
    CommonOptions resetOptions(*resetCommand);
    resetOptions.AddSave("Save file to delete (default as for sim)");

    // Has to come after the subcommands are declared, because it searches them, and before the
    // parse, which would report the word in its own terms.
    if (std::optional<std::string> unknown = UnknownCommand(cli, argc, argv)) {
        err << "station: " << *unknown << "\n";
        return EXIT_BAD_INPUT;
    }
    // The help and version requests are themselves subclasses of ParseError, so their handlers
    // must stand before the general one; otherwise `--help` would print an error and return 2.
    try {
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
            return RunSim(SimOptions{simOptions.Seconds(), simOptions.Seed(), simOptions.SavePath(),
                                     simOptions.LevelPath(), autopilot, simOptions.EventsPath(), json,
                                     outIsTerminal, simOptions.Verbose(), simOptions.Repair()},
                          out, err);
        }
        if (playCommand->parsed()) {
            PlayOptions play;
            play.level = playOptions.LevelPath();
            play.savePath = playOptions.SavePath();
            play.seed = playOptions.Seed();
            play.events = playOptions.EventsPath();
            play.verbose = playOptions.Verbose();
            play.repair = playOptions.Repair();
            // The accessor gives 10 when the option is absent, so it is asked only when --seconds
            // was given. Otherwise play.seconds keeps its own default and the run can last until
            // the window closes.
            if (playCommand->count("--seconds") > 0) {
                play.seconds = playOptions.Seconds();
            }
            if (playCommand->count("--size") > 0) {
                ParseWindowSize(playSize, play);
            }
            if (playCommand->count("--screenshot") > 0) {
                play.screenshot = screenshotPath;
            }
            return RunPlay(play, out, err);
        }
        if (balanceCommand->parsed()) {
            balance.level = balanceOptions.LevelPath();
            // Left out, --seconds and --seed must not overwrite the defaults in BalanceOptions:
            // the accessors would give 10 and 0 in place of 3600 and 1.
            if (balanceCommand->count("--seconds") > 0) {
                balance.seconds = balanceOptions.Seconds();
            }
            if (balanceCommand->count("--seed") > 0) {
                balance.firstSeed = balanceOptions.Seed();
            }
            balance.out = balanceOut;
            return RunBalance(balance, out, err);
        }
        if (checkCommand->parsed()) {
            return RunCheck(checkOptions.LevelPath(), out, err);
        }
        // Exactly one subcommand was parsed, and the four others have been ruled out, so this is
        // `reset`.
        return RunReset(resetOptions.SavePath(), out);
    } catch (const engine::level::LevelLoadError& e) {
        for (const std::string& line : e.Lines()) {
            err << "station: " << line << "\n";
        }
        return EXIT_BAD_INPUT;
    } catch (const engine::SaveFileError& e) {
        err << "station: " << e.what() << AdviceFor(e) << "\n";
        return ExitCodeOf(e);
    } catch (const UsageError& e) {
        err << "station: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        // Must remain the last handler: placed earlier, it would also take those types above that
        // derive from std::exception, and return 1 for bad input.
        err << "station: " << e.what() << "\n";
        return EXIT_FAILURE_AT_RUN_TIME;
    }
}

}  // namespace app
