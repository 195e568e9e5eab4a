#include "core/ports/PubParams.h"

#include "engine/log/Log.h"

namespace KivCore {

namespace {

template <class Value>
void Store(std::map<std::string, Value>& values, const std::string& key, Value value, const char* kindName) {
    if (values.size() >= PubParams::kMaxValuesPerKind) {
        engine::Log::Error(std::string("You cannot set more than 4 ") + kindName +
                           " values for event parameters.");
        return;
    }
    values[key] = std::move(value);
}

}  // namespace

PubParams& PubParams::Set(const std::string& key, const std::string& value) & {
    Store(stringVals, key, value, "string");
    return *this;
}

PubParams& PubParams::Set(const std::string& key, int value) & {
    Store(intVals, key, value, "int");
    return *this;
}

PubParams& PubParams::Set(const std::string& key, double value) & {
    Store(doubleVals, key, value, "double");
    return *this;
}

PubParams& PubParams::CustomString(std::string data) & {
    customData = std::move(data);
    return *this;
}

}  // namespace KivCore
