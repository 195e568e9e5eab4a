#pragma once

#include <string>
#include <vector>

#include "core/util/ReflectionUtils.h"

namespace game {

// Every save record of the game, in the order they are loaded and written.
// Registered from here when the game starts, whatever the headers included.
std::vector<std::string> SaveRecordNames();

// Registers every record of the list; throws std::runtime_error when a record
// is registered that the list does not name, or the registry's order differs.
void RegisterSaveRecords();

}  // namespace game
