#include "game/content/Content.h"

namespace game {

void RegisterAllContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreContent();
    RegisterServicesContent();
    RegisterBoardContent();
    RegisterStageContent();
    RegisterShooterContent();
    RegisterBoosterContent();
    RegisterPublisherContent();
    RegisterSceneContent();
}

}  // namespace game
