/*
 * Copies the authored template tables into static ones at awake, then answers lookups and spawns
 * floating numbers from those copies. KAwake therefore has to run before the static lookups find
 * anything. Spawning also needs a current world. ExecutedNUmber is the exception: it reads the
 * authored table of its own instance. The numbers shown with an info get a spam group text, which
 * is built in one shared string.
 */
#include "gameplay/damage/DamageNumberManager.h"

#include <cmath>
#include <limits>

#include "core/util/EnumName.h"
#include "core/util/Errors.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "gameplay/damage/DamageNumber.h"

namespace Project {

namespace {

// Reused for every spam-group text, cleared at the start of each use.
std::string& SharedBuilder() {
    static std::string builder;
    return builder;
}

// |value - key| through single precision, truncated back to 64 bits. A
// distance past the 64-bit range reads as one less than the largest value, so
// that a non-empty table always yields a template.
int64_t Distance(int64_t value, int64_t key) {
    constexpr int64_t kFar = std::numeric_limits<int64_t>::max() - 1;
    int64_t difference = 0;
    if (__builtin_sub_overflow(value, key, &difference)) return kFar;
    // Single precision rounds large gaps: 16777217 becomes 16777216, so keys that differ by that
    // little count as equally near.
    float distance = std::fabs(static_cast<float>(difference));
    // Two to the power 63, the first float that no longer fits in int64_t. Casting it or anything
    // above it would be undefined, so such distances return kFar.
    constexpr float kLimit = 9.2233720368547758e18f;
    if (!(distance < kLimit)) return kFar;
    return static_cast<int64_t>(distance);
}

}  // namespace

void DamageNumberManager::KAwake() {
    KManagerBase::KAwake();
    Instance = InitSingleton<DamageNumberManager>();
    // Emptied first, so that a second awake refills the table instead of meeting its own old
    // entries as duplicates.
    NumberDict.clear();
    for (const auto& pair : numberTemplateDict.keyValuePairs) {
        if (!NumberDict.emplace(pair->key, pair->value).second)
            throw KivCore::ArgumentError("An item with the same key has already been added. Key: " +
                                         KivCore::EnumText(pair->key));
    }
    ValueBasedNumberDict.Clear();
    for (const auto& pair : valueBasedNumberDict.keyValuePairs)
        ValueBasedNumberDict.Set(pair->key, pair->value);
}

DamageNumber* DamageNumberManager::GetDamageNumber(NumberTypes targetType) {
    auto it = NumberDict.find(targetType);
    engine::World* world = engine::World::Current();
    if (it == NumberDict.end() || !world) {
        engine::Log::Error("no damage number template for " + KivCore::EnumText(targetType));
        return nullptr;
    }
    return DamageNumber::Spawn(*world, it->second);
}

std::optional<std::string> DamageNumberManager::GetLongNumber(int64_t value) {
    // Copies the name, so the result outlives a later refill of the table. The pointer from
    // FindLongNumber does not.
    if (const std::string* found = FindLongNumber(value)) return *found;
    return std::nullopt;
}

const std::string* DamageNumberManager::FindLongNumber(int64_t value) {
    const std::string* best = nullptr;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (const auto& pair : ValueBasedNumberDict.keyValuePairs) {
        int64_t distance = Distance(value, pair->key);
        // Strictly nearer, so the earlier of two equal keys stays. With keys 0, 100 and 1000, the
        // value 550 gives distances 550, 450 and 450, and the template of 100 wins.
        if (distance < bestDistance) best = &pair->value;
        bestDistance = std::min(bestDistance, distance);
    }
    return best;
}

// Returns the shared string itself: the caller may append to it, but must use it before the next
// call overwrites it.
std::string& DamageNumberManager::SpamGroupOf(const DamageNumberInfo& info) {
    std::string& builder = SharedBuilder();
    builder.clear();
    builder += info.spamID;
    builder += '_';
    builder += KivCore::EnumText(info.numberType);
    return builder;
}

void DamageNumberManager::ShowDamageNumber(const DamageNumberInfo& info) {
    if (info.damage == 0) return;
    auto it = NumberDict.find(info.numberType);
    engine::World* world = engine::World::Current();
    if (it == NumberDict.end() || !world) {
        engine::Log::Error("no damage number template for " + KivCore::EnumText(info.numberType));
        return;
    }
    // Rounded up, so a hit of 0.2 shows as 1 and one of 12.1 as 13.
    DamageNumber* copy = DamageNumber::Spawn(*world, it->second, info.position, std::ceil(info.damage));
    if (!copy) return;
    // A target that is gone by now leaves the number at info.position.
    if (engine::SceneObject* follow = info.followTransform.Get()) copy->SetFollowedTarget(follow);
    std::string& group = SpamGroupOf(info);
    // The changes are made on the spawned copy, so the next ordinary hit of the same kind starts
    // from the unchanged template.
    if (info.isCritical) {
        copy->durationFadeIn = 0.4f;
        copy->enableShakeFadeIn = true;
        copy->shakeOffsetFadeIn = {0.1f, 0};
        copy->shakeFrequencyFadeIn = 30;
        copy->enableRotateOverTime = true;
        copy->minRotateOverTime = -5;
        copy->maxRotateOverTime = 5;
        copy->enableScaleOverTime = true;
        copy->durationFadeOut = 0.2f;
        // Keeps critical hits in a group apart from ordinary ones with the same spamID and kind.
        group += "_Critical";
    }
    copy->SetSpamGroup(group);
}

// Shows the template's left text instead of a number; info.damage and info.isCritical are not
// read.
void DamageNumberManager::ExecutedNUmber(const DamageNumberInfo& info) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // The authored table itself: a kind missing from it throws its key error.
    const std::string& templateName = numberTemplateDict[info.numberType];
    DamageNumber* copy = DamageNumber::Spawn(*world, templateName, info.position, 0);
    if (!copy) return;
    // Only a copy that already follows something is redirected, so a template without a target
    // stays where it was spawned.
    if (copy->followedTarget) copy->SetFollowedTarget(info.followTransform.Get());
    copy->enableNumber = false;
    copy->enableLeftText = true;
    copy->SetSpamGroup(SpamGroupOf(info));
    copy->SetNumber(0);
}

// Drops Instance too. The authored tables keep their entries, so another KAwake can refill the
// static ones.
void DamageNumberManager::ResetForTests() {
    Instance.Reset();
    NumberDict.clear();
    ValueBasedNumberDict.Clear();
}

}  // namespace Project

ENGINE_PROCESS_STATE(3, "DamageNumberManager", [] { Project::DamageNumberManager::ResetForTests(); })
