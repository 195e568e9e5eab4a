/*
 * Brackets a run of the game: Prepare sets up the process-wide services and content, Start loads
 * the first scene into a world, and Finish saves what is left once the world has quit. Prepare
 * must come first, since the scenes and templates that Start needs are registered there.
 */
#include "game/GameSession.h"

#include <exception>

#include "core/save/KDiscWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/io/LogFile.h"
#include "engine/io/Preferences.h"
#include "engine/io/Random.h"
#include "engine/scene/World.h"
#include "game/GameIdentity.h"
#include "game/content/Content.h"
#include "game/content/SceneContent.h"
#include "publisher/PublisherPortBridge.h"
#include "publisher/sdk/LoadingSceneBuilder.h"

namespace game {

bool GameSession::Prepare(const SessionOptions& options, std::string& error) {
    engine::AppIdentity::Set(GameIdentity());
    // The override has to be in place before CheckAccess, and both before the log file is
    // installed in that folder.
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    if (engine::IoResult access = engine::DataFolder::CheckAccess(); !access) {
        error = access.error;
        return false;
    }
    engine::Random::Default().Seed(options.seed);
    engine::LogFile::InstallInDataFolder();
    // The lower layers' ads, analytics and level calls reach the publisher.
    KivExtras::PubSystem::PublisherPortBridge::Install();
    try {
        RegisterAllContent();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool GameSession::Start(engine::World& world, std::string& error) {
    // The loading screen loads the game scene behind it and shows it once the
    // publisher's start-up chain has run.
    for (const char* scene : {Corvane_SDK::LoadingSceneBuilder::SceneName, kGameScene}) {
        // Both scenes are looked up now, so a missing game scene is reported here and not after
        // the loading screen.
        if (!engine::Scenes::Has(scene)) {
            error = std::string("no scene named \"") + scene + "\"";
            return false;
        }
    }
    const char* first = Corvane_SDK::LoadingSceneBuilder::SceneName;
    try {
        world.LoadScene(first);
    } catch (const std::exception& e) {
        error = std::string("cannot build \"") + first + "\": " + e.what();
        return false;
    }
    return true;
}

std::string GameSession::Finish() {
    engine::IoResult prefs = engine::Preferences::Default().Save();
    // Failures are read after the pending writes have ended, or a late one would be missed.
    KivCore::KDiscWriter::WaitForWrites();
    const auto& failures = KivCore::KDiscWriter::Failures();
    // Lost progress outranks lost preferences when both fail.
    if (!failures.failing.empty()) return "progress could not be saved: " + failures.first;
    if (!prefs) return "preferences could not be saved: " + prefs.error;
    return {};
}

}  // namespace game
