// The autopilot plays the default station headless for HOURS simulated hours (default 24) on a save of
// its own; the resident memory is printed after each simulated hour. Exits 1 when the memory grew
// after the first hour or when the game logged an error line.  Usage: station_soak [HOURS] [SAVE]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/start/GameStart.h"
#include "engine/log/Log.h"
#include "engine/log/LogSink.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/World.h"

namespace {

constexpr int FRAMES_PER_HOUR = 60 * 60 * 60;
// Room for the allocator's own rounding: growth beyond it after the first hour fails the soak.
constexpr long GROWTH_ALLOWED_KIB = 1024;

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Counts the error lines and shows them.
class ErrorLines : public engine::LogSink {
public:
    ErrorLines() { engine::Log::AddSink(*this); }
    ~ErrorLines() override { engine::Log::RemoveSink(*this); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    void Write(engine::LogLevel level, std::string_view line) override {
        if (level == engine::LogLevel::Error) {
            ++count;
            std::fprintf(stderr, "soak: error line: %.*s\n", static_cast<int>(line.size()), line.data());
        }
    }

    int count = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int hours = argc > 1 ? std::atoi(argv[1]) : 24;
    const std::filesystem::path save = argc > 2
                                           ? std::filesystem::path(argv[2])
                                           : std::filesystem::temp_directory_path() /
                                                 ("station-soak-" + std::to_string(getpid())) / "save.sqlite";
    ErrorLines errors;
    std::unique_ptr<engine::World> world = app::StartGame({std::nullopt, save, 1, {}});
    world->CreateObject("Autopilot").Add<app::Autopilot>();
    std::vector<long> resident;
    for (int hour = 1; hour <= hours; ++hour) {
        for (int frame = 0; frame < FRAMES_PER_HOUR; ++frame) {
            world->Tick(1.0f / 60);
        }
        resident.push_back(ResidentKib());
        std::printf("soak: hour %d: resident %ld KiB, gold %d\n", hour, resident.back(),
                    world->Preferences().Int("GoldCount"));
        std::fflush(stdout);
    }
    world->Shutdown();
    long peak = 0;
    for (std::size_t hour = 1; hour < resident.size(); ++hour) {
        peak = std::max(peak, resident[hour] - resident[0]);
    }
    std::printf(
        "soak: %d simulated hours, resident after the first %ld KiB, most growth since %ld KiB, %d error "
        "lines\n",
        hours, resident.empty() ? 0 : resident[0], peak, errors.count);
    return peak > GROWTH_ALLOWED_KIB || errors.count > 0 ? 1 : 0;
}
