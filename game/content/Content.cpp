#include "game/content/Content.h"

#include "game/content/FaderContent.h"
#include "game/content/SaveRecordList.h"
#include "game/content/TutorialContent.h"

namespace game {

void RegisterAllContent() {
    // Marked only once everything is in: a run that failed on a malformed
    // asset may try again in the same process.
    static bool done = false;
    if (done) return;
    RegisterSaveRecords();
    RegisterIconContent();
    RegisterSoundContent();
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
    done = true;
}

}  // namespace game
