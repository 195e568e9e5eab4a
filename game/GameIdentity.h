#pragma once

#include "engine/app/AppIdentity.h"

namespace game {

// The name the game goes by: its window, its data folder (and log file) and
// the prefix of the variables that move its folders.
inline engine::AppIdentity GameIdentity() {
    return {.title = "Pegfall", .folderName = "pegfall", .envPrefix = "PEGFALL"};
}

}  // namespace game
