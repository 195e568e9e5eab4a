#include "game/Program.h"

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
    double seconds = -1;
    unsigned long long seed = 0;
    std::string dataDir;
    std::string screenshot;
};

bool ParseNumber(std::string_view text, double& out) {
    char* end = nullptr;
    std::string s(text);
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

int Usage(const char* error) {
    std::fprintf(stderr,
                 "pegfall: %s\nusage: pegfall [--headless] [--seconds N] [--seed N] [--data-dir DIR] "
                 "[--screenshot FILE]\n",
                 error);
    return 2;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    engine::AppIdentity::Set(GameIdentity());
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseNumber(v, options.seconds) || options.seconds < 0)
                return Usage("--seconds takes a non-negative number");
        } else if (arg == "--seed") {
            double d;
            if (!value(v) || !ParseNumber(v, d) || d < 0)
                return Usage("--seed takes a non-negative whole number");
            options.seed = static_cast<unsigned long long>(d);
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

    if (options.headless && !options.screenshot.empty())
        return Usage("--screenshot needs a window; a headless run draws nothing");

    std::string error;
    if (!GameSession::Prepare({.dataDir = options.dataDir, .seed = options.seed}, error)) {
        std::fprintf(stderr, "pegfall: %s\n", error.c_str());
        return 1;
    }
    engine::World world({.headless = options.headless});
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
    GameSession::Finish();
    if (!options.screenshot.empty() && !app.SaveScreenshot(options.screenshot, error)) {
        std::fprintf(stderr, "pegfall: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace game
