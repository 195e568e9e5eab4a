#include "game/content/Content.h"

namespace game {

void RegisterShooterContent() {}

}  // namespace game
