/*
 * Folds an events file, line by line, into the figures of one run. Read parses each line and hands
 * it to Take, which updates the tallies by event kind; Finish then closes, at the run's duration,
 * what is still open: helper spells, idle stretches and parked cars. Durations are differences
 * between event times, so the events have to come in time order.
 */
#include "app/balance/RunRecord.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace app {

namespace {

// IsHelperStat compares with these two entries by position, so a third stat has to be added there
// too.
const std::vector<std::string> HELPER_STATS = {"HelperSpeed", "HelperStackCapacity"};
const std::string PLAYER = "player";

bool IsHelperStat(const std::string& stat) {
    return stat == HELPER_STATS[0] || stat == HELPER_STATS[1];
}

}  // namespace

RunRecord RunRecord::ReadFile(const std::filesystem::path& path, double duration) {
    std::ifstream events(path);
    if (!events) {
        throw std::runtime_error("cannot read the events file " + path.string());
    }
    return Read(events, path.string(), duration);
}

RunRecord RunRecord::Read(std::istream& events, const std::string& source, double duration) {
    RunRecord record;
    record.duration_ = duration;
    std::string line;
    for (int number = 1; std::getline(events, line); ++number) {
        if (line.empty()) {
            continue;
        }
        // With exceptions turned off, broken JSON gives a discarded value that is_object refuses,
        // so bad syntax and a wrong shape end in the same error.
        const nlohmann::json fields = nlohmann::json::parse(line, nullptr, false);
        if (!fields.is_object() || !fields.contains("t") || !fields["t"].is_number() ||
            !fields.contains("event") || !fields["event"].is_string()) {
            throw std::runtime_error(source + ":" + std::to_string(number) +
                                     ": not an event (a JSON object with \"t\" and \"event\")");
        }
        // A field that is missing or of the wrong type throws inside Take; the catch adds the file
        // and line to the message.
        try {
            record.Take(fields["event"].get<std::string>(), fields["t"].get<double>(), fields);
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(source + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    record.Finish();
    return record;
}

void RunRecord::Take(const std::string& kind, double time, const nlohmann::json& fields) {
    if (kind == "area_unlocked") {
        milestones_.push_back({"area", fields.at("name").get<std::string>(), fields.at("index").get<int>(),
                               fields.at("price").get<int>(), time});
    } else if (kind == "upgrade_bought") {
        const auto stat = fields.at("stat").get<std::string>();
        const int level = fields.at("level").get<int>();
        milestones_.push_back({"upgrade", stat, level, fields.at("price").get<int>(), time});
        if (IsHelperStat(stat)) {
            ChangeHelperLevel(stat, level, time);
        }
    } else if (kind == "gold_changed") {
        const int change = fields.at("new").get<int>() - fields.at("old").get<int>();
        const auto cause = fields.at("cause").get<std::string>();
        // Rewards build a running total: +50 and then +30 give the points 50 and 80. Under another
        // cause a fall in gold counts as positive spending, so 100 to 70 adds 30 to that cause.
        if (cause == "reward") {
            goldEarned_.push_back({time, (goldEarned_.empty() ? 0 : goldEarned_.back().earned) + change});
        } else {
            goldSpent_[cause] -= change;
        }
    } else if (kind == "worker_state") {
        const auto who = fields.at("who").get<std::string>();
        // Has to come before the lookup below, which would otherwise create the worker with a
        // start time of 0 and, for a helper, without spells.
        SeeWorker(who, time);
        WorkerSpell& worker = workers_[who];
        // The time since the last change belongs to the state being left, so it is added before
        // the new state is stored.
        if (worker.state == IDLE_STATE) {
            worker.idleSeconds += time - worker.stateSince;
        }
        worker.state = fields.at("state").get<std::string>();
        worker.stateSince = time;
    } else if (kind == "item_put_down") {
        const auto by = fields.at("by").get<std::string>();
        if (by != PLAYER) {
            SeeWorker(by, time);
            // Each helper stat has its own open spell, so one item is counted once under the speed
            // level and once under the capacity level.
            for (const std::string& stat : HELPER_STATS) {
                ++helperSpells_[by].at(helperSpellIndex_[by].at(stat)).items;
            }
        }
    } else if (kind == "car_stopped") {
        parkedSince_[fields.at("car").get<int>()] = time;
    } else if (kind == "car_repaired") {
        ++carsServed_;
        repairTimes_.push_back(time);
        const auto parked = parkedSince_.find(fields.at("car").get<int>());
        // A repair without a known stop still counts as a car served but adds no wait.
        if (parked != parkedSince_.end()) {
            waits_.push_back(time - parked->second);
            parkedSince_.erase(parked);
        }
    } else if (kind == "job_completed") {
        ++jobsByType_[fields.at("job").get<std::string>()];
    }
}

void RunRecord::SeeWorker(const std::string& who, double time) {
    // A known worker is left as it is, so its start time remains that of the first sighting.
    if (workers_.count(who) == 0) {
        workers_[who] = {time, 0, "", time};
        if (who != PLAYER) {
            StartHelperSpells(who, time);
        }
    }
}

void RunRecord::StartHelperSpells(const std::string& helper, double time) {
    for (const std::string& stat : HELPER_STATS) {
        // A helper first seen after an upgrade starts at the level already reached, and at 1 if
        // there was none.
        const auto level = helperStatLevels_.find(stat);
        helperSpellIndex_[helper][stat] = helperSpells_[helper].size();
        helperSpells_[helper].push_back(
            {stat, level != helperStatLevels_.end() ? level->second : 1, time, 0, 0});
    }
}

// Closes the open spell of this stat for every helper seen so far and opens one at the new level;
// the spell of the other stat runs on. A spell open since 30 s gets 90 seconds from an upgrade at
// 120 s. The stored level is for helpers that show up later.
void RunRecord::ChangeHelperLevel(const std::string& stat, int level, double time) {
    helperStatLevels_[stat] = level;
    for (auto& [helper, spells] : helperSpells_) {
        // This reference is good only until the push_back below, which may move the spells.
        LevelSpell& current = spells.at(helperSpellIndex_[helper].at(stat));
        current.seconds = time - current.since;
        helperSpellIndex_[helper][stat] = spells.size();
        spells.push_back({stat, level, time, 0, 0});
    }
}

void RunRecord::Finish() {
    for (auto& [helper, spells] : helperSpells_) {
        for (const std::string& stat : HELPER_STATS) {
            LevelSpell& current = spells.at(helperSpellIndex_[helper].at(stat));
            current.seconds = duration_ - current.since;
        }
    }
    for (auto& [who, worker] : workers_) {
        if (worker.state == IDLE_STATE) {
            worker.idleSeconds += duration_ - worker.stateSince;
            // Without this a second call would add the same idle stretch again.
            worker.state.clear();
        }
    }
    for (const auto& [car, since] : parkedSince_) {
        waits_.push_back(duration_ - since);
    }
    parkedSince_.clear();
}

int RunRecord::GoldSpentOn(const std::string& cause) const {
    const auto spent = goldSpent_.find(cause);
    return spent != goldSpent_.end() ? spent->second : 0;
}

std::map<std::string, double> RunRecord::IdleShares() const {
    std::map<std::string, double> shares;
    for (const auto& [who, worker] : workers_) {
        // A worker first seen at 100 s of a 600 s run and idle for 125 s has a share of 125 / 500
        // = 0.25. One first seen at the very end gets 0 instead of a division by zero.
        const double observed = duration_ - worker.since;
        shares[who] = observed > 0 ? worker.idleSeconds / observed : 0;
    }
    return shares;
}

int RunRecord::CarsThatWaitedLong() const {
    int count = 0;
    for (const double wait : waits_) {
        if (wait > LONG_WAIT_SECONDS) {
            ++count;
        }
    }
    return count;
}

}  // namespace app
