#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/stats/KStatContainer.h"
#include "core/stats/KStatEnum.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// One entry of a designer-edited stat list.
class KStatField {
public:
    KStatEnum statEnum = KStatEnum::None;
    std::string key;
    std::shared_ptr<const KStatContainer> container;  // optional
    float value = 0;
    KStatType statType = KStatType::Flat;

    virtual ~KStatField() = default;

    // The well-known key of statEnum when set, else the container's key when
    // there is a container, else `key`.
    virtual std::string Key() const;
    KStatEnum StatEnum() const { return statEnum; }

    // Adds `value` to the table's entry for Key(), creating it when absent.
    void ApplyToLocal(std::map<std::string, float>& table) const;

    float GetValue() const { return value; }
    KStatType GetStatType() const { return statType; }
    void SetStatType(KStatType type) { statType = type; }
    void SetValue(float v) { value = v; }
    void SetKey(std::string k) { key = std::move(k); }
    void SetKey(KStatEnum e) { statEnum = e; }

    // Stored with the container as its asset's name ("" for none); reading
    // loads that asset from the asset store.
    template <class Self, class Visitor>
    static void EngineJsonVisitFields(Self& self, Visitor&& visit) {
        visit("statEnum", self.statEnum);
        visit("key", self.key);
        std::string containerName = self.container ? self.container->Name() : std::string();
        visit("container", containerName);
        if constexpr (!std::is_const_v<Self>) self.container = LoadContainer(containerName);
        visit("value", self.value);
        visit("statType", self.statType);
    }
    ENGINE_JSON_CONVERSIONS(KStatField)

private:
    static std::shared_ptr<const KStatContainer> LoadContainer(const std::string& name);
};

}  // namespace KivCore
