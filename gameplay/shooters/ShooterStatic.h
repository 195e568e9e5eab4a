#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/settings/ReactiveFlag.h"
#include "engine/scene/Ref.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/shooters/ShooterSlot.h"

namespace Project {

class ShooterBase;
class ShooterCatalog;
class ShooterUpgradeButton_AddShooter;

enum class BonusTypes : int {
    AttackSpeed = 0,     // percent added to the shooters' attack speed
    BallValue = 1,       // percent added to ball payouts
    ShootCount = 2,      // extra volleys per firing
    CollectorLevel = 3,  // collector levels
    BallLevel = 4,       // extra ball levels
};

// The shooters' facade: catalog, global bonus table, interaction lock, slot
// lists, spawning, upgrading and merging.
class ShooterStatic {
public:
    ShooterStatic() = delete;

    static inline const class ShooterCatalog* ShooterCatalog = nullptr;
    // Not saved: the upgrade buttons and the boosters put their shares back.
    static inline std::map<BonusTypes, int> BonusDict;
    // True blocks dragging shooters, upgrade buttons and boosters.
    static inline KivCore::ReactiveFlag IsInteractionDisabledRP{false};
    static inline engine::Ref<ShooterUpgradeButton_AddShooter> PurchaseButton;
    static inline std::vector<engine::Ref<ShooterSlot>> ActiveShooterSlotList;
    static inline std::vector<engine::Ref<ShooterSlot>> InventoryShooterSlotList;
    // Inventory slots first, then the active ones.
    static inline std::vector<engine::Ref<ShooterSlot>> AllSlotList;

    static void SetShooterCatalog(const class ShooterCatalog* catalog) { ShooterCatalog = catalog; }
    static void SetInteraction(bool status) { IsInteractionDisabledRP.SetValue(status); }

    static int GetBonus(BonusTypes type);
    static void SetBonus(BonusTypes type, int value);
    static void IncreaseBonus(BonusTypes type, int value);

    // A built, inactive shooter of that level; null when the catalog has none.
    static ShooterBase* CreateShooter(int level);
    // Places a new shooter of minLevel on the first free slot and announces the
    // purchase. Note the sense of the result: true when NO slot was free and
    // nothing was spawned, false when a shooter was placed.
    static bool SpawnShooter(int minLevel);
    static bool SpawnShooter(int minLevel, ShooterBase*& spawned);
    // Replaces target by a new shooter of newLevel on the same slot.
    static void UpgradeShooter(ShooterBase* target, int newLevel);
    // Two shooters of one level become one of the next, on bottom's slot; the
    // merged shooter is left inactive for the caller. Nothing changes when the
    // merge cannot be made.
    static bool TryMergeShooters(ShooterBase* bottom, ShooterBase* top, ShooterBase*& mergedShooter);

    // A floating text without number just above the pointer ("Can't
    // purchase"), drawn over the interface that was pressed and kept inside
    // the view.
    static void ShowPointerText(DamageNumberManager::NumberTypes type, const std::string& text);
    static constexpr int kPointerTextOrder = 450;     // over the HUD and panels, under popups
    static constexpr float kPointerTextLift = 0.55f;  // world units above the pointer, clear of a finger

    // Every `tag` in an authored text ("#level", "#price") replaced.
    static std::string ReplaceTag(std::string text, const std::string& tag, const std::string& with);

    static void ResetForTests();
};

}  // namespace Project
