/*
 * Holds one process-wide identity in a function-local static, so Get returns the default names
 * until Set replaces them.
 */
#include "engine/app/AppIdentity.h"

#include <utility>

namespace engine {
namespace {

AppIdentity& Current() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

void AppIdentity::Set(AppIdentity identity) {
    Current() = std::move(identity);
}

const AppIdentity& AppIdentity::Get() {
    return Current();
}

}  // namespace engine
