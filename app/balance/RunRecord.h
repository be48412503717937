#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

// What one autopilot run did, read from its events file (one JSON object per line; kinds it does not
// use are skipped): its purchases and upgrades, the gold it earned and spent, what each worker was
// busy with, the items the helpers moved and the cars it served.
class RunRecord {
public:
    static constexpr double LONG_WAIT_SECONDS = 60;
    // Worker states that count as idle: neither carrying nor walking to a task.
    static constexpr const char* IDLE_STATE = "idle";

    struct Milestone {
        // "area" or "upgrade".
        std::string kind;
        // The area's name, or the stat's.
        std::string name;
        // The area's index, or the upgrade's level as the panel shows it (Lvl.2 is the first bought).
        int index = 0;
        int price = 0;
        double time = 0;
    };
    struct GoldPoint {
        double time = 0;
        int earned = 0;  // in total so far
    };
    // Items a helper moved while a helper stat stood at one level.
    struct LevelSpell {
        std::string stat;
        int level = 1;
        double since = 0;
        double seconds = 0;
        int items = 0;
    };

    // Reads `events` (named `source` in errors) for a run of `duration` simulated seconds. Throws
    // std::runtime_error naming the file and line of a line that is no JSON object with "t" and
    // "event".
    static RunRecord Read(std::istream& events, const std::string& source, double duration);
    static RunRecord ReadFile(const std::filesystem::path& path, double duration);

    double Duration() const { return duration_; }
    const std::vector<Milestone>& Milestones() const { return milestones_; }
    const std::vector<GoldPoint>& GoldEarned() const { return goldEarned_; }
    int GoldSpentOn(const std::string& cause) const;
    // Idle seconds over the seconds since the worker was first seen; by "player" or helper name.
    std::map<std::string, double> IdleShares() const;
    // By helper name, every helper stat's levels in the order they came.
    const std::map<std::string, std::vector<LevelSpell>>& HelperSpells() const { return helperSpells_; }
    int CarsServed() const { return carsServed_; }
    // When each car was reported repaired, in order.
    const std::vector<double>& RepairTimes() const { return repairTimes_; }
    const std::map<std::string, int>& JobsByType() const { return jobsByType_; }
    // Cars parked longer than LONG_WAIT_SECONDS before they were repaired (or until the run ended).
    int CarsThatWaitedLong() const;

private:
    struct WorkerSpell {
        double since = 0;
        double idleSeconds = 0;
        std::string state;
        double stateSince = 0;
    };

    void Take(const std::string& kind, double time, const nlohmann::json& fields);
    void SeeWorker(const std::string& who, double time);
    void StartHelperSpells(const std::string& helper, double time);
    void ChangeHelperLevel(const std::string& stat, int level, double time);
    void Finish();

    double duration_ = 0;
    std::vector<Milestone> milestones_;
    std::vector<GoldPoint> goldEarned_;
    std::map<std::string, int> goldSpent_;
    std::map<std::string, WorkerSpell> workers_;
    std::map<std::string, std::vector<LevelSpell>> helperSpells_;
    // By helper and stat, where its current spell is in helperSpells_.
    std::map<std::string, std::map<std::string, std::size_t>> helperSpellIndex_;
    std::map<std::string, int> helperStatLevels_;
    std::map<int, double> parkedSince_;
    std::vector<double> waits_;
    std::vector<double> repairTimes_;
    int carsServed_ = 0;
    std::map<std::string, int> jobsByType_;
};

}  // namespace app
