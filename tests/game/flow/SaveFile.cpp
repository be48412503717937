/*
 * Builds a per-process folder path under the temp directory and deletes leftovers there on
 * construction, without creating the folder itself.
 */
#include "tests/game/flow/SaveFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

namespace game::test {

SaveFile::SaveFile(const std::string& name)
    : folder(std::filesystem::path(testing::TempDir()) /
             ("station-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder);
}

SaveFile::~SaveFile() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace game::test
