#pragma once

#include <cstdint>
#include <string>

#include "core/util/EnumName.h"
#include "engine/io/JsonEnumNames.h"

namespace KivCore {

enum class KStatType : int32_t { Flat = 0, Percent = 1 };

enum class KStatEnum : int32_t {
    None = 0,
    BallLevel = 1,
    AttackSpeed = 2,
    EmpowerCount = 3,
    EmpowerLevel = 4
};

class KStatEnumExtension {
public:
    // The fixed key of a well-known stat; empty for None and unknown values.
    // BallLevel is keyed "health".
    static std::string GetStatName(KStatEnum statEnum) {
        switch (statEnum) {
            case KStatEnum::BallLevel:
                return "health";
            case KStatEnum::AttackSpeed:
                return "attackSpeed";
            case KStatEnum::EmpowerCount:
                return "empowerCount";
            case KStatEnum::EmpowerLevel:
                return "empowerLevel";
            default:
                return "";
        }
    }
};

class IDKeys {};
class KStatKeys {};

}  // namespace KivCore

// Assets write stats and stat types by name ("AttackSpeed", "Flat"); the old
// numbers still read.
template <>
struct engine::JsonEnumNames<KivCore::KStatType> : KivCore::DeclaredEnumNames<KivCore::KStatType> {};
template <>
struct engine::JsonEnumNames<KivCore::KStatEnum> : KivCore::DeclaredEnumNames<KivCore::KStatEnum> {};
