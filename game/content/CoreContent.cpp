#include "game/content/Content.h"

namespace game {

void RegisterCoreContent() {}

}  // namespace game
