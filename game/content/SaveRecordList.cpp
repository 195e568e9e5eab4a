/*
 * Keeps the save records in a single type list from which both the registration and the expected
 * names are derived. Registering runs through the list and then reads the registry back, so a
 * record registered elsewhere or in another order stops the start with an error showing both
 * lists.
 */
#include "game/content/SaveRecordList.h"

#include <stdexcept>

#include "core/save/GlobalMainSave.h"
#include "core/save/InGameMainSave.h"
#include "core/save/KSaver.h"
#include "core/settings/SettingsSave.h"
#include "gameplay/shooters/ShooterSave.h"
#include "services/popups/PopupSaveGlobal.h"
#include "services/stock/StockSave.h"
#include "services/tutorial/KTutorialSave.h"

namespace game {
namespace {

using Records = KivCore::TypeList<Project::ShooterSave, KivExtras::KTutorialSave, KivExtras::StockSave,
                                  KivExtras::PopupSaveGlobal, KivCore::SettingsSave, KivCore::GlobalMainSave,
                                  KivCore::InGameMainSave>;

// The argument is an empty tag whose type carries the records; the pack is deduced from it.
template <class... Ts>
std::vector<std::string> Names(KivCore::TypeList<Ts...>) {
    return {std::string(KivCore::TypeName<Ts>())...};
}

// The comma fold runs from left to right, so records are registered in list order.
template <class... Ts>
void Register(KivCore::TypeList<Ts...>) {
    (KivCore::KSaver::Register<Ts>(), ...);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // The separator goes before each name but the first: A and B give "A, B", and no names give an
    // empty string.
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

std::vector<std::string> SaveRecordNames() {
    return Names(Records{});
}

void RegisterSaveRecords() {
    Register(Records{});
    std::vector<std::string> registered;
    for (const auto& info : KivCore::ReflectionUtils::GetRegisteredSubtypes<KivCore::KBaseSave>())
        registered.emplace_back(info.name);
    // Compares length, names and order, so a surplus, missing or swapped record is caught.
    if (registered != SaveRecordNames())
        throw std::runtime_error(
            "save records registered: " + Joined(registered) +
            "; the game's list (game/content/SaveRecordList.cpp): " + Joined(SaveRecordNames()));
}

}  // namespace game
