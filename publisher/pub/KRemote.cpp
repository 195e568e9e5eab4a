/*
 * Answers typed lookups of remote values from one shared set of maps, one map per type. Each
 * public getter picks its map and leaves the search and the fallback to Lookup. The getter's type
 * decides which map is read, so a key stored as an int is not found by the float getter.
 */
#include "publisher/pub/KRemote.h"

namespace KivExtras::PubSystem {

namespace {

template <class Value>
Value Lookup(const std::map<std::string, Value>& table, const std::string& key, Value defaultValue) {
    // find leaves the map unchanged, where operator[] would insert an empty entry that then hides
    // the default.
    auto it = table.find(key);
    return it == table.end() ? defaultValue : it->second;
}

}  // namespace

KRemote::Tables& KRemote::Get() {
    // Built on the first call and shared by later ones.
    static Tables tables;
    return tables;
}

std::string KRemote::GetRemoteString(const std::string& key, const std::string& defaultValue) {
    return Lookup(Get()._remoteStringDict, key, defaultValue);
}

float KRemote::GetRemoteFloat(const std::string& key, float defaultValue) {
    return Lookup(Get()._remoteFloatDict, key, defaultValue);
}

int KRemote::GetRemoteInt(const std::string& key, int defaultValue) {
    return Lookup(Get()._remoteIntDict, key, defaultValue);
}

int64_t KRemote::GetRemoteLong(const std::string& key, int64_t defaultValue) {
    return Lookup(Get()._remoteLongDict, key, defaultValue);
}

bool KRemote::GetRemoteBool(const std::string& key, bool defaultValue) {
    return Lookup(Get()._remoteBoolDict, key, defaultValue);
}

}  // namespace KivExtras::PubSystem
