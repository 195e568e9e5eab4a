/*
 * Derives a stat asset's key and title from its name, leaving the name itself unchanged because
 * the cutting works on a copy.
 */
#include "core/stats/KStatContainer.h"

namespace KivCore {

void KStatContainer::SetKey(bool apply) {
    if (!apply) return;
    static constexpr std::string_view kPrefix = "KStat_";
    std::string stripped = name_;
    for (auto at = stripped.find(kPrefix); at != std::string::npos; at = stripped.find(kPrefix, at))
        stripped.erase(at, kPrefix.size());
    key = stripped;
    title = stripped;
}

}  // namespace KivCore
