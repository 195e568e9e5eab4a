#include "game/content/Content.h"

namespace game {

void RegisterStageContent() {}

}  // namespace game
