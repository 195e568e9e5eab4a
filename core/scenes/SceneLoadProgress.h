#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

namespace KivCore {

using ProgressEvent = std::vector<std::function<void(float)>>;

// Reports a load's progress to the listeners at once and then every frame
// until it is done; the value at completion is never sent. Start it owned by
// the component that holds the listeners.
engine::Routine ReportLoadProgress(std::shared_ptr<engine::AsyncLoad> load, const ProgressEvent* listeners);

}  // namespace KivCore
