#pragma once

#include "engine/scene/Component.h"

namespace KivExtras {

// Marks an arrow object of the tutorial's templates; it does nothing itself.
class TutorialArrow : public engine::Component {};

}  // namespace KivExtras
