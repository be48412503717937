#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

// The options that several subcommands take. A subcommand adds the ones it takes; after parsing, the
// accessors check what was given and turn it into values, so that every subcommand refuses a bad value in
// the same words: a UsageError naming the option and the value, or the path and what it is.
class CommonOptions {
public:
    // A simulated year is plenty.
    static constexpr double MAX_SECONDS = 366.0 * 24 * 60 * 60;

    explicit CommonOptions(CLI::App& command) : command_(command) {}

    void AddSeed();
    // `whenLeftOut` says in the help what a command does without it.
    void AddSeconds(std::string_view whenLeftOut = "default 10");
    void AddSave(std::string_view description);
    // `--level PATH`.
    void AddLevel();
    // A level path given as the command's argument, `LEVEL`.
    void AddLevelArgument();
    // `--events FILE`.
    void AddEvents();
    // `--verbose`: the game's log lines on the terminal too.
    void AddVerbose();
    bool Verbose() const { return verbose_; }
    // `--repair`: a damaged save is moved aside and the run starts from what can be read of it.
    void AddRepair();

    // 0 to 2^64 - 1 in decimal; 0 when not given.
    std::uint64_t Seed() const;
    // A decimal number from 0 to MAX_SECONDS; 10 when not given.
    double Seconds() const;
    // The given save path, or the default one.
    std::filesystem::path SavePath() const;
    // The given level path, or none for the built-in station.
    std::optional<std::filesystem::path> LevelPath() const;
    // The events file as given, or none; checked where it is opened (OutputFile).
    std::optional<std::string> EventsPath() const;
    bool Repair() const { return repair_; }

private:
    CLI::App& command_;
    std::string seed_ = "0";
    std::string seconds_ = "10";
    std::string save_;
    std::string level_;
    bool repair_ = false;
    CLI::Option* saveOption_ = nullptr;
    CLI::Option* levelOption_ = nullptr;
    std::string events_;
    bool verbose_ = false;
    CLI::Option* eventsOption_ = nullptr;
};

}  // namespace app
