#pragma once

#include <functional>

namespace Project {

// What the stage flow asks of the tutorial, which is built on top of it:
// the check after each new stage. Its owner installs the call at start-up;
// until then nothing happens, as with a finished tutorial.
struct StageServices {
    static inline std::function<void()> CheckTutorial;

    static void CallCheckTutorial() {
        if (CheckTutorial) CheckTutorial();
    }
    static void ResetForTests() { CheckTutorial = nullptr; }
};

// A part of the game built once the first stage is (the shooter spawner and
// the upgrade panel): the stage manager calls Build on every stage change.
class IStageBuildable {
public:
    virtual ~IStageBuildable() = default;
    virtual void Build() = 0;
};

}  // namespace Project
