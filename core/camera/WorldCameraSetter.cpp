/*
 * Sets the canvas's camera on creation; an empty canvas reference is skipped.
 */
#include "core/camera/WorldCameraSetter.h"

#include "core/camera/CameraStatic.h"

namespace KivCore {

void WorldCameraSetter::OnCreate() {
    if (engine::UiCanvas* target = canvas.Get()) target->worldCamera = CameraStatic::MainCamera();
}

}  // namespace KivCore
