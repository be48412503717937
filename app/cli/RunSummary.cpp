/*
 * Copies a run's figures out of the world and the gold ledger into one plain value and prints that
 * as text or JSON. Of has to run while the world's controllers can still be found; Text and Json
 * use only the copy. A new fact therefore needs a field, a line in Of and an entry in both
 * outputs.
 */
#include "app/cli/RunSummary.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "app/cli/GoldLedger.h"
#include "engine/scene/World.h"
#include "framework/parsing/NumberText.h"
#include "game/cars/CarJobType.h"
#include "game/flow/LevelController.h"
#include "game/services/GameStatType.h"
#include "game/services/GameStatsController.h"

namespace app {

namespace {

// The order is shared: upgradeLevels[i] belongs to STATS[i] when it is filled and when it is
// printed. Another entry here needs a longer upgradeLevels array too.
constexpr std::array<game::GameStatType, 3> STATS = {game::GameStatType::StackCapacity,
                                                     game::GameStatType::HelperSpeed,
                                                     game::GameStatType::HelperStackCapacity};

// Refuels give out fuel in small steps whose float sum trails rounding digits: shown to the hundredth.
double Hundredths(float units) {
    // A sum of 12.300001 becomes 1230.0001, rounds to 1230 and gives 12.3. Widening to double
    // first keeps the float's coarser steps out of the result.
    return std::round(static_cast<double>(units) * 100) / 100;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in front of a part once there is text, so "a" and "b" give "a, b" and
        // an empty list gives an empty string.
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

std::string NumberText(double value) {
    return framework::NumberText::Format(static_cast<float>(value));
}

}  // namespace

RunSummary RunSummary::Of(engine::World& world, const GoldLedger& ledger, std::uint64_t seed,
                          const std::filesystem::path& savePath) {
    RunSummary summary;
    summary.frames = world.FrameCount();
    summary.seconds = world.Time();
    summary.seed = seed;
    summary.savePath = savePath;
    // Without an active stats controller the gold and the upgrade levels stay 0, which differs
    // from the 1 shown for a stat that was never upgraded.
    if (const auto* stats = world.FindFirstActive<game::GameStatsController>()) {
        summary.gold = stats->statsState.goldCount;
        for (std::size_t i = 0; i < STATS.size(); ++i) {
            // The controller counts from 0 and the summary from 1, so a stored level of 2 is
            // reported as 3.
            summary.upgradeLevels[i] = stats->GetStatLevel(STATS[i]) + 1;
        }
    }
    if (const auto* levels = world.FindFirstActive<game::LevelController>()) {
        summary.level = levels->CurrentLevelIndexRaw();
    }
    // The ledger is asked by cause, so gold spent under another name shows up in neither figure.
    summary.goldSpentOnAreas = ledger.SpentOn("area");
    summary.goldSpentOnUpgrades = ledger.SpentOn("upgrade");
    summary.cars = game::CarServiceTally::Of(world);
    summary.carsWaiting = game::CarServiceTally::CarsWaiting(world);
    summary.jobsOnCarsNotRepaired = game::CarServiceTally::JobsOnCarsNotRepaired(world);
    summary.items = game::StackTally::Of(world);
    summary.fuel = game::FuelTally::Of(world);
    summary.progression = game::ProgressionTally::Of(world);
    return summary;
}

std::string RunSummary::Text() const {
    std::ostringstream text;
    // The stream's default of six significant digits applies to the seconds: 3600.0167 is printed
    // as 3600.02, while Json gives 3600.017.
    text << "sim: " << frames << " frames, " << seconds << " s simulated, seed " << seed << ", saved to "
         << savePath.string() << "\n";
    text << "cars served: " << cars.carsServed << "\n";
    text << "cars waiting: " << carsWaiting << "\n";
    std::vector<std::string> jobs;
    for (std::size_t i = 0; i < cars.jobsCompleted.size(); ++i) {
        // The position in jobsCompleted is the numeric value of the job type, so the cast gives
        // the name that belongs to the count. Types with a count of 0 are listed too.
        jobs.push_back(game::CarJobTypeName(static_cast<game::CarJobType>(i)) + " " +
                       std::to_string(cars.jobsCompleted[i]));
    }
    text << "jobs completed: " << Joined(jobs, ", ");
    // These jobs are already part of the counts before the bracket; the note explains why the save
    // may show fewer.
    if (jobsOnCarsNotRepaired > 0) {
        text << " (" << jobsOnCarsNotRepaired
             << " on cars not repaired yet, which the save counts once they are)";
    }
    text << "\n";
    text << "gold earned: " << cars.goldEarned << "\n";
    text << "gold spent on areas: " << goldSpentOnAreas << "\n";
    text << "gold spent on upgrades: " << goldSpentOnUpgrades << "\n";
    text << "gold owned: " << gold << "\n";
    text << "areas bought: " << progression.areasBought.size() << " of " << progression.areaCount;
    // Left out when nothing was bought, which would otherwise print empty brackets.
    if (!progression.areasBought.empty()) {
        text << " (" << Joined(progression.areasBought, ", ") << ")";
    }
    text << "\n";
    std::vector<std::string> upgrades;
    for (std::size_t i = 0; i < STATS.size(); ++i) {
        upgrades.push_back(std::string(game::GameStatTypeName(STATS[i])) + " Lvl." +
                           std::to_string(upgradeLevels[i]));
    }
    text << "upgrade levels: " << Joined(upgrades, ", ") << "\n";
    text << "items: picked up " << items.pickedUp << ", put down " << items.putDown << ", thrown away "
         << items.thrownAway << "\n";
    text << "fuel: canisters poured " << fuel.canistersPoured << ", units refuelled "
         << NumberText(Hundredths(fuel.unitsRefuelled)) << "\n";
    std::vector<std::string> perSlot;
    for (int count : progression.carsGeneratedPerSlot) {
        // Slots keep their order and zeros are kept, so counts of 2, 0 and 1 print as "2/0/1".
        perSlot.push_back(std::to_string(count));
    }
    text << "cars generated per slot: " << Joined(perSlot, "/") << "\n";
    text << "level: " << level << "\n";
    return text.str();
}

std::string RunSummary::Json() const {
    // Made an object explicitly, because a default JSON value is null and would stay so if there
    // were no entries. The ordered type keeps the keys in the order they are added.
    nlohmann::ordered_json jobs = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < cars.jobsCompleted.size(); ++i) {
        jobs[game::CarJobTypeName(static_cast<game::CarJobType>(i))] = cars.jobsCompleted[i];
    }
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < STATS.size(); ++i) {
        // The same shown levels as in Text, counted from 1, with the stat's name as the key.
        upgrades[std::string(game::GameStatTypeName(STATS[i]))] = upgradeLevels[i];
    }
    // A braced list whose elements are all pairs starting with a string becomes an object, also
    // for the nested "items" and "fuel".
    const nlohmann::ordered_json summary = {
        {"frames", frames},
        {"seconds", std::round(seconds * 1000) / 1000},
        {"seed", seed},
        {"save", savePath.string()},
        {"cars_served", cars.carsServed},
        {"cars_waiting", carsWaiting},
        {"jobs_completed", jobs},
        {"jobs_on_cars_not_repaired", jobsOnCarsNotRepaired},
        {"gold_earned", cars.goldEarned},
        {"gold_spent_on_areas", goldSpentOnAreas},
        {"gold_spent_on_upgrades", goldSpentOnUpgrades},
        {"gold_owned", gold},
        {"areas_bought", progression.areasBought},
        {"area_count", progression.areaCount},
        {"upgrade_levels", upgrades},
        {"items",
         {{"picked_up", items.pickedUp}, {"put_down", items.putDown}, {"thrown_away", items.thrownAway}}},
        {"fuel",
         {{"canisters_poured", fuel.canistersPoured}, {"units_refuelled", Hundredths(fuel.unitsRefuelled)}}},
        {"cars_generated_per_slot", progression.carsGeneratedPerSlot},
        {"level", level},
    };
    // dump without an indent puts everything on one line and escapes line breaks inside strings,
    // so the added one is the only one.
    return summary.dump() + "\n";
}

}  // namespace app
