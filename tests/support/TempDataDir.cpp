/*
 * Makes a randomly named folder the data folder for the object's lifetime, then restores the
 * environment variable and deletes the folder, letting no filesystem error out of the destructor.
 */
#include "tests/support/TempDataDir.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace testsupport {

TempDataDir::TempDataDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("pegfall-test-" + std::to_string(rd()) + std::to_string(rd()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
    if (const char* prev = std::getenv("PEGFALL_DATA_DIR")) {
        // Copied now, because the setenv below may invalidate what getenv returned.
        previous_ = prev;
        hadPrevious_ = true;
    }
    setenv("PEGFALL_DATA_DIR", path_.c_str(), 1);
}

TempDataDir::~TempDataDir() {
    if (hadPrevious_)
        setenv("PEGFALL_DATA_DIR", previous_.c_str(), 1);
    else
        unsetenv("PEGFALL_DATA_DIR");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
