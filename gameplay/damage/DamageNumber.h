#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "services/pools/IPool.h"

namespace Project {

// A floating number over the board: it fades in, drifts up, fades out and
// removes itself. Numbers of one non-empty spam group merge: a new one adds
// its value to the group's number already showing and restarts it instead of
// stacking a second copy. Copies come from pools, one per template, and go
// back to them when done.
class DamageNumber : public engine::Component, public KivExtras::IPoolObject<DamageNumber> {
public:
    engine::Ref<engine::TextRenderer> text;
    float number = 0;
    bool enableNumber = true;
    bool enableLeftText = false;
    std::string leftText;
    bool enableRightText = false;
    std::string rightText;
    std::string spamGroup;
    engine::Ref<engine::SceneObject> followedTarget;

    float lifetime = 0.9f;  // seconds from spawn to the end of the fade-out
    float riseDistance = 0.8f;
    float durationFadeIn = 0.1f;
    bool enableShakeFadeIn = false;
    engine::Vec2 shakeOffsetFadeIn{0, 0};
    float shakeFrequencyFadeIn = 0;
    bool enableRotateOverTime = false;
    float minRotateOverTime = 0;
    float maxRotateOverTime = 0;
    bool enableScaleOverTime = false;
    float durationFadeOut = 0.3f;

    // A copy of the template, where the template put it.
    static DamageNumber* Spawn(engine::World& world, std::string_view templateName);
    // A copy at a world position showing a number.
    static DamageNumber* Spawn(engine::World& world, std::string_view templateName, engine::Vec3 position,
                               float newNumber);

    void SetNumber(float value);
    void SetFollowedTarget(engine::SceneObject* target);
    void SetSpamGroup(std::string group) { spamGroup = std::move(group); }
    // What the text shows now.
    std::string DisplayText() const;
    float Age() const { return age_; }
    // Gone from view: back to its pool, or freed when it has none.
    void Dispose();

    // Each pull starts from the template's own settings.
    void BuildPoolObject(std::function<void(DamageNumber*)> returnAction) override;
    void ReturnPoolObject() override {
        if (returnAction_) returnAction_(this);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // The settings a template gives and a shown number may change.
    struct Authored {
        float number;
        bool enableNumber, enableLeftText, enableRightText;
        std::string leftText, rightText, spamGroup;
        engine::Ref<engine::SceneObject> followedTarget;
        float lifetime, riseDistance, durationFadeIn;
        bool enableShakeFadeIn;
        engine::Vec2 shakeOffsetFadeIn;
        float shakeFrequencyFadeIn;
        bool enableRotateOverTime;
        float minRotateOverTime, maxRotateOverTime;
        bool enableScaleOverTime;
        float durationFadeOut;
        engine::Color textColor;
    };
    void Keep(Authored& a) const;
    void Restore(const Authored& a);
    void Restart();
    void Refresh();
    void AppendDisplayText(std::string& out) const;

    std::function<void(DamageNumber*)> returnAction_;
    std::optional<Authored> authored_;

    float age_ = 0;
    float rotateSpeed_ = 0;
    engine::Vec3 origin_;
    engine::Vec3 followOffset_;
    engine::Color baseColor_ = engine::Color::White();
    bool grouped_ = false;
};

}  // namespace Project
