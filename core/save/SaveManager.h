#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// Loads every save record when awakened, announces it when started, and
// writes everything once when the application quits. Saving at other moments
// is up to the owners of the records.
class SaveManager : public KManagerBase {
public:
    static inline engine::Ref<SaveManager> Instance;

    void KAwake() override;
    void KStart() override;
    void OnQuit() override;

private:
    bool _isSaved = false;
};

}  // namespace KivCore
