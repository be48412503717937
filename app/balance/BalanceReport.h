#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/balance/LevelPlan.h"
#include "app/balance/RunRecord.h"
#include "app/balance/Spread.h"

namespace app {

// One autopilot run of a balance measurement: its seed and what its events file told.
struct BalanceRun {
    std::uint64_t seed = 0;
    RunRecord record;
};

// The figures of many runs of one level, over the runs: when each purchase and upgrade level is
// reached, the gold earned and spent, how idle the player and the helpers are, what the helpers move
// at each of their levels, the cars served, and the warnings a designer must see. Written as a
// Markdown report and a CSV of every run's milestones.
class BalanceReport {
public:
    // An area that waits longer than this for its price is worth a warning.
    static constexpr double LONG_PRICE_WAIT_SECONDS = 600;
    static constexpr double GOLD_SPAN_SECONDS = 300;

    struct MilestoneRow {
        std::string label;
        int price = 0;
        Spread time;
    };
    struct HelperRow {
        std::string helper;
        std::string stat;
        int level = 1;
        double itemsPerMinute = 0;
        double minutes = 0;
        int runs = 0;
    };

    BalanceReport(std::string levelName, LevelPlan plan, std::vector<BalanceRun> runs, double seconds);

    const std::vector<MilestoneRow>& Areas() const { return areas_; }
    const std::vector<MilestoneRow>& Upgrades() const { return upgrades_; }
    // The purchase area bought last in the level's order, over the runs that bought it.
    const MilestoneRow* LastArea() const { return areas_.empty() ? nullptr : &areas_.back(); }
    // Gold earned a minute in each span of GOLD_SPAN_SECONDS.
    const std::vector<Spread>& GoldPerMinute() const { return goldPerMinute_; }
    const std::map<std::string, Spread>& IdleShares() const { return idleShares_; }
    const std::vector<HelperRow>& Helpers() const { return helpers_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    const std::vector<BalanceRun>& Runs() const { return runs_; }
    double Seconds() const { return seconds_; }

    std::string Markdown() const;
    // One row per run and milestone: run, seed, kind, name, level, price, seconds.
    std::string Csv() const;

    // m:ss.
    static std::string Clock(double seconds);

private:
    void MeasureMilestones();
    void MeasureGold();
    void MeasureIdle();
    void MeasureHelpers();
    void WarnOfLongPriceWaits();
    Spread OverRuns(double (*figure)(const RunRecord&)) const;

    std::string levelName_;
    LevelPlan plan_;
    std::vector<BalanceRun> runs_;
    double seconds_;
    std::vector<MilestoneRow> areas_;
    std::vector<MilestoneRow> upgrades_;
    std::vector<Spread> goldPerMinute_;
    std::map<std::string, Spread> idleShares_;
    std::vector<HelperRow> helpers_;
    std::vector<std::string> warnings_;
};

}  // namespace app
