/*
 * Runs either a check of a save folder or a played session, as the options say. A session is
 * stepped frame by frame until the minutes are over, the game asks to quit or a frame breaks a
 * rule, with progress on stdout and errors on stderr. The exit code is 0 for success, 1 for a
 * failed save check or a session that cannot start, 2 for a bad command line and 3 for a broken
 * rule.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "bench/play/PlayOptions.h"
#include "bench/play/PlaySession.h"
#include "bench/play/PlayState.h"
#include "bench/play/SaveCheck.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace {

int CheckSaves(const std::string& folder) {
    play::SaveCheck check = play::CheckSaveFolder(folder);
    for (const std::string& name : check.files) std::printf("ok %s\n", name.c_str());
    for (const std::string& problem : check.problems) std::printf("bad %s\n", problem.c_str());
    return check.Ok() ? 0 : 1;
}

void PrintLayout(const char* when) {
    play::PlayState state = play::ReadPlayState();
    std::printf("layout %s stage=%d %s\n", when, state.stage, play::DescribeLayout().c_str());
    std::fflush(stdout);
}

int Play(const play::PlayOptions& options) {
    play::PlaySession session;
    std::string error;
    play::SessionSettings settings;
    settings.dataDir = options.dataDir;
    settings.seed = options.seed;
    if (!session.Start(settings, error)) {
        std::fprintf(stderr, "pegfall-play: %s\n", error.c_str());
        return 1;
    }
    // Adding 0.5 rounds to the nearest frame: 0.0333 minutes is 119.88 frames and plays 120, where
    // a plain cast would give 119.
    const auto frames = static_cast<int64_t>(options.minutes * play::PlaySession::kFramesPerMinute + 0.5);
    int64_t minuteWall = 0;
    int minute = 0;
    // Game seconds each stage was in play, from one stage count to the next.
    int lastStage = -1;
    int64_t stageSince = 0;
    // Without --layout this starts out true, so the loop never prints the layout.
    bool layoutShown = !options.layout;
    for (int64_t f = 0; f < frames && !session.QuitRequested(); ++f) {
        bool ok = true;
        minuteWall += session.Frame(ok, error);
        if (!ok) {
            std::fprintf(stderr, "pegfall-play: %s\n", error.c_str());
            // Leaves without the end layout; the session's destructor still finishes the game.
            return 3;
        }
        // The saved grid is built a moment after the scene starts.
        if (!layoutShown && !Project::ShooterStatic::AllSlotList.empty()) {
            PrintLayout("start");
            layoutShown = true;
        }
        // The stage is looked at once per game second, so the times are whole seconds: a stage
        // first seen at frame 120 and replaced at frame 1920 lasted 30. The first look only
        // records the stage, as -1 stands for none seen yet.
        if (session.Frames() % 60 == 0) {
            int stage = play::ReadPlayState().stage;
            if (stage != lastStage) {
                if (lastStage >= 0)
                    std::printf("stage=%d lasted_s=%.0f at_minute=%.1f\n", lastStage,
                                static_cast<double>(session.Frames() - stageSince) / 60.0,
                                static_cast<double>(session.Frames()) / play::PlaySession::kFramesPerMinute);
                lastStage = stage;
                stageSince = session.Frames();
            }
        }
        if (session.Frames() % play::PlaySession::kFramesPerMinute == 0) {
            play::PlayState state = play::ReadPlayState();
            // The mean wall time of a frame over the minute: 7.2e9 ns in all is 7200 ms, or 2.000
            // ms for each of 3600 frames. A last, incomplete minute prints no line.
            double frameMs = static_cast<double>(minuteWall) / 1e6 / play::PlaySession::kFramesPerMinute;
            std::printf("minute=%d stage=%d coins=%s balls=%zu frame_ms=%.3f\n", ++minute, state.stage,
                        play::FormatCoins(state.coins).c_str(), state.balls, frameMs);
            std::fflush(stdout);
            minuteWall = 0;
        }
    }
    // Read before Finish, which quits the world the slots live in.
    if (options.layout) PrintLayout("end");
    session.Finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    play::PlayOptions options;
    std::string error;
    if (!play::ParsePlayOptions(args, options, error)) {
        std::fprintf(stderr, "pegfall-play: %s\n%s\n", error.c_str(), play::kPlayUsage);
        return 2;
    }
    if (options.checkSaves) return CheckSaves(options.dataDir);
    return Play(options);
}
