#pragma once

namespace game {

// Templates registered by RegisterTutorialContent. The two managers belong
// in the game's manager catalog: the tutorial manager ahead of every manager
// that reads the progress or currency records when it wakes, since it resets
// them while the tutorial is unfinished.
inline constexpr const char* kTutorialManagerTemplate = "TutorialManager";
inline constexpr const char* kCheatManagerTemplate = "CheatManager";
inline constexpr const char* kTutorialTapperTemplate = "TutorialHandTapper";
inline constexpr const char* kTutorialMoverTemplate = "TutorialHandMover";
inline constexpr const char* kTutorialSwipeTemplate = "TutorialHandSwipe";
inline constexpr const char* kTutorialTextPanelTemplate = "TutorialTextPanel";
inline constexpr const char* kFinishTutorialButtonTemplate = "FinishTutorialButton";
inline constexpr const char* kTutorialHandIcon = "TutorialHand";

// The tutorial's chain, dialogs and pointing hands, and the cheat panel (in
// builds with cheats); also connects the stage flow to the tutorial check and
// the cheat panel to the stage facade. Must run before the scenes' manager
// catalogs are read.
void RegisterTutorialContent();

}  // namespace game
