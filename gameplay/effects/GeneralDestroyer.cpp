/*
 * Destroys the whole object that owns the entering collider.
 */
#include "gameplay/effects/GeneralDestroyer.h"

#include "engine/scene/World.h"

namespace Project {

void GeneralDestroyer::OnTriggerEntered(engine::Collider& other) {
    GetWorld().Destroy(&other.Owner());
}

}  // namespace Project
