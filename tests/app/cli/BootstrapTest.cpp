#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Four steps up from tests/app/cli/BootstrapTest.cpp reach the root of the tree, so moving this
// file to another depth breaks the path.
const fs::path BOOTSTRAP =
    fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "scripts" / "bootstrap";

struct ScriptRun {
    int code;
    std::string output;
};

// The bootstrap script run against stand-ins for dpkg-query (nothing is installed) and apt-get, which
// answers as if another package manager held the lock for its first `lockedCalls` calls.
class Bootstrap : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("station-bootstrap-" + std::to_string(getpid()));

    void SetUp() override {
        if (geteuid() != 0) {
            // Skipping in SetUp leaves out the test body; TearDown still runs and finds no folder,
            // which remove_all accepts.
            GTEST_SKIP() << "the script installs only as root";
        }
        fs::create_directories(folder);
        Tool("dpkg-query", "exit 1\n");
    }
    void TearDown() override { fs::remove_all(folder); }

    void Tool(const std::string& name, const std::string& body) {
        const fs::path path = folder / name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }

    void AptGetLockedFor(int lockedCalls) {
        // `calls` holds the number of earlier calls: with a limit of 1, the first call reads 0 and
        // fails with 100, the second reads 1 and succeeds.
        Tool("apt-get",
             "calls=$(cat '" + (folder / "calls").string() + "' 2>/dev/null || echo 0)\n" +
                 "echo $((calls + 1)) > '" + (folder / "calls").string() + "'\n" + "if [ \"$calls\" -lt " +
                 std::to_string(lockedCalls) + " ]; then\n" +
                 "  echo 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 "
                 "(apt-get)' >&2\n"
                 "  exit 100\n"
                 "fi\n"
                 "echo \"apt-get $*\"\n");
    }

    ScriptRun RunBootstrap(const std::string& lockWait) {
        // 2>&1 sends error messages down the same pipe, which popen would otherwise leave out.
        const std::string command = "PATH='" + folder.string() +
                                    "':\"$PATH\" STATION_BOOTSTRAP_LOCK_WAIT=" + lockWait + " '" +
                                    BOOTSTRAP.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        const int status = pclose(pipe);
        // -1 stands for a script that did not end by exiting, for example one killed by a signal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};

TEST_F(Bootstrap, WaitsWhileAnotherPackageManagerHoldsTheLockAndSaysSo) {
    AptGetLockedFor(1);
    const ScriptRun run = RunBootstrap("60");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(
        run.output,
        HasSubstr("bootstrap: another package manager holds the dpkg lock; waiting up to 60 s for it\n"));
    EXPECT_THAT(run.output, HasSubstr("bootstrap: installed cmake"));
}

TEST_F(Bootstrap, GivesUpWhenTheLockIsHeldLongerThanItWaits) {
    AptGetLockedFor(1000);
    const ScriptRun run = RunBootstrap("0");
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Could not get lock"));
    EXPECT_THAT(run.output, HasSubstr("bootstrap: could not install: cmake"));
}

}  // namespace
