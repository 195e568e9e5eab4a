#include "game/content/Content.h"

namespace game {

void RegisterBoosterContent() {}

}  // namespace game
