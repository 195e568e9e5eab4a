#include "game/content/Content.h"

namespace game {

void RegisterSceneContent() {}

}  // namespace game
