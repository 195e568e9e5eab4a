/*
 * Disposes of a ball that enters while its CanHit holds; other colliders are ignored.
 */
#include "gameplay/plinko/FailSafe.h"

#include "gameplay/plinko/BallBase.h"

namespace Project {

void FailSafe::OnTriggerEntered(engine::Collider& other) {
    BallBase* ball = FindBall(&other);
    if (ball && ball->CanHit) ball->Dispose();
}

}  // namespace Project
