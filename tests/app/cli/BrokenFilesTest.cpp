#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/cli/StationRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileNames.h"
#include "tests/support/TempDirectory.h"

// Every file of tests/corpus is a level or a save that someone could hand the game: each one named
// "refused-..." must be refused with exit 2 and messages that say where the trouble is, each one named
// "opens-..." must open and play; none may crash the game or change a byte of the file.
namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::FileBytes;
using testing_support::FileNames;

std::vector<fs::path> Corpus(const char* kind) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path("tests/corpus") / kind)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Refused(const fs::path& file) {
    return file.filename().string().starts_with("refused-");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class BrokenFiles : public testing::Test {
protected:
    testing_support::TempDirectory temp;
    const fs::path folder = temp.Path();
};

TEST_F(BrokenFiles, LevelsAreRefusedWhereTheyAreWrongOrPlayAndStayAsTheyWere) {
    const std::vector<fs::path> levels = Corpus("levels");
    ASSERT_GT(levels.size(), 20u);
    for (const fs::path& level : levels) {
        SCOPED_TRACE(level.string());
        const std::string bytes = FileBytes(level);
        const fs::path save = folder / (level.stem().string() + ".sqlite");
        const Outcome check = Station({"check", level.string()});
        const Outcome sim =
            Station({"sim", "--seconds", "1", "--level", level.string(), "--save", save.string()});
        if (Refused(level)) {
            EXPECT_EQ(check.code, 2) << check.out;
            const std::vector<std::string> lines = Lines(check.err);
            ASSERT_FALSE(lines.empty());
            for (const std::string& line : lines) {
                // The file, then a place in it (a JSON pointer or a line and column) unless the trouble is
                // the whole file, then what is wrong.
                EXPECT_THAT(line, testing::MatchesRegex("(station: )?" + level.string() + "(:[^ ]+)?: .+"));
            }
            EXPECT_EQ(sim.code, 2);
            EXPECT_EQ(sim.err, check.err) << "sim refuses the level as check does";
            EXPECT_FALSE(fs::exists(save)) << "the save is not touched for a bad level";
        } else {
            EXPECT_EQ(check.code, 0) << check.err;
            EXPECT_THAT(check.out, StartsWith("ok: "));
            EXPECT_EQ(sim.code, 0) << sim.err;
        }
        EXPECT_EQ(FileBytes(level), bytes);
    }
}

TEST_F(BrokenFiles, SavesAreRefusedSayingWhatIsWrongOrPlayAndStayAsTheyWere) {
    const std::vector<fs::path> saves = Corpus("saves");
    ASSERT_GT(saves.size(), 15u);
    for (const fs::path& original : saves) {
        SCOPED_TRACE(original.string());
        const fs::path save = folder / original.filename();
        fs::copy_file(original, save);
        const std::string bytes = FileBytes(save);
        const std::set<std::string> names = FileNames(folder);
        const Outcome sim = Station({"sim", "--seconds", "1", "--autopilot", "--save", save.string()});
        if (Refused(original)) {
            EXPECT_EQ(sim.code, 2) << sim.err;
            EXPECT_THAT(sim.err, StartsWith("station: " + save.string() + ": "));
            EXPECT_EQ(Lines(sim.err).size(), 1u) << sim.err;
            EXPECT_EQ(FileBytes(save), bytes);
            EXPECT_EQ(FileNames(folder), names);
        } else {
            EXPECT_EQ(sim.code, 0) << sim.err;
            const Outcome again = Station({"sim", "--seconds", "1", "--save", save.string()});
            EXPECT_EQ(again.code, 0) << again.err;
        }
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

}  // namespace
