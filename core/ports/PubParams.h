#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace KivCore {

// Parameters of one custom analytics event: at most four values of each kind,
// because the analytics back ends take no more per event. Setters return the
// bag, so a caller can build it in one expression:
//   port.PubEvent("merge", PubParams::New().Set("level", level).Set("claim_amount", 2));
class PubParams {
public:
    static constexpr size_t kMaxValuesPerKind = 4;

    static PubParams New() { return PubParams(); }

    // A fifth value of a kind is refused with an error log, even when its key
    // is already in the bag; the bag stays usable.
    PubParams& Set(const std::string& key, const std::string& value) &;
    PubParams& Set(const std::string& key, int value) &;
    PubParams& Set(const std::string& key, double value) &;
    PubParams& Set(const std::string& key, const char* value) & { return Set(key, std::string(value)); }
    PubParams& CustomString(std::string data) &;

    // On a temporary the bag is handed on by value-move, so a chain that ends
    // in a named variable never keeps a reference to the temporary.
    PubParams&& Set(const std::string& key, const std::string& value) && {
        return std::move(Set(key, value));
    }
    PubParams&& Set(const std::string& key, int value) && { return std::move(Set(key, value)); }
    PubParams&& Set(const std::string& key, double value) && { return std::move(Set(key, value)); }
    PubParams&& Set(const std::string& key, const char* value) && { return std::move(Set(key, value)); }
    PubParams&& CustomString(std::string data) && { return std::move(CustomString(std::move(data))); }

    const std::map<std::string, std::string>& GetStringVals() const { return stringVals; }
    const std::map<std::string, int>& GetIntVals() const { return intVals; }
    const std::map<std::string, double>& GetDoubleVals() const { return doubleVals; }
    const std::optional<std::string>& GetCustomData() const { return customData; }

private:
    std::map<std::string, std::string> stringVals;
    std::map<std::string, int> intVals;
    std::map<std::string, double> doubleVals;
    std::optional<std::string> customData;
};

}  // namespace KivCore
