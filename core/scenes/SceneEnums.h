#pragma once

namespace KivCore {

enum class SceneEnums { LoadingScene = 0, LobbyScene = 1, TransitionScene = 2, GameScene = 3 };

// Replace every open scene, or add to them.
enum class LoadSceneMode { Single, Additive };

}  // namespace KivCore
