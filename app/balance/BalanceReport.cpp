/*
 * Turns the records of many autopilot runs into figures on a level's balance, and writes them as a
 * Markdown report or as CSV. The constructor does the main measuring once: each step reads the
 * runs and the plan, fills its own table and may add warnings. Most figures are taken per run and
 * then reduced to a median and percentiles by Spread::Of, while the helpers' rates are pooled over
 * all runs. Markdown formats these tables and works out spending and car figures as it writes; Csv
 * skips the statistics and lists the raw milestones.
 */
#include "app/balance/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace app {

namespace {

// Keys looked up in each run's job counts, in the order of the report's rows. A type that is not
// listed here gets no row.
const std::vector<std::string> JOB_TYPES = {"Wheels", "Fuel", "Door", "Spoiler", "Mirror"};

// Gives the first matching milestone's time, or nothing when the run never got there. For areas
// `index` is ignored, so callers pass 0.
std::optional<double> TimeOf(const RunRecord& record, const std::string& kind, const std::string& name,
                             int index) {
    for (const RunRecord::Milestone& milestone : record.Milestones()) {
        // Areas by name: the events' index is the area's place in the save, which a level may number
        // apart from its reveal chain.
        if (milestone.kind == kind && milestone.name == name &&
            (kind == "area" || milestone.index == index)) {
            return milestone.time;
        }
    }
    return std::nullopt;
}

std::string Number(double value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Takes a fraction: 0.256 reads "26 %".
std::string Percent(double share) {
    return Number(share * 100, 0) + " %";
}

std::string UpgradeLabel(const std::string& stat, int level) {
    return stat + " Lvl." + std::to_string(level);
}

// Gold earned between two moments of a run.
int EarnedBetween(const RunRecord& record, double from, double to) {
    // Points hold running totals, so the span's gold is the last total before `to` less the last
    // one before `from`. With totals 10 at 50 s, 25 at 60 s and 40 at 110 s, the span from 60 to
    // 120 gives 40 - 10 = 30. A point exactly on a border counts in the later span, so
    // neighbouring spans never count it twice.
    int before = 0;
    int until = 0;
    for (const RunRecord::GoldPoint& point : record.GoldEarned()) {
        if (point.time < from) {
            before = point.earned;
        }
        if (point.time < to) {
            until = point.earned;
        }
    }
    return until - before;
}

}  // namespace

BalanceReport::BalanceReport(std::string levelName, LevelPlan plan, std::vector<BalanceRun> runs,
                             double seconds)
    : levelName_(std::move(levelName)), plan_(std::move(plan)), runs_(std::move(runs)), seconds_(seconds) {
    // The order of these calls is the order of the warnings in the report.
    MeasureMilestones();
    MeasureGold();
    MeasureIdle();
    MeasureHelpers();
    WarnOfLongPriceWaits();
}

std::string BalanceReport::Clock(double seconds) {
    // Rounding comes before the split, so 59.6 reads "1:00" and not "0:60". Minutes run on past
    // the hour: 3725 reads "62:05".
    const auto whole = static_cast<long>(std::lround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

void BalanceReport::MeasureMilestones() {
    // Runs that never reached the milestone add no time, so the spread's count tells how many did,
    // and its percentiles speak only for those.
    const auto spread = [&](const std::string& kind, const std::string& name, int index) {
        std::vector<double> times;
        for (const BalanceRun& run : runs_) {
            if (const std::optional<double> time = TimeOf(run.record, kind, name, index)) {
                times.push_back(*time);
            }
        }
        return Spread::Of(std::move(times));
    };
    const std::string runCount = std::to_string(runs_.size());
    for (const LevelPlan::Area& area : plan_.areas) {
        areas_.push_back({area.name, area.price, spread("area", area.name, 0)});
        // Three cases: bought in no run, bought in some, and bought in all, which gives no
        // warning.
        if (areas_.back().time.count == 0) {
            warnings_.push_back(area.name + " (" + std::to_string(area.price) +
                                " gold) was bought in none of the " + runCount + " runs.");
        } else if (areas_.back().time.count < static_cast<int>(runs_.size())) {
            warnings_.push_back(area.name + " was bought in only " +
                                std::to_string(areas_.back().time.count) + " of the " + runCount + " runs.");
        }
    }
    for (const LevelPlan::Upgrade& upgrade : plan_.upgrades) {
        // For upgrades the milestone's index is the level, so each level of a stat is timed on its
        // own.
        upgrades_.push_back({UpgradeLabel(upgrade.stat, upgrade.level), upgrade.price,
                             spread("upgrade", upgrade.stat, upgrade.level)});
        // Unlike an area, an upgrade bought in only some of the runs gives no warning.
        if (upgrades_.back().time.count == 0) {
            warnings_.push_back(upgrades_.back().label + " (" + std::to_string(upgrade.price) +
                                " gold) was bought in none of the " + runCount + " runs.");
        }
    }
}

void BalanceReport::MeasureGold() {
    // The allowance stops a rounding remainder from opening an extra, almost empty span at the
    // end.
    for (double from = 0; from < seconds_ - 1e-9; from += GOLD_SPAN_SECONDS) {
        // The last span is cut at the end of the run. If spans were 300 seconds and runs 700, they
        // would be 0 to 300, 300 to 600 and 600 to 700.
        const double to = std::min(from + GOLD_SPAN_SECONDS, seconds_);
        std::vector<double> rates;
        for (const BalanceRun& run : runs_) {
            // Dividing by the span's real length keeps a short last span comparable: 50 gold in
            // 100 seconds is 30 a minute.
            rates.push_back(EarnedBetween(run.record, from, to) * 60 / (to - from));
        }
        goldPerMinute_.push_back(Spread::Of(std::move(rates)));
    }
}

void BalanceReport::MeasureIdle() {
    // Gathered by worker first, because a worker need not appear in every run; each spread then
    // covers the runs that recorded that worker.
    std::map<std::string, std::vector<double>> shares;
    for (const BalanceRun& run : runs_) {
        for (const auto& [who, share] : run.record.IdleShares()) {
            shares[who].push_back(share);
        }
    }
    for (auto& [who, values] : shares) {
        idleShares_[who] = Spread::Of(std::move(values));
    }
}

void BalanceReport::MeasureHelpers() {
    // Pooled over the runs: every item moved at a level over every minute spent at it.
    std::map<std::tuple<std::string, std::string, int>, HelperRow> rows;
    for (const BalanceRun& run : runs_) {
        for (const auto& [helper, spells] : run.record.HelperSpells()) {
            // A helper can have several spells at the same stat and level in one run. All of them
            // add to the minutes and items, but the set lets the run count once.
            std::set<std::pair<std::string, int>> counted;
            for (const RunRecord::LevelSpell& spell : spells) {
                HelperRow& row = rows[{helper, spell.stat, spell.level}];
                row.helper = helper;
                row.stat = spell.stat;
                row.level = spell.level;
                row.minutes += spell.seconds / 60;
                // Holds the plain sum of items until the loop below divides it by the minutes.
                row.itemsPerMinute += spell.items;
                if (counted.insert({spell.stat, spell.level}).second) {
                    ++row.runs;
                }
            }
        }
    }
    for (auto& [key, row] : rows) {
        // Dividing the sums weighs each run by its time: 30 items in 10 minutes and 20 in 5 give
        // 50 / 15 = 3.3, not the 3.5 that averaging the two rates would. A row without time gets
        // 0.
        row.itemsPerMinute = row.minutes > 0 ? row.itemsPerMinute / row.minutes : 0;
        helpers_.push_back(row);
    }
    // A level that moves less than the one before is money thrown away, when both were watched for a
    // while.
    for (std::size_t i = 1; i < helpers_.size(); ++i) {
        // The map's order by helper, stat and level puts the levels of one stat side by side,
        // rising. The row before is thus the next lower level that was recorded, which may be more
        // than one level down.
        const HelperRow& before = helpers_[i - 1];
        const HelperRow& row = helpers_[i];
        // Both levels need at least a minute, pooled over the runs, and equal rates give no
        // warning.
        if (row.helper == before.helper && row.stat == before.stat && row.minutes >= 1 &&
            before.minutes >= 1 && row.itemsPerMinute < before.itemsPerMinute) {
            warnings_.push_back(row.helper + " moves fewer items a minute at " +
                                UpgradeLabel(row.stat, row.level) + " (" + Number(row.itemsPerMinute) +
                                ") than at Lvl." + std::to_string(before.level) + " (" +
                                Number(before.itemsPerMinute) + ").");
        }
    }
}

void BalanceReport::WarnOfLongPriceWaits() {
    // The reveal chain shows each area at the first repaired car after the one before it was bought;
    // from then on it waits for its price.
    for (std::size_t i = 0; i < plan_.areas.size(); ++i) {
        int longWaits = 0;
        double longest = 0;
        for (const BalanceRun& run : runs_) {
            // The first area has no area before it, so its reveal is looked for from the start of
            // the run.
            std::optional<double> previous = 0.0;
            if (i > 0) {
                previous = TimeOf(run.record, "area", plan_.areas[i - 1].name, 0);
            }
            // The area before was never bought in this run, so this one was never shown and waited
            // for nothing.
            if (!previous) {
                continue;
            }
            const auto& repairs = run.record.RepairTimes();
            // Needs the repair times in rising order. With the previous area bought at 100 and
            // repairs at 40, 95 and 130, the area shows at 130; a repair at exactly 100 would
            // count too.
            const auto revealed = std::lower_bound(repairs.begin(), repairs.end(), *previous);
            // No car was repaired after that purchase, so the area never came into view.
            if (revealed == repairs.end()) {
                continue;
            }
            // An area shown but never bought counts as waiting until the end of the run: shown at
            // 130 in a run of 900 seconds, it waited 770. The real wait would have been at least
            // that long.
            const double bought = TimeOf(run.record, "area", plan_.areas[i].name, 0).value_or(seconds_);
            const double wait = bought - *revealed;
            // Taken over every run that showed the area, but printed only when some run passed the
            // limit, so the printed figure is itself a long wait.
            longest = std::max(longest, wait);
            if (wait > LONG_PRICE_WAIT_SECONDS) {
                ++longWaits;
            }
        }
        if (longWaits > 0) {
            warnings_.push_back(plan_.areas[i].name + " waited more than " + Clock(LONG_PRICE_WAIT_SECONDS) +
                                " for its price in " + std::to_string(longWaits) + " of the " +
                                std::to_string(runs_.size()) + " runs (longest " + Clock(longest) + ").");
        }
    }
}

// Every run gives a value, zeros included, unlike the milestone times. `figure` is a plain
// function pointer, so the lambdas passed in cannot capture anything.
Spread BalanceReport::OverRuns(double (*figure)(const RunRecord&)) const {
    std::vector<double> values;
    for (const BalanceRun& run : runs_) {
        values.push_back(figure(run.record));
    }
    return Spread::Of(std::move(values));
}

std::string BalanceReport::Markdown() const {
    std::ostringstream md;
    // Shared by the area and upgrade tables. When no run got there the times have no meaning, so
    // dashes stand in for them.
    const auto timeRow = [&](const MilestoneRow& row) {
        md << "| " << row.label << " | " << row.price << " | ";
        if (row.time.count > 0) {
            md << Clock(row.time.median) << " | " << Clock(row.time.p10) << " | " << Clock(row.time.p90);
        } else {
            md << "– | – | –";
        }
        md << " | " << row.time.count << " of " << runs_.size() << " |\n";
    };
    // The seeds are given as a range from the first run to the last, which describes the runs when
    // they are in seed order without gaps. Without runs both ends read 0.
    const std::uint64_t firstSeed = runs_.empty() ? 0 : runs_.front().seed;
    md << "# Balance of " << levelName_ << "\n\n"
       << runs_.size() << " autopilot runs of " << Number(seconds_, 0)
       << " simulated seconds from fresh saves, seeds " << firstSeed << " to "
       << (runs_.empty() ? 0 : runs_.back().seed)
       << ". Times are minutes:seconds of simulated play; the median, 10th and 90th percentile are over "
          "the runs that got there.\n\n";

    md << "## Warnings\n\n";
    if (warnings_.empty()) {
        md << "None.\n";
    }
    for (const std::string& warning : warnings_) {
        md << "- " << warning << "\n";
    }

    md << "\n## Purchase areas\n\n| Area | Price | Median | p10 | p90 | Runs "
          "|\n|---|---:|---:|---:|---:|---:|\n";
    for (const MilestoneRow& row : areas_) {
        timeRow(row);
    }
    md << "\n## Upgrades\n\n| Upgrade | Price | Median | p10 | p90 | Runs "
          "|\n|---|---:|---:|---:|---:|---:|\n";
    for (const MilestoneRow& row : upgrades_) {
        timeRow(row);
    }

    md << "\n## Gold\n\n| Minutes | Gold earned a minute (median) | p10 | p90 |\n|---|---:|---:|---:|\n";
    for (std::size_t i = 0; i < goldPerMinute_.size(); ++i) {
        // Works the span's bounds out again from its index, so it has to cut the time just as
        // MeasureGold does, the shortened last span included.
        const double from = static_cast<double>(i) * GOLD_SPAN_SECONDS;
        md << "| " << Number(from / 60, 0) << "–"
           << Number(std::min(from + GOLD_SPAN_SECONDS, seconds_) / 60, 0) << " | "
           << Number(goldPerMinute_[i].median) << " | " << Number(goldPerMinute_[i].p10) << " | "
           << Number(goldPerMinute_[i].p90) << " |\n";
    }
    // The two spreads are taken separately, so their medians may come from different runs and need
    // not add up to what any one run spent.
    const Spread areas = OverRuns([](const RunRecord& r) { return double(r.GoldSpentOn("area")); });
    const Spread upgrades = OverRuns([](const RunRecord& r) { return double(r.GoldSpentOn("upgrade")); });
    md << "\nGold spent in a run (median, p10–p90): on purchase areas " << Number(areas.median, 0) << " ("
       << Number(areas.p10, 0) << "–" << Number(areas.p90, 0) << "), on upgrades "
       << Number(upgrades.median, 0) << " (" << Number(upgrades.p10, 0) << "–" << Number(upgrades.p90, 0)
       << ").\n";

    md << "\n## Idle time\n\nThe share of time spent neither carrying nor walking to a task, from the moment "
          "each worker starts.\n\n| Who | Median | p10 | p90 | Runs |\n|---|---:|---:|---:|---:|\n";
    for (const auto& [who, share] : idleShares_) {
        // The last column matters here: a worker seen in few runs has a spread over just those.
        md << "| " << who << " | " << Percent(share.median) << " | " << Percent(share.p10) << " | "
           << Percent(share.p90) << " | " << share.count << " |\n";
    }

    md << "\n## Helpers\n\nItems each helper put down a minute while a helper stat stood at a level, over "
          "all runs.\n\n| Helper | Stat | Level | Items a minute | Minutes | Runs "
          "|\n|---|---|---:|---:|---:|---:|\n";
    for (const HelperRow& row : helpers_) {
        md << "| " << row.helper << " | " << row.stat << " | Lvl." << row.level << " | "
           << Number(row.itemsPerMinute) << " | " << Number(row.minutes) << " | " << row.runs << " |\n";
    }

    md << "\n## Cars\n\n| In a run | Median | p10 | p90 |\n|---|---:|---:|---:|\n";
    // These are counts, yet they get one decimal, as do their percentiles.
    const auto carRow = [&](const std::string& label, const Spread& spread) {
        md << "| " << label << " | " << Number(spread.median) << " | " << Number(spread.p10) << " | "
           << Number(spread.p90) << " |\n";
    };
    carRow("Cars served", OverRuns([](const RunRecord& r) { return double(r.CarsServed()); }));
    for (const std::string& job : JOB_TYPES) {
        std::vector<double> counts;
        for (const BalanceRun& run : runs_) {
            // A run without such a job counts as 0 rather than being left out. The iterator is
            // compared with the end from a second call, so both calls have to give the same map.
            const auto found = run.record.JobsByType().find(job);
            counts.push_back(found != run.record.JobsByType().end() ? found->second : 0);
        }
        carRow(job + " jobs", Spread::Of(std::move(counts)));
    }
    carRow("Cars that waited longer than a minute",
           OverRuns([](const RunRecord& r) { return double(r.CarsThatWaitedLong()); }));
    return md.str();
}

std::string BalanceReport::Csv() const {
    std::ostringstream csv;
    csv << "run,seed,kind,name,level,price,seconds\n";
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        for (const RunRecord::Milestone& milestone : runs_[i].record.Milestones()) {
            // Runs are numbered from 1. The level is filled in only for upgrades, as the index of
            // other milestones is no level; their field stays empty to keep the columns in line.
            // Times stay in seconds with three decimals, ready for calculation.
            csv << i + 1 << "," << runs_[i].seed << "," << milestone.kind << "," << milestone.name << ","
                << (milestone.kind == "upgrade" ? std::to_string(milestone.index) : "") << ","
                << milestone.price << "," << Number(milestone.time, 3) << "\n";
        }
    }
    return csv.str();
}

}  // namespace app
