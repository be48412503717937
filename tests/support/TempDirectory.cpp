#include "tests/support/TempDirectory.h"

#include <unistd.h>

#include <random>
#include <string>
#include <system_error>

namespace testing_support {

TempDirectory::TempDirectory() {
    std::random_device entropy;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("station-test-" + std::to_string(getpid()) + "-" + std::to_string(entropy()));
        // create_directory reports false when the folder exists already: someone else's, try another name.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
