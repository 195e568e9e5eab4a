#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/managers/KManagerBase.h"
#include "core/util/KeyValueDict.h"
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Project {

class DamageNumber;

// Chooses the floating-number template for a kind of message or for the size
// of a value. Templates are named by their registered template names.
class DamageNumberManager : public KivCore::KManagerBase {
public:
    enum class NumberTypes : int {
        Basic = 0,
        CriticalSuccess = 1,
        Warning = 2,
        CriticalFail = 3,
        Damage = 4,
        Heal = 5,
        Shield = 6,
    };

    struct DamageNumberInfo {
        NumberTypes numberType = NumberTypes::Basic;
        engine::Vec3 position;
        float damage = 0;
        std::string spamID;
        engine::Ref<engine::SceneObject> followTransform;
        bool isCritical = false;
    };

    static inline engine::Ref<DamageNumberManager> Instance;

    KivCore::KeyValueDict<NumberTypes, std::string> numberTemplateDict;
    KivCore::KeyValueDict<int64_t, std::string> valueBasedNumberDict;

    static inline std::unordered_map<NumberTypes, std::string> NumberDict;
    static inline KivCore::KeyValueDict<int64_t, std::string> ValueBasedNumberDict;

    // Throws ArgumentError when numberTemplateDict names a kind twice.
    void KAwake() override;

    // A copy of the kind's template for the caller to fill in; null (logged)
    // when the kind has no template or there is no world.
    static DamageNumber* GetDamageNumber(NumberTypes targetType);
    // The template whose key is nearest the value (the first of equally near
    // ones); none when the table is empty.
    static std::optional<std::string> GetLongNumber(int64_t value);
    // The same template, by reference into the table: no copy of the name.
    static const std::string* FindLongNumber(int64_t value);
    static void ShowDamageNumber(const DamageNumberInfo& info);
    void ExecutedNUmber(const DamageNumberInfo& info);

    // Empties the static tables (tests).
    static void ResetForTests();

private:
    static std::string& SpamGroupOf(const DamageNumberInfo& info);
};

}  // namespace Project
