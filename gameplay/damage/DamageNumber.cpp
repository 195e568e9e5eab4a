/*
 * Takes floating numbers from a pool, animates them by age and hands them back. Spawn pulls a
 * copy, and BuildPoolObject resets it to the settings recorded on its first use. OnFirstFrame then
 * either merges it into the number showing for its spam group or registers it in the shared group
 * map, and OnFrame moves and fades it until its lifetime ends in Dispose. OnDisable takes it out
 * of the map.
 */
#include "gameplay/damage/DamageNumber.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/util/Decimal.h"
#include "core/util/NumberHelper.h"
#include "engine/io/Random.h"
#include "engine/scene/SceneObject.h"
#include "services/pools/TemplatePools.h"

namespace Project {

namespace {

// The number showing for each spam group.
std::unordered_map<std::string, engine::Ref<DamageNumber>>& Groups() {
    static std::unordered_map<std::string, engine::Ref<DamageNumber>> groups;
    return groups;
}

}  // namespace

DamageNumber* DamageNumber::Spawn(engine::World& world, std::string_view templateName) {
    if (!engine::Templates::Has(templateName)) {
        world.Instantiate(templateName);  // reports the unknown name
        return nullptr;
    }
    try {
        return world.Get<KivExtras::TemplatePools<DamageNumber>>().Pull(templateName, nullptr, true);
    } catch (const std::logic_error&) {
        return nullptr;  // a template without a number
    }
}

// The first call records the template's settings while they are still untouched; later calls put
// them back.
void DamageNumber::BuildPoolObject(std::function<void(DamageNumber*)> returnAction) {
    returnAction_ = std::move(returnAction);
    if (!authored_) {
        Keep(authored_.emplace());
        return;
    }
    Restore(*authored_);
}

// Must cover the same settings as Restore, or a value changed during one showing would carry over
// to the next.
void DamageNumber::Keep(Authored& a) const {
    a.number = number;
    a.enableNumber = enableNumber;
    a.enableLeftText = enableLeftText;
    a.enableRightText = enableRightText;
    a.leftText = leftText;
    a.rightText = rightText;
    a.spamGroup = spamGroup;
    a.followedTarget = followedTarget;
    a.lifetime = lifetime;
    a.riseDistance = riseDistance;
    a.durationFadeIn = durationFadeIn;
    a.enableShakeFadeIn = enableShakeFadeIn;
    a.shakeOffsetFadeIn = shakeOffsetFadeIn;
    a.shakeFrequencyFadeIn = shakeFrequencyFadeIn;
    a.enableRotateOverTime = enableRotateOverTime;
    a.minRotateOverTime = minRotateOverTime;
    a.maxRotateOverTime = maxRotateOverTime;
    a.enableScaleOverTime = enableScaleOverTime;
    a.durationFadeOut = durationFadeOut;
    a.textColor = text ? text->GetColor() : engine::Color::White();
}

void DamageNumber::Restore(const Authored& a) {
    number = a.number;
    enableNumber = a.enableNumber;
    enableLeftText = a.enableLeftText;
    enableRightText = a.enableRightText;
    leftText = a.leftText;
    rightText = a.rightText;
    spamGroup = a.spamGroup;
    followedTarget = a.followedTarget;
    lifetime = a.lifetime;
    riseDistance = a.riseDistance;
    durationFadeIn = a.durationFadeIn;
    enableShakeFadeIn = a.enableShakeFadeIn;
    shakeOffsetFadeIn = a.shakeOffsetFadeIn;
    shakeFrequencyFadeIn = a.shakeFrequencyFadeIn;
    enableRotateOverTime = a.enableRotateOverTime;
    minRotateOverTime = a.minRotateOverTime;
    maxRotateOverTime = a.maxRotateOverTime;
    enableScaleOverTime = a.enableScaleOverTime;
    durationFadeOut = a.durationFadeOut;
    // A finished number leaves its label almost transparent. Without this, OnFirstFrame would take
    // that faded colour as the base for the next showing.
    if (auto* t = text.Get()) t->SetColor(a.textColor);
    age_ = 0;
    rotateSpeed_ = 0;
    followOffset_ = {};
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(engine::Quat{});
    transform.SetLocalScale(engine::Vec3::One());
}

// An owner already being destroyed is not offered to the pool. A copy still active after the
// return was not put away, so it is destroyed instead.
void DamageNumber::Dispose() {
    if (returnAction_ && !Owner().IsDestroying()) {
        ReturnPoolObject();
        if (!Owner().ActiveSelf()) return;
    }
    GetWorld().Destroy(&Owner());
}

DamageNumber* DamageNumber::Spawn(engine::World& world, std::string_view templateName, engine::Vec3 position,
                                  float newNumber) {
    DamageNumber* copy = Spawn(world, templateName);
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition(position);
    copy->origin_ = position;
    copy->SetNumber(newNumber);
    return copy;
}

void DamageNumber::SetNumber(float value) {
    number = value;
    Refresh();
}

// Set the position first, because the offset is measured here. A number at x 2 with its target at
// x 1 keeps an offset of 1, so it moves to x 5 when the target reaches x 4.
void DamageNumber::SetFollowedTarget(engine::SceneObject* target) {
    followedTarget = target;
    if (target) followOffset_ = GetTransform().Position() - target->GetTransform().Position();
}

std::string DamageNumber::DisplayText() const {
    std::string out;
    AppendDisplayText(out);
    return out;
}

void DamageNumber::AppendDisplayText(std::string& out) const {
    if (enableLeftText) out += leftText;
    if (enableNumber) {
        // Halves round away from zero, so 2.5 shows as 3.
        double rounded = std::round(static_cast<double>(number));
        out += KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(rounded), false);
    }
    if (enableRightText) out += rightText;
}

// Written over the label's own text, and only when it changed: numbers are
// refreshed many times a second.
void DamageNumber::Refresh() {
    auto* t = text.Get();
    if (!t) return;
    // One buffer shared by all numbers, so its memory is reused between calls; two threads must
    // not refresh at once.
    static std::string shown;
    shown.clear();
    AppendDisplayText(shown);
    if (t->text != shown) t->text.assign(shown);
}

void DamageNumber::Restart() {
    age_ = 0;
    // The number rises again from the height it had reached, not from where it first appeared.
    origin_ = GetTransform().Position();
    GetTransform().SetLocalScale(engine::Vec3::One());
}

// The group is handled here rather than in Spawn because callers set the group and the number
// after Spawn returns.
void DamageNumber::OnFirstFrame() {
    if (auto* t = text.Get()) baseColor_ = t->GetColor();
    origin_ = GetTransform().Position();
    if (enableRotateOverTime)
        rotateSpeed_ = engine::Random::Default().FloatInRange(minRotateOverTime, maxRotateOverTime);
    if (!spamGroup.empty()) {
        auto& groups = Groups();
        auto it = groups.find(spamGroup);
        DamageNumber* showing = it != groups.end() ? it->second.Get() : nullptr;
        if (showing && showing != this && !showing->IsDestroying()) {
            // A 3 joining a 5 makes the showing number 8. The newcomer has not set grouped_, so
            // its OnDisable leaves the group's entry alone.
            showing->SetNumber(showing->number + number);
            showing->Restart();
            Dispose();
            return;
        }
        groups[spamGroup] = engine::Ref<DamageNumber>(this);
        grouped_ = true;
    }
    Refresh();
}

void DamageNumber::OnFrame() {
    age_ += GetWorld().GetTime().Delta();
    if (age_ >= lifetime) {
        Dispose();
        return;
    }
    float t = std::clamp(age_ / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
    // Used when there is no target, and again if the target goes away while the number is showing.
    engine::Vec3 base = origin_;
    if (engine::SceneObject* target = followedTarget.Get())
        base = target->GetTransform().Position() + followOffset_;
    // The rise starts fast and slows down: at half the lifetime it has covered 1 - 0.5 * 0.5 =
    // 0.75 of the distance, or 0.6 of 0.8.
    engine::Vec3 position = base + engine::Vec3(0, riseDistance * (1 - (1 - t) * (1 - t)), 0);
    if (enableShakeFadeIn && age_ < durationFadeIn) {
        // The constant is a full turn in radians, so the frequency counts waves per second. Both
        // axes share one wave, which makes the shake run along a straight line.
        float wave = std::sin(age_ * shakeFrequencyFadeIn * 6.2831853f);
        position += engine::Vec3(shakeOffsetFadeIn.x * wave, shakeOffsetFadeIn.y * wave, 0);
    }
    GetTransform().SetPosition(position);
    if (enableRotateOverTime) GetTransform().SetLocalEulerAngles({0, 0, rotateSpeed_ * age_ * 10.0f});
    // Shrinks from 1.3 times the size to normal, passing 1.15 halfway.
    if (enableScaleOverTime) GetTransform().SetLocalScale(engine::Vec3::One() * (1.0f + 0.3f * (1 - t)));

    float alpha = 1;
    if (durationFadeIn > 0 && age_ < durationFadeIn) alpha = age_ / durationFadeIn;
    float fadeOutStart = lifetime - durationFadeOut;
    // The smaller alpha wins where the two fades overlap in a short lifetime. With a lifetime of
    // 0.9 and a fade-out of 0.3, fading starts at 0.6 and alpha is 0.5 at 0.75.
    if (durationFadeOut > 0 && age_ > fadeOutStart)
        alpha = std::min(alpha, (lifetime - age_) / durationFadeOut);
    if (auto* label = text.Get()) {
        engine::Color c = baseColor_;
        // Scales the label's own alpha, so a text that is half transparent by design never becomes
        // fully opaque.
        c.a *= std::clamp(alpha, 0.0f, 1.0f);
        label->SetColor(c);
    }
}

void DamageNumber::OnDisable() {
    if (!grouped_) return;
    auto& groups = Groups();
    auto it = groups.find(spamGroup);
    // Erases the entry only if it still points here, since a newer number may have taken the group
    // over. The lookup needs the name used at registration, so spamGroup must not change while
    // grouped_ is set.
    if (it != groups.end() && it->second.Get() == this) groups.erase(it);
    grouped_ = false;
}

}  // namespace Project
