#pragma once

namespace KivCore {

// The active save index and whether a save exists, mirrored in GlobalMainSave.
class SaveStatic {
public:
    SaveStatic() = delete;

    static inline int ActiveSaveIndex = 0;
    static inline bool HasSave = false;

    // Sets HasSave, copies it into GlobalMainSave and saves that record.
    static void SetHasSave(bool status);
    // With ignoreSave only the value changes; otherwise GlobalMainSave is saved
    // and SaveIndexChangedREvent published with the old and new index.
    static void SetActiveSaveIndex(int index, bool ignoreSave);
    // Publishes SavedREvent; writes nothing itself.
    static void Save();
    // Publishes LoadREvent; reads nothing itself.
    static void Load();
};

}  // namespace KivCore
