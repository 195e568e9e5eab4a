#include "game/content/Content.h"

namespace game {

void RegisterServicesContent() {}

}  // namespace game
