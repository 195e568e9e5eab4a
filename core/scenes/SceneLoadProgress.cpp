/*
 * Polls a load once a frame and hands its progress to each non-empty listener; a null load reports
 * nothing.
 */
#include "core/scenes/SceneLoadProgress.h"

namespace KivCore {

engine::Routine ReportLoadProgress(std::shared_ptr<engine::AsyncLoad> load, const ProgressEvent* listeners) {
    while (load && !load->IsDone()) {
        float progress = load->Progress();
        for (const auto& listener : *listeners)
            if (listener) listener(progress);
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace KivCore
