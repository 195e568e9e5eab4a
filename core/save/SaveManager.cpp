/*
 * Brings the save records into memory at awakening and mirrors the global one in SaveStatic, then
 * leaves announcing and the final write to the later callbacks.
 */
#include "core/save/SaveManager.h"

#include "core/save/GlobalMainSave.h"
#include "core/save/InGameMainSave.h"
#include "core/save/KSaver.h"
#include "core/save/SaveStatic.h"

namespace KivCore {

void SaveManager::KAwake() {
    Instance = InitSingleton<SaveManager>();
    KSaver::LoadAll();
    const auto& global = KSaver::GetSaveData<GlobalMainSave>();
    bool hasSave = global.hasSave;
    int activeSaveIndex = global.activeSaveIndex;
    // This writes GlobalMainSave back, whereas the index is only mirrored, with no write and no
    // event.
    SaveStatic::SetHasSave(hasSave);
    SaveStatic::SetActiveSaveIndex(activeSaveIndex, true);
}

void SaveManager::KStart() {
    SaveStatic::Load();
}

void SaveManager::OnQuit() {
    if (_isSaved) return;
    _isSaved = true;
    // SavedREvent goes out before SaveAll, so changes its handlers make to records while it is
    // published still reach the files.
    SaveStatic::Save();
    KSaver::SaveAll();
}

}  // namespace KivCore
