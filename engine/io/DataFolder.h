#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Files.h"

namespace engine {

// The folder where everything the game keeps between runs lives: saves,
// preferences, logs. Resolved on every call so that a test (or a program that
// changes its mind) can point it elsewhere: the program's override
// (--data-dir), else $<PREFIX>_DATA_DIR, else $XDG_DATA_HOME/<folder>, else
// ~/.local/share/<folder>, prefix and folder from the AppIdentity. Empty
// variables count as unset.
class DataFolder {
public:
    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();

    // The folder, created (with its parents) when missing. A folder that cannot
    // be created is logged once per path; the path is returned anyway, so the
    // write that follows fails with its own clear error.
    static std::filesystem::path Path();
    static std::filesystem::path File(std::string_view name) { return Path() / std::string(name); }

    // The folder the rules above pick, without touching the disc.
    static std::filesystem::path Resolve();

    // Changes whenever what Resolve() reads does (the override, the identity,
    // the environment), so a caller can keep a path it built from the folder
    // until then. Allocates nothing once it has seen the inputs.
    static std::uint64_t Stamp();

    // Fails, naming the folder and the reason, when the folder (made first
    // when missing) may not be read at all: the game cannot know the player's
    // progress then. A folder that can be read but not written passes; each
    // save then fails with its own reason.
    static IoResult CheckAccess();
};

}  // namespace engine
