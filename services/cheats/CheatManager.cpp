/*
 * Runs the cheat panel: its buttons change stock balances, advance the stage, set the time scale
 * or reset the save. Showing and hiding go through the event bus: the toggle key, the settings
 * double tap and the disable button only publish events, and the handlers set up in KAwake change
 * the panel. Other listeners, such as CheatDebugger, therefore follow the same switch.
 */
#include "services/cheats/CheatManager.h"

#include <utility>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/scenes/SceneStatic.h"
#include "core/settings/SettingsUIController.h"
#include "core/util/ValueText.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "services/cheats/CheatREvents.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {
namespace {

using KivCore::RBuss;

// The manager whose double-tap hook is installed.
engine::Ref<CheatManager>& HookOwner() {
    static engine::Ref<CheatManager> owner;
    return owner;
}

}  // namespace

std::string CheatManager::MultiplierLabel(float multiplier) {
    return "Multiplier: " + KivCore::ValueText(multiplier);
}

// Unassigned buttons are skipped, so a scene may leave any of them out. The handlers passed in
// capture a bare this, which is why the click checks the reference before calling them.
void CheatManager::Wire(const engine::Ref<engine::UiButton>& button, std::function<void()> onClick) {
    if (!button) return;
    // A button placed outside the manager's object may outlive it.
    engine::Ref<CheatManager> self = this;
    button->AddClickListener([self, onClick = std::move(onClick)] {
        if (self) onClick();
    });
}

void CheatManager::KAwake() {
    KManagerBase::KAwake();
    SetShown(false);

    Wire(increaseButton, [this] { FlipIncrease(); });
    Wire(multiplierButton, [this] { NextMultiplier(); });
    Wire(earnCoinButton, [this] { Earn(static_cast<int>(StockTypes::Coin)); });
    Wire(earnDiamondButton, [this] { Earn(static_cast<int>(StockTypes::Gem)); });
    Wire(earnEmeraldButton, [this] { Earn(static_cast<int>(StockTypes::Emerald)); });
    Wire(levelButton, [this] { NextStage(); });
    Wire(resetSaveButton, [this] { ResetSave(); });
    Wire(ageButton, [] {});
    Wire(timescaleDefaultButton, [this] { SetTimeScale(1); });
    Wire(timescaleFastButton, [this] { SetTimeScale(1.5f); });
    Wire(timescaleVeryFastButton, [this] { SetTimeScale(3); });
    Wire(disableCheatButton, [] { RBuss::Publish(CheatREvents::DisableCheatREvent()); });
    if (increaseText) increaseText->SetText(isIncrease ? "+" : "-");
    if (multiplierText) multiplierText->SetText(MultiplierLabel(_multiplier));

    RBuss::OnEvent<CheatREvents::EnableCheatREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const CheatREvents::EnableCheatREvent&) {
            _isEnabled = true;
            SetShown(true);
        });
    RBuss::OnEvent<CheatREvents::DisableCheatREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const CheatREvents::DisableCheatREvent&) {
            _isEnabled = false;
            SetShown(false);
        });

    // There is a single static hook, so the manager that woke last owns it. The function captures
    // nothing and needs no live manager.
    KivCore::SettingsUIController::CheatDoubleTapped = [] {
        RBuss::Publish(CheatREvents::EnableCheatREvent());
    };
    HookOwner() = this;
}

void CheatManager::OnDestroyed() {
    KManagerBase::OnDestroyed();
    // If another manager has taken the hook over in the meantime, this one must leave it
    // installed.
    if (HookOwner() == this) {
        KivCore::SettingsUIController::CheatDoubleTapped = nullptr;
        HookOwner().Reset();
    }
}

// _isEnabled is not changed here; the event handlers do that.
void CheatManager::OnFrame() {
    if (!GetWorld().Get<engine::Input>().KeyDown(kToggleKey)) return;
    if (_isEnabled)
        RBuss::Publish(CheatREvents::DisableCheatREvent());
    else
        RBuss::Publish(CheatREvents::EnableCheatREvent());
}

void CheatManager::SetShown(bool shown) {
    if (cheatRoot) cheatRoot->SetActive(shown);
}

void CheatManager::FlipIncrease() {
    isIncrease = !isIncrease;
    if (increaseText) increaseText->SetText(isIncrease ? "+" : "-");
}

void CheatManager::NextMultiplier() {
    _multiplier *= 10;
    // Reaching the limit wraps to 1, so the limit itself is never used: with a limit of 1000 the
    // steps from 1 would be 10, 100 and 1 again.
    if (_multiplier >= kMultiplierLimit) _multiplier = 1;
    if (multiplierText) multiplierText->SetText(MultiplierLabel(_multiplier));
}

// The multiplier is the whole amount added or taken, and the plus/minus button picks the
// direction.
void CheatManager::Earn(int stock) {
    auto type = static_cast<StockTypes>(stock);
    if (isIncrease)
        StockStatic::IncreaseStock(type, _multiplier);
    else
        StockStatic::DecreaseStock(type, _multiplier);
}

void CheatManager::NextStage() {
    if (!SpawnNextStage) {
        engine::Log::Warning("Cheat: no stage to advance.");
        return;
    }
    SpawnNextStage();
}

// The order matters: the records are wiped first, then the balances in memory are overwritten from
// the fresh record, then the game's own reset runs if one is set, and the scene restarts last.
void CheatManager::ResetSave() {
    KivCore::KSaver::ResetAll();
    // The balances live in memory as well and are written back on the next
    // save; without this the old coins would return to the fresh record.
    const auto& record = KivCore::KSaver::GetSaveData<StockSave>();
    // Relies on the stock types being numbered from 0 without gaps.
    for (int i = 0; i < StockTypesCount; ++i) {
        auto type = static_cast<StockTypes>(i);
        StockStatic::SetStock(type, record.GetStockValue(type));
    }
    if (ResetGameState) ResetGameState();
    // Everything else the scene holds was read from the old records: start
    // the scene again so it reads the fresh ones, announced like every other
    // scene change.
    const std::string scene = GetWorld().ActiveScene().Name();
    if (engine::Scenes::Has(scene)) KivCore::SceneStatic::ChangeScene(scene);
}

// Hiding the panel does not restore the scale; the default button sets it back to 1.
void CheatManager::SetTimeScale(float scale) {
    GetWorld().GetTime().SetScale(scale);
}

}  // namespace KivExtras
