#include "game/content/Content.h"

namespace game {

void RegisterPublisherContent() {}

}  // namespace game
