#pragma once

#include <string>
#include <vector>

namespace play {

struct PlayOptions {
    double minutes = 1;
    unsigned long long seed = 0;
    std::string dataDir;
    // Prints the slot layout after the saved game has loaded and again at the
    // end, so a restart can be compared with the run before it.
    bool layout = false;
    // Only parses every save file in the data folder and reports the result.
    bool checkSaves = false;
};

// False, with a one-line reason in error, for a bad command line.
bool ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& options, std::string& error);

inline constexpr const char* kPlayUsage =
    "usage: pegfall-play --minutes N [--seed S] [--data-dir DIR] [--layout]\n"
    "       pegfall-play --check-saves --data-dir DIR";

}  // namespace play
