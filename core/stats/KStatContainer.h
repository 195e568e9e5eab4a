#pragma once

#include <string>

#include "engine/io/JsonRecord.h"

namespace KivCore {

// A data asset naming one stat. Assets are named "KStat_" + key.
class KStatContainer {
public:
    std::string key;
    std::string title;

    const std::string& Key() const { return key; }
    const std::string& Title() const { return title; }
    // The asset's own name (not part of its stored form).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Takes key and title from the asset's name, without its "KStat_" parts.
    void SetKey(bool apply);
    float GetValue() const { return 0; }
    float GetPercent() const { return 0; }

    ENGINE_JSON_FIELDS(KStatContainer, key, title)

private:
    std::string name_;
};

}  // namespace KivCore
