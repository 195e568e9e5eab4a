#pragma once

#include <functional>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/events/Subscription.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KivExtras {

// On every pickup template. A pickup pays out exactly once, whichever comes
// first: arrival, focus loss, quitting or being disabled, so nothing earned is
// lost when the game is left mid-flight.
class StockSpawnObject : public engine::Component {
public:
    using Finished = std::function<void(StockSpawnObject*)>;

    bool usePhysic = false;  // a 3D pickup that first falls under physics
    // While set the pickup ignores focus loss, quitting and being disabled,
    // and DestroyYourself does nothing.
    bool ignoreDisable = false;
    KivCore::AudioData* claimEndSfxData = nullptr;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::Collider> col;

    bool UsePhysic() const { return usePhysic; }
    engine::RigidBody* Rb() const { return rb.Get(); }
    engine::Collider* Col() const { return col.Get(); }
    bool IsDead() const { return _isDead; }

    Finished FinishedAction;

    // Only the first call takes effect.
    void Build(Finished onFinishedAction);
    void ActivateDisable() { ignoreDisable = false; }
    void AddDisposable(KivCore::Subscription subscription) {
        _disposableList.push_back(std::move(subscription));
    }
    void DisposeAll();
    // Pays out (once), then removes the pickup.
    void DestroyYourself();
    // Pays out (once) and hides the pickup.
    void TryKill();

    void OnFocusChanged(bool focused) override;
    void OnQuit() override;
    void OnDisable() override;

private:
    void PayOut(bool playSound);

    bool _isDead = false;
    std::vector<KivCore::Subscription> _disposableList;
    bool _hasBuilt = false;
};

}  // namespace KivExtras
