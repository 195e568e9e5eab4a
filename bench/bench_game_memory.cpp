// Memory over twenty minutes of play from a fresh start, the automatic player
// at the controls: live heap and resident memory each game minute, and whether
// the heap grows once the first stage is over.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/play/BenchSupport.h"
#include "bench/play/HeapCounter.h"
#include "bench/play/PlaySession.h"
#include "bench/play/PlayState.h"

namespace {

constexpr int kMinutes = 20;
constexpr double kMiB = 1024.0 * 1024.0;

struct Sample {
    int minute, stage;
    int64_t liveBytes, residentBytes;
    size_t balls;
};

}  // namespace

int main() {
    play::ScratchFolder folder("pegfall-bench-memory");
    play::PlaySession session;
    std::string error;
    play::SessionSettings settings;
    settings.dataDir = folder.Path().string();
    settings.seed = 1;
    if (!session.Start(settings, error)) {
        std::fprintf(stderr, "bench_game_memory: %s\n", error.c_str());
        return 1;
    }
    std::vector<Sample> samples;
    for (int minute = 1; minute <= kMinutes; ++minute) {
        for (int f = 0; f < play::PlaySession::kFramesPerMinute; ++f) {
            bool ok = true;
            session.Frame(ok, error);
            if (!ok) {
                std::fprintf(stderr, "bench_game_memory: %s\n", error.c_str());
                return 1;
            }
        }
        play::PlayState state = play::ReadPlayState();
        samples.push_back(
            {minute, state.stage, play::ReadHeapCounter().liveBytes, play::ResidentBytes(), state.balls});
    }
    std::printf("| minute | stage | balls | live heap (MiB) | resident (MiB) |\n|---|---|---|---|---|\n");
    for (const Sample& s : samples)
        std::printf("| %d | %d | %zu | %.2f | %.2f |\n", s.minute, s.stage, s.balls, s.liveBytes / kMiB,
                    s.residentBytes / kMiB);
    // From the first minute that plays a later stage on.
    auto after = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.stage > 0; });
    std::printf("\n");
    play::PrintTableRow("measure", "result", "target", "met");
    // The kernel's high-water mark lags behind the samples at times.
    int64_t peak = play::PeakResidentBytes();
    for (const Sample& s : samples) peak = std::max(peak, s.residentBytes);
    play::PrintTableRow("peak resident memory after 20 minutes (MiB)", play::Fixed(peak / kMiB, 1), "", "");
    if (after != samples.end()) {
        auto [least, most] = std::minmax_element(
            after, samples.end(), [](const Sample& a, const Sample& b) { return a.liveBytes < b.liveBytes; });
        double growth = (samples.back().liveBytes - after->liveBytes) / kMiB;
        // Balls and numbers in flight move the heap a little from minute to minute.
        bool flat = growth < 0.5;
        play::PrintTableRow("live heap growth after the first stage (MiB)", play::Fixed(growth, 2), "none",
                            flat ? "yes" : "no");
        play::PrintTableRow(
            "live heap range after the first stage (MiB)",
            play::Fixed(least->liveBytes / kMiB, 2) + " - " + play::Fixed(most->liveBytes / kMiB, 2), "", "");
    } else {
        play::PrintTableRow("live heap growth after the first stage (MiB)", "first stage never ended", "none",
                            "no");
    }
    session.Finish();
    return 0;
}
