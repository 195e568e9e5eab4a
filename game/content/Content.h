#pragma once

namespace game {

// Registers every template and scene of the game with the engine. Each area of
// the game keeps its templates in its own file below.
void RegisterAllContent();

void RegisterIconContent();       // the currencies' pictures: "coin", "gem", "emerald"
void RegisterSoundContent();      // the game's effects: "coin", "merge"
void RegisterCoreContent();       // managers of the framework, fader, settings panel
void RegisterServicesContent();   // currency counters, pickups, popups, tutorial views
void RegisterBoardContent();      // balls, pegs, collectors, fail-safe, board features
void RegisterStageContent();      // stage templates, experience bar, stage popups
void RegisterShooterContent();    // shooters, slots, merge popup, upgrade panel
void RegisterBoosterContent();    // boosters, balloon, gift shooters, effects
void RegisterPublisherContent();  // loading screen, simulated ads, offers, test screens
void RegisterSceneContent();      // the scenes: "LoadingScene", "Game Scene", ...

}  // namespace game
