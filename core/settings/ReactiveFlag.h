#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace KivCore {

// A process-wide on/off value; subscribers hear only real changes.
using ReactiveFlag = engine::ReactiveProperty<bool>;

}  // namespace KivCore
