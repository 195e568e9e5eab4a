#pragma once

#include <filesystem>
#include <string>

namespace play {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// "| a | b |" rows of a results table, the first printed with its rule.
void PrintTableRow(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
std::string Fixed(double value, int decimals);

}  // namespace play
