/*
 * Keeps the static save state and GlobalMainSave in step, and publishes the save events on RBuss.
 */
#include "core/save/SaveStatic.h"

#include "core/events/RBuss.h"
#include "core/save/GlobalMainSave.h"
#include "core/save/SaveREvents.h"

namespace KivCore {

void SaveStatic::SetHasSave(bool status) {
    HasSave = status;
    auto& save = KSaver::GetSaveData<GlobalMainSave>();
    save.hasSave = status;
    save.Save();
}

void SaveStatic::SetActiveSaveIndex(int index, bool ignoreSave) {
    // The old index is taken before the overwrite because the event reports both.
    int oldIndex = ActiveSaveIndex;
    ActiveSaveIndex = index;
    if (ignoreSave) return;
    auto& save = KSaver::GetSaveData<GlobalMainSave>();
    save.activeSaveIndex = index;
    save.Save();
    // One event object serves every change, so both fields are set before each publish, and a
    // handler that needs the values later should copy them.
    static SaveREvents::SaveIndexChangedREvent changed(0, 0);
    changed.OldIndex = oldIndex;
    changed.NewIndex = index;
    RBuss::Publish(changed);
}

void SaveStatic::Save() {
    static const SaveREvents::SavedREvent saved;
    RBuss::Publish(saved);
}

void SaveStatic::Load() {
    static const SaveREvents::LoadREvent loaded;
    RBuss::Publish(loaded);
}

}  // namespace KivCore
