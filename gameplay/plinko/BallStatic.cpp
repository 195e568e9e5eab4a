/*
 * Copies a ball in play by asking the shared catalog for a ball of the combined level, then
 * carrying over stats and placement. Both public calls use one helper and differ in the clone mark
 * alone.
 */
#include "gameplay/plinko/BallStatic.h"

#include <algorithm>
#include <limits>

#include "engine/app/ProcessState.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"

namespace Project {

namespace {

BallBase* SpawnCopy(const BallBase& ball, int extraLevel, bool markClone) {
    const ::Project::BallCatalog* catalog = BallStatic::BallCatalog;
    // Until SetBallCatalog has run there is nothing to spawn from, so callers must handle null.
    if (!catalog) return nullptr;
    // Summed in long long and clamped, so huge levels saturate instead of overflowing. Extra 1,
    // start 1 and upgraded 2 ask for level 4.
    long long sum = static_cast<long long>(extraLevel) + ball.StartLevel + ball.UpgradedLevel;
    int level = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    BallBase* copy = catalog->GetSpawnedBall(level);
    if (!copy) return nullptr;
    if (markClone) copy->IsClone = true;
    copy->CopyStats(ball);
    engine::SceneObject& object = copy->Owner();
    object.SetActive(true);
    const engine::Transform& from = ball.GetTransform();
    engine::Transform& to = object.GetTransform();
    // The parent is set first because the local scale below is relative to it.
    to.SetParent(from.Parent(), true);
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    to.SetLocalScale(from.LocalScale());
    return copy;
}

}  // namespace

BallBase* BallStatic::CloneBall(const BallBase& ball, int extraLevel) {
    return SpawnCopy(ball, extraLevel, true);
}

BallBase* BallStatic::UpgradeBall(const BallBase& ball, int extraLevel) {
    return SpawnCopy(ball, extraLevel, false);
}

void BallStatic::ResetForTests() {
    BallCatalog = nullptr;
    ActiveBallList.clear();
    ActiveCollectorList.clear();
}

}  // namespace Project

ENGINE_PROCESS_STATE(3, "BallStatic", [] { Project::BallStatic::ResetForTests(); })
