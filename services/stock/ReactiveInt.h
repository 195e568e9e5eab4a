#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace KivExtras {

using ReactiveInt = engine::ReactiveProperty<int>;

}  // namespace KivExtras
