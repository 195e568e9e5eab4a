#include "core/save/SaveManager.h"

#include "core/save/GlobalMainSave.h"
#include "core/save/InGameMainSave.h"
#include "core/save/KSaver.h"
#include "core/save/SaveStatic.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace KivCore {

void SaveManager::KAwake() {
    Instance = InitSingleton<SaveManager>();
    KSaver::LoadAll();
    const auto& global = KSaver::GetSaveData<GlobalMainSave>();
    bool hasSave = global.hasSave;
    int activeSaveIndex = global.activeSaveIndex;
    SaveStatic::SetHasSave(hasSave);
    SaveStatic::SetActiveSaveIndex(activeSaveIndex, true);
}

void SaveManager::KStart() {
    SaveStatic::Load();
}

void SaveManager::OnQuit() {
    if (_isSaved) return;
    _isSaved = true;
    SaveStatic::Save();
    KSaver::SaveAll();
    // Everyday writes are atomic but not flushed; make the last state durable.
    engine::IoResult flushed = engine::Files::FlushFolder(engine::DataFolder::Path());
    if (!flushed) engine::Log::Warning(flushed.error);
}

}  // namespace KivCore
