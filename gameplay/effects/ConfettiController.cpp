/*
 * Waits for a stage change or an upgrade click and plays the matching effect. OnFirstFrame hooks
 * up only the trigger that particleType asks for. Stage confetti and fire-rate flashes run as
 * routines that may outlast the controller, so they hold a reference to it and test that again
 * after each wait. The collector effect runs at once: it finds the current collector, spawns a
 * particle and tweens it there. Spawned particles are handed to ParticleManager for timed removal.
 */
#include "gameplay/effects/ConfettiController.h"

#include "core/events/RBuss.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "gameplay/effects/ParticleManager.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/shooters/ShooterUpgradeButtonREvents.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/stage/StageStatic.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "gameplay/upgrades/ShooterUpgradeButton.h"

namespace Project {

namespace {

using ClickedREvent = ShooterUpgradeButtonREvents::UpgradeButtonClickedREvent;

bool ClickedId(const ClickedREvent& e, const char* id) {
    ShooterUpgradeButton* button = e.Upgrade.Get();
    // A button that has gone away matches no id.
    return button && button->GetID() == id;
}

BallCollectorController* CurrentCollectors() {
    StageBase* stage = StageStatic::CurrentStage.Get();
    return stage ? stage->BallCollector() : nullptr;
}

}  // namespace

// An element of a screen canvas is placed by projecting the centre of its rectangle onto the plane
// z = 0. Anything else, or a world without a main camera, gives the plain transform position.
engine::Vec3 ConfettiController::WorldPlaceOf(const engine::SceneObject& object) {
    auto* rect = object.GetComponent<engine::UiRect>();
    engine::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
    if (!canvas || canvas->mode != engine::UiCanvas::Mode::Screen) return object.GetTransform().Position();
    engine::Camera* camera = engine::Camera::Main(object.GetWorld());
    if (!camera) return object.GetTransform().Position();
    return camera->ScreenToWorldOnPlane(rect->ScreenRect().Center(), 0);
}

void ConfettiController::OnFirstFrame() {
    // The callbacks capture this reference instead of a bare pointer, so a call that comes after
    // the controller is gone can notice it.
    engine::Ref<ConfettiController> self(this);
    switch (particleType) {
        case ParticleType::confetti:
            if (StageManager* manager = StageManager::Instance.Get())
                manager->StageChangeStartFunc.Add([self] { return StageChangeStartFunc(self); });
            break;
        case ParticleType::fireRate:
            KivCore::RBuss::OnEvent<ClickedREvent>().TakeUntilDestroy(*this).Subscribe(
                [self](const ClickedREvent& e) {
                    if (!ClickedId(e, kFireRateId) || !self) return;
                    // Started through the routine system because the routine has to wait before it
                    // switches the flashes off.
                    self->GetWorld().Get<engine::RoutineSystem>().Start(self.Get(), FireRateRoutine(self));
                });
            break;
        case ParticleType::collector:
            ballCollectorController = CurrentCollectors();
            if (ShooterPanel* panel = ShooterPanel::Instance.Get()) spawnRoot = panel->GetCollectorRoot();
            KivCore::RBuss::OnEvent<ClickedREvent>().TakeUntilDestroy(*this).Subscribe(
                [self](const ClickedREvent& e) {
                    if (ClickedId(e, kCollectorLevelId) && self) self->OnCollectorUpgrade();
                });
            break;
    }
}

void ConfettiController::OnCollectorUpgrade() {
    // The stage taken at the first frame is gone once the next one has come
    // (and may not have existed yet): ask for the one in play.
    if (!ballCollectorController) ballCollectorController = CurrentCollectors();
    BallCollectorController* controller = ballCollectorController.Get();
    // Taken anew on each upgrade. Without a controller it becomes empty, so no target from an
    // earlier stage is left over.
    collectorRoot = controller ? controller->collectorTransform : engine::Ref<engine::SceneObject>();
    ShootCollectorParticle();
}

// Static, with the reference passed by value: the routine keeps its own copy across the wait,
// where a member routine would hold only a bare this.
engine::Routine ConfettiController::StageChangeStartFunc(engine::Ref<ConfettiController> self) {
    if (!self || self->confettiTemplate.empty()) co_return;
    engine::WaitRequest delay = engine::Wait::Seconds(kConfettiDelay);
    co_await delay;
    // The controller may have been destroyed during the wait, so it is fetched again before any
    // member is read.
    ConfettiController* controller = self.Get();
    if (!controller) co_return;
    engine::SceneObject* root = controller->spawnRoot.Get();
    engine::SceneObject* confetti = controller->GetWorld().Instantiate(controller->confettiTemplate);
    if (!confetti) co_return;
    // Without a spawn root the confetti stays where its template puts it.
    if (root) {
        confetti->GetTransform().SetPosition(WorldPlaceOf(*root));
        // Parented after being placed; the true argument asks to keep that world position.
        confetti->GetTransform().SetParent(&root->GetTransform(), true);
    }
    ParticleManager::DestroyAfter(*confetti, kEffectSeconds);
}

engine::Routine ConfettiController::FireRateRoutine(engine::Ref<ConfettiController> self) {
    if (!self) co_return;
    for (auto& particle : self->fireRateParticles)
        if (auto* p = particle.Get()) p->SetActive(true);
    engine::WaitRequest second = engine::Wait::Seconds(self->waitASecond);
    co_await second;
    // Checked again after the wait, since the particle list belongs to the controller and goes
    // with it.
    if (!self) co_return;
    for (auto& particle : self->fireRateParticles)
        if (auto* p = particle.Get()) p->SetActive(false);
}

void ConfettiController::ShootCollectorParticle() {
    if (confettiTemplate.empty()) return;
    engine::SceneObject* particle = GetWorld().Instantiate(confettiTemplate);
    if (!particle) return;
    // Without a spawn root the particle starts from the controller's own position.
    engine::Vec3 from = spawnRoot ? WorldPlaceOf(*spawnRoot) : GetTransform().Position();
    // Shifted slightly along z: a start on the plane z = 0 becomes z = -0.05.
    particle->GetTransform().SetPosition(from - engine::Vec3(0, 0, 0.05f));
    // With no target the particle still appears but does not fly.
    if (engine::SceneObject* target = collectorRoot.Get())
        GetWorld()
            .Get<engine::TweenSystem>()
            .Move(particle->GetTransform(), target->GetTransform().Position(), kFlightSeconds)
            .SetLink(*particle);
    // Longer than the flight: the particle arrives after one second and is removed after two.
    ParticleManager::DestroyAfter(*particle, kEffectSeconds);
}

}  // namespace Project
