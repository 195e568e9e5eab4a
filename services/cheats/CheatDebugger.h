#pragma once

#include "engine/scene/Component.h"

namespace KivExtras {

// Knows whether the cheat panel is on, for code that behaves differently
// while testers use it.
class CheatDebugger : public engine::Component {
public:
    bool IsCheatActive() const { return _isCheatActive; }

    void OnCreate() override;

private:
    bool _isCheatActive = false;
};

}  // namespace KivExtras
