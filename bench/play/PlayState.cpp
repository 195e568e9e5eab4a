/*
 * Gathers the figures of a running game from the state it shares: the save record, the coin stock
 * and the static lists of balls and slots.
 */
#include "bench/play/PlayState.h"

#include <charconv>

#include "core/save/KSaver.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/stock/StockStatic.h"

namespace play {

PlayState ReadPlayState() {
    PlayState state;
    state.stage = KivCore::KSaver::GetSaveData<Project::ShooterSave>().CompletedStageCount;
    state.coins = KivExtras::StockStatic::GetStock(KivExtras::StockTypes::Coin);
    state.balls = Project::BallStatic::ActiveBallList.size();
    return state;
}

std::string FormatCoins(float coins) {
    char text[32];
    // Without a precision to_chars writes the shortest exact form, "0.1" for 0.1f, which fits in
    // 32 characters. It adds no null character, so the string is built from the end pointer.
    auto result = std::to_chars(text, text + sizeof text, coins);
    return std::string(text, result.ptr);
}

std::string DescribeLayout() {
    std::string out;
    for (const auto& ref : Project::ShooterStatic::AllSlotList) {
        const Project::ShooterSlot* slot = ref.Get();
        // A reference in the list can come back null; such a slot is left out.
        if (!slot) continue;
        if (!out.empty()) out += ' ';
        out += slot->ID + "=";
        // Tested first, so a locked slot reads "locked" whatever is placed on it.
        if (slot->IsLocked)
            out += "locked";
        else if (const Project::ShooterBase* shooter = slot->PlacedShooter.Get())
            out += std::to_string(shooter->Level);
        else
            out += "-";
    }
    return out;
}

}  // namespace play
