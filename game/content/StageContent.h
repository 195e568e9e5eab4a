#pragma once

namespace game {

// Templates the scenes place, registered by RegisterStageContent.
inline constexpr const char* kStageManagerTemplate = "StageManager";
inline constexpr const char* kExpManagerTemplate = "ExpManager";
inline constexpr const char* kExpBarTemplate = "ExpBar";
inline constexpr const char* kNextStagePopupTemplate = "NextStagePopup";

}  // namespace game
