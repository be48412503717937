/*
 * Registers shared options on a subcommand and later converts what was typed. Each Add method
 * binds a field as text or a flag, and the const accessors validate that text only when called,
 * after the parse. Numbers are therefore not checked by CLI11, and a bad one raises UsageError
 * from the accessor. The option pointers tell an option that was never added or not given from one
 * given with a value.
 */
#include "app/cli/CommonOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

#include "app/cli/FilePath.h"
#include "app/cli/SavePath.h"
#include "app/cli/UsageError.h"

namespace app {
namespace {

// True for empty text too, so callers test for emptiness themselves. The cast matters because
// isdigit is undefined for negative char values.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Digits with at most one decimal point among them: no sign, exponent, hexadecimal or words like "inf".
bool IsDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    // Without a point, npos makes this the entire text. A second point stays in the fraction and
    // fails there: "1.2.3" leaves "2.3". "5." and ".5" pass, while "." has no digit and is
    // refused.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    return AllDigits(whole) && AllDigits(fraction) && whole.size() + fraction.size() > 0;
}

UsageError BadValue(std::string_view option, std::string_view expected, std::string_view given) {
    return UsageError(std::string(option) + ": expected " + std::string(expected) + ", found '" +
                      std::string(given) + "'");
}

// A save path that is a symbolic link to nothing: SQLite would refuse to create the file the link names
// with a bare "File exists".
std::filesystem::path CheckedSavePath(const std::string& given) {
    const std::filesystem::path path = CheckedFilePath("--save", given);
    std::error_code error;
    // symlink_status looks at the link itself while exists follows it, so both hold only for a
    // link whose target is missing.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
        !std::filesystem::exists(path, error)) {
        throw UsageError(given + ": is a symbolic link to " +
                         std::filesystem::read_symlink(path, error).string() +
                         ", which does not exist (remove the link or point it at a save)");
    }
    return path;
}

// The cast drops the decimals that to_string prints for a double: 366 days read as "0 to
// 31622400".
const std::string SECONDS_RANGE =
    "0 to " + std::to_string(static_cast<std::uint64_t>(CommonOptions::MAX_SECONDS));
const std::string SEED_RANGE = "0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());

}  // namespace

void CommonOptions::AddSeed() {
    command_.add_option("--seed", seed_, "Seed of the random source, " + SEED_RANGE + " (default 0)");
}

void CommonOptions::AddSeconds(std::string_view whenLeftOut) {
    command_.add_option("--seconds", seconds_,
                        "Simulated seconds to run, " + SECONDS_RANGE + " (" + std::string(whenLeftOut) + ")");
}

void CommonOptions::AddSave(std::string_view description) {
    saveOption_ = command_.add_option("--save", save_, std::string(description));
}

void CommonOptions::AddLevel() {
    levelOption_ = command_.add_option("--level", level_, "Level file (default: the built-in station)");
}

void CommonOptions::AddLevelArgument() {
    levelOption_ =
        command_.add_option("LEVEL", level_, "Level file to check (default: the built-in station)");
}

void CommonOptions::AddEvents() {
    eventsOption_ = command_.add_option("--events", events_,
                                        "Write every game event to this file, one JSON object a line "
                                        "(docs/events.md); the file appears when the run ends");
}

void CommonOptions::AddVerbose() {
    command_.add_flag("--verbose", verbose_,
                      "Show the game's log lines on the terminal too (they always go to station.log beside "
                      "the save; errors always show)");
}

std::optional<std::string> CommonOptions::EventsPath() const {
    if (eventsOption_ == nullptr || eventsOption_->count() == 0) {
        return std::nullopt;
    }
    return events_;
}

void CommonOptions::AddRepair() {
    command_.add_flag(
        "--repair", repair_,
        "If the save is damaged, move it aside as SAVE.damaged-TIME and start again from what can "
        "be read of it (default: refuse it and change nothing)");
}

std::uint64_t CommonOptions::Seed() const {
    std::uint64_t seed = 0;
    const char* end = seed_.data() + seed_.size();
    auto [stop, error] = std::from_chars(seed_.data(), end, seed);
    // The digit test refuses a sign or stray characters, and the error code catches overflow:
    // 18446744073709551616 is all digits but one too many for 64 bits.
    if (seed_.empty() || !AllDigits(seed_) || error != std::errc() || stop != end) {
        throw BadValue("--seed", "a whole number from " + SEED_RANGE, seed_);
    }
    return seed;
}

double CommonOptions::Seconds() const {
    double seconds = 0.0;
    const char* end = seconds_.data() + seconds_.size();
    // Tested before the conversion because from_chars by itself would accept "-5", "inf" and
    // "nan".
    if (!IsDecimal(seconds_)) {
        throw BadValue("--seconds",
                       "plain decimal digits with at most one point (like 90 or 2.5; no sign or exponent)",
                       seconds_);
    }
    auto [stop, error] = std::from_chars(seconds_.data(), end, seconds, std::chars_format::fixed);
    if (error == std::errc() && stop == end && seconds <= MAX_SECONDS) {
        return seconds;
    }
    throw BadValue("--seconds", "a number of seconds from " + SECONDS_RANGE, seconds_);
}

std::filesystem::path CommonOptions::SavePath() const {
    if (saveOption_ == nullptr || saveOption_->count() == 0) {
        // The default path gets the same checks as a given one, so a dangling link there is
        // refused too.
        return CheckedSavePath(DefaultSavePath().string());
    }
    return CheckedSavePath(save_);
}

std::optional<std::filesystem::path> CommonOptions::LevelPath() const {
    if (levelOption_ == nullptr || levelOption_->count() == 0) {
        return std::nullopt;
    }
    // The name comes from the option itself, so an error speaks of "--level" or "LEVEL", whichever
    // the command declared.
    return CheckedFilePath(levelOption_->get_name(), level_);
}

}  // namespace app
