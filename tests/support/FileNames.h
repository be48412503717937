#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testing_support {

// The names of what a folder holds, for tests that check which files a run left behind.
inline std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace testing_support
