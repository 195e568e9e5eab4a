#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "publisher/sdk/SingletonSettings.h"

namespace Corvane_SDK {

enum class RemoteConfigValueTypes { String = 0, Long = 1, Double = 2, Boolean = 3 };

struct RemoteConfigData {
    std::string ID;
    std::string Value;  // the default, as text
    RemoteConfigValueTypes ValueType = RemoteConfigValueTypes::String;

    ENGINE_JSON_FIELDS(RemoteConfigData, ID, Value, ValueType)
};

// The remote keys the game reads, with their defaults.
class CorvaneRemoteConfigSettings : public SingletonSettings<CorvaneRemoteConfigSettings> {
public:
    std::vector<RemoteConfigData> DataList;

    ENGINE_JSON_FIELDS(CorvaneRemoteConfigSettings, DataList)
};

}  // namespace Corvane_SDK
