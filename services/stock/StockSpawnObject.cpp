/*
 * Ends a pickup's life. Both ways out drop its subscriptions first and pay out behind the _isDead
 * flag, so a later ending only cleans up.
 */
#include "services/stock/StockSpawnObject.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/stock/StockStatic.h"

namespace KivExtras {

void StockSpawnObject::Build(Finished onFinishedAction) {
    if (_hasBuilt) return;
    FinishedAction = std::move(onFinishedAction);
    _hasBuilt = true;
}

void StockSpawnObject::DisposeAll() {
    for (auto& subscription : _disposableList) subscription.Dispose();
}

void StockSpawnObject::PayOut(bool playSound) {
    if (playSound && claimEndSfxData) claimEndSfxData->Play();
    // Set before the callback, so an ending triggered from inside it finds the pickup already
    // paid.
    _isDead = true;
    if (FinishedAction) FinishedAction(this);
    // Saving comes last so that it includes whatever the callback changed.
    StockStatic::SaveStocks();
}

void StockSpawnObject::DestroyYourself() {
    if (ignoreDisable) return;
    DisposeAll();
    if (!_isDead) PayOut(true);
    if (!Owner().IsDestroying()) GetWorld().Destroy(&Owner());
}

void StockSpawnObject::TryKill() {
    if (ignoreDisable) return;
    DisposeAll();
    if (_isDead) return;
    PayOut(false);
    if (!Owner().IsDestroying() && Owner().ActiveInHierarchy()) Owner().SetActive(false);
}

void StockSpawnObject::OnFocusChanged(bool focused) {
    if (focused || ignoreDisable) return;
    // TryKill pays silently and hides the pickup; DestroyYourself then finds it paid and only
    // removes it.
    TryKill();
    DestroyYourself();
}

void StockSpawnObject::OnQuit() {
    if (!ignoreDisable) TryKill();
}

void StockSpawnObject::OnDisable() {
    if (!ignoreDisable) TryKill();
}

}  // namespace KivExtras
