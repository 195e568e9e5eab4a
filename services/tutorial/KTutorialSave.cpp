/*
 * Marks a task done, updating its entry or adding one.
 */
#include "services/tutorial/KTutorialSave.h"

namespace KivExtras {

void KTutorialSave::CompleteTask(const std::string& id) {
    KTutorialSaveInfo info;
    if (TutorialSaveInfoDict.TryGetValue(id, info)) {
        info.IsCompleted = true;
        // The flag was set on a local copy, so it is written back.
        TutorialSaveInfoDict.Set(id, info);
        return;
    }
    TutorialSaveInfoDict.Add(id, KTutorialSaveInfo(id, true));
}

}  // namespace KivExtras
