#include "game/content/Content.h"

#include "game/content/FaderContent.h"

namespace game {

void RegisterAllContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreContent();
    RegisterFaderContent();
    RegisterServicesContent();
    RegisterBoardContent();
    RegisterStageContent();
    RegisterShooterContent();
    RegisterBoosterContent();
    RegisterPublisherContent();
    RegisterSceneContent();
}

}  // namespace game
