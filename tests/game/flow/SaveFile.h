#pragma once

#include <filesystem>
#include <string>

namespace game::test {

// A save file path in a folder of its own for one test; the folder is removed afterwards.
class SaveFile {
public:
    explicit SaveFile(const std::string& name);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    std::filesystem::path Path() const { return folder / "save.sqlite"; }

private:
    std::filesystem::path folder;
};

}  // namespace game::test
