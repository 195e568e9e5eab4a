#include "game/GameSession.h"

#include <exception>

#include "engine/io/DataFolder.h"
#include "engine/io/LogFile.h"
#include "engine/io/Preferences.h"
#include "engine/io/Random.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "game/content/SceneContent.h"

namespace game {

bool GameSession::Prepare(const SessionOptions& options, std::string& error) {
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    engine::Random::Default().Seed(options.seed);
    engine::LogFile::InstallInDataFolder();
    try {
        RegisterAllContent();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool GameSession::Start(engine::World& world, std::string& error) {
    if (!engine::Scenes::Has(kGameScene)) {
        error = std::string("no scene named \"") + kGameScene + "\"";
        return false;
    }
    try {
        world.LoadScene(kGameScene);
    } catch (const std::exception& e) {
        error = std::string("cannot build \"") + kGameScene + "\": " + e.what();
        return false;
    }
    return true;
}

void GameSession::Finish() {
    engine::Preferences::Default().Save();
}

}  // namespace game
