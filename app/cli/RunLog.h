#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/LogSink.h"

namespace app {

// Where the game's log lines go during a run: to a log file beside the save ("station.log", started
// again once it reaches MAX_SIZE, the earlier one kept as "station.log.1"), to the terminal only when
// asked to be verbose, and error lines always to the terminal's error stream. Attached to the engine's
// log for its lifetime, beside any other sink (the tests' captures). Lines logged before the save is
// open are held and written to the file once it is.
class RunLog : public engine::LogSink {
public:
    static constexpr std::uintmax_t MAX_SIZE = 1024 * 1024;
    static constexpr const char* FILE_NAME = "station.log";

    RunLog(std::ostream& err, bool verbose);
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    ~RunLog() override;

    // Starts writing the file beside the save, once the save (and so its folder) is open. A log file
    // that cannot be written is said once on the error stream; the game runs on without it.
    void OpenBeside(const std::filesystem::path& savePath);

    void Write(engine::LogLevel level, std::string_view line) override;

    static std::filesystem::path FileBeside(const std::filesystem::path& savePath);

private:
    void WriteToFile(engine::LogLevel level, std::string_view line);
    void StartFile();

    std::ostream& err_;
    bool verbose_;
    std::filesystem::path path_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> held_;
    bool open_ = false;
};

}  // namespace app
