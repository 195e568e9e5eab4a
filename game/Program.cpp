/*
 * Turns the command line into a run of the game and an exit code: 0 for a good end or for help, 1
 * for a failure while starting or ending, 2 for a wrong command line. Options are read in full
 * before anything is opened, then the session is prepared, the world and window are made, the
 * first scene is loaded and the loop runs. Quitting the world comes before the final save, whose
 * result decides the exit code along with the screenshot's.
 */
#include "game/Program.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/scene/World.h"
#include "game/GameIdentity.h"
#include "game/GameSession.h"

namespace game {
namespace {

struct Options {
    bool headless = false;
    // ParseSeconds refuses negative numbers, so -1 here means that --seconds was not given.
    double seconds = -1;
    unsigned long long seed = 0;
    std::string dataDir;
    std::string screenshot;
};

constexpr const char* kUsage =
    "usage: pegfall [--headless] [--seconds N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n";

// A finite, non-negative decimal number and nothing else: "nan" and "inf"
// would make a run that never ends.
bool ParseSeconds(std::string_view text, double& out) {
    std::string s(text);
    // strtod skips leading blanks and reads an empty text as 0 with nothing left over, so both are
    // turned away first.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(s.c_str(), &end);
    // The end pointer must sit on the terminator: "2.5" passes, while "2.5s" stops at the "s" and
    // is refused.
    if (errno == ERANGE || !end || *end != '\0' || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

// Digits only, within the seed's range: "1.5", "1e30", "-1" and "nan" are not
// whole numbers, and casting an out-of-range value would be undefined.
bool ParseSeed(std::string_view text, unsigned long long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // The largest seed is 18446744073709551615; one more makes from_chars report out of range and
    // leave the output as it was.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int Usage(const char* error) {
    std::fprintf(stderr, "pegfall: %s\n%s", error, kUsage);
    return 2;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    engine::AppIdentity::Set(GameIdentity());
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Steps the loop's own index, so the next argument is consumed whatever it looks like:
        // "--data-dir --headless" names a folder called "--headless".
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseSeconds(v, options.seconds))
                return Usage("--seconds takes a non-negative number");
        } else if (arg == "--seed") {
            if (!value(v) || !ParseSeed(v, options.seed))
                return Usage("--seed takes a non-negative whole number");
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return Usage("--data-dir takes a folder");
            options.dataDir = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return Usage("--screenshot takes a file name");
            options.screenshot = std::string(v);
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }

    // Checked after the loop so that the two options clash in either order.
    if (options.headless && !options.screenshot.empty())
        return Usage("--screenshot needs a window; a headless run draws nothing");

    std::string error;
    if (!GameSession::Prepare({.dataDir = options.dataDir, .seed = options.seed}, error)) {
        std::fprintf(stderr, "pegfall: %s\n", error.c_str());
        return 1;
    }
    engine::World world({.headless = options.headless});
    // Declared after the world it refers to, so it is destroyed before it.
    engine::App app(world);
    if (!app.Open(engine::DisplayOptions{}, error)) {
        std::fprintf(stderr, "pegfall: %s\n", error.c_str());
        return 1;
    }
    if (!GameSession::Start(world, error)) {
        std::fprintf(stderr, "pegfall: %s\n", error.c_str());
        return 1;
    }
    app.Run(options.seconds);
    world.Quit();
    // A run whose progress did not reach the disc has not ended well, even
    // though it played to the end.
    std::string unsaved = GameSession::Finish();
    // Comes after Finish, so a screenshot that cannot be written does not cost the player the
    // save.
    if (!options.screenshot.empty() && !app.SaveScreenshot(options.screenshot, error)) {
        std::fprintf(stderr, "pegfall: %s\n", error.c_str());
        return 1;
    }
    if (!unsaved.empty()) {
        std::fprintf(stderr, "pegfall: %s\n", unsaved.c_str());
        return 1;
    }
    return 0;
}

}  // namespace game
