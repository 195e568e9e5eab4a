#pragma once

#include <string>

namespace engine {

// What the engine names after the program it runs: the window's title, the
// data folder, the environment variables that move the data and asset folders,
// and the log file. The program sets its own before any of them is read.
struct AppIdentity {
    std::string title = "app";
    std::string folderName = "app";  // under $XDG_DATA_HOME; also the log file's name
    std::string envPrefix = "APP";   // <prefix>_DATA_DIR, <prefix>_ASSET_DIR

    std::string DataDirVariable() const { return envPrefix + "_DATA_DIR"; }
    std::string AssetDirVariable() const { return envPrefix + "_ASSET_DIR"; }
    std::string LogFileName() const { return folderName + ".log"; }

    static void Set(AppIdentity identity);
    static const AppIdentity& Get();
};

}  // namespace engine
