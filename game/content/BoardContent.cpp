#include "game/content/Content.h"

namespace game {

void RegisterBoardContent() {}

}  // namespace game
