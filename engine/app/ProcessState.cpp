/*
 * Collects reset functions in a sorted list, usually during static initialisation, and replays
 * them in that order from ResetAll.
 */
#include "engine/app/ProcessState.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Random.h"

namespace engine {
namespace {

struct Entry {
    int layer;
    std::string name;
    ProcessState::ResetFunction reset;
};

// Function-local, so the list exists before the first registration, whichever source file
// initialises first.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ProcessState::Register(int layer, const char* name, ResetFunction reset) {
    auto& entries = Entries();
    Entry entry{layer, name, reset};
    // upper_bound places an equal layer and name after the existing entry, so duplicates are kept
    // and both run.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.name) < std::tie(b.layer, b.name);
    });
    entries.insert(at, std::move(entry));
    return true;
}

void ProcessState::ResetAll(std::uint64_t seed) {
    for (const Entry& entry : Entries()) entry.reset();
    // Seeding last discards whatever the resets drew from the shared source.
    Random::Default().Seed(seed);
}

}  // namespace engine
