#include "engine/app/AppIdentity.h"

namespace {

// Every test process goes by the game's name, as the program does, so that
// PEGFALL_DATA_DIR (set by TempDataDir) moves the data folder in every layer's
// tests. Built into each test executable, not the support library, so that no
// test has to name it to get it.
const bool kNamed = [] {
    engine::AppIdentity::Set({.title = "Pegfall", .folderName = "pegfall", .envPrefix = "PEGFALL"});
    return true;
}();

}  // namespace
