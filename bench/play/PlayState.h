#pragma once

#include <cstddef>
#include <string>

namespace play {

// What the per-minute line reports, read from the running game.
struct PlayState {
    int stage = 0;     // completed stages as stored: the 0-based stage in play
    float coins = 0;   // the coin balance as stored
    size_t balls = 0;  // balls in play
};

PlayState ReadPlayState();

// The coin balance as the save file holds it: the shortest text that reads
// back as the same float.
std::string FormatCoins(float coins);

// The merge grid as "ID=level" words in slot order ("-" empty, "locked"),
// empty before the grid is built.
std::string DescribeLayout();

}  // namespace play
