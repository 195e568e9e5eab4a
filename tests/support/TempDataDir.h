#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh, empty data folder for one test, removed afterwards; PEGFALL_DATA_DIR
// points at it while it lives.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace testsupport
