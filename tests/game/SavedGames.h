#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

// Save records a game test writes before the game starts, as the game writes them.
namespace gametest {

inline const std::string kBom = "\xEF\xBB\xBF";

inline void WriteRecord(const testsupport::TempDataDir& dir, const std::string& record,
                        const std::string& json) {
    ASSERT_TRUE(engine::Files::WriteWhole(dir.File(record + ".kiv"), kBom + json)) << record;
}

inline void WriteFinishedTutorial(const testsupport::TempDataDir& dir) {
    WriteRecord(dir, "TutorialSave",
                R"({"TutorialSaveInfoDict":{"keyValuePairs":[]},"TutorialFinished":true})");
}

// A player some way in: 6,428 coins and 3 gems, the tutorial done, the
// upgrades bought 12, 5 and 3 times, `completed` stages behind them and
// `exp` experience on the stage in play; `slots` is the slot list.
inline void WriteSavedGame(const testsupport::TempDataDir& dir, int completed, int exp,
                           const std::string& slots = "") {
    WriteRecord(dir, "StockSave",
                R"({"IsFirstTimeStocksGiven":true,"StocksSaveList":[{"stockId":0,"stockValue":6428.0},)"
                R"({"stockId":1,"stockValue":3.0},{"stockId":2,"stockValue":0.0}]})");
    WriteFinishedTutorial(dir);
    const std::string stage = std::to_string(completed);
    WriteRecord(
        dir, "ShooterSave",
        R"({"LastShooterLevel":2,"LastMinShooterLevelCount":0,"CompletedStageCount":)" + stage +
            R"(,"StageInfoList":[)"
            R"({"stage":-1,"currentExp":0,"shooterButtonInfoList":[{"id":"upgrade_shooter","purchaseCount":12},)"
            R"({"id":"upgrade_firerate","purchaseCount":5},{"id":"upgrade_collectorLevel","purchaseCount":3}],)"
            R"("slotInfoList":[)" +
            slots + R"(],"featureInfoList":[]},{"stage":)" + stage + R"(,"currentExp":)" +
            std::to_string(exp) + R"(,"shooterButtonInfoList":[],"slotInfoList":[],"featureInfoList":[]}]})");
}

}  // namespace gametest
