#include "game/content/Content.h"

#include "game/content/FaderContent.h"
#include "game/content/TutorialContent.h"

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
    // Before the scenes: reading the manager catalogs checks every template name.
    RegisterTutorialContent();
    RegisterSceneContent();
}

}  // namespace game
