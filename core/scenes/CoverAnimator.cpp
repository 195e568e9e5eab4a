/*
 * Turns a trigger and the Motion parameter into the alpha of the cover's graphics. Triggers choose
 * the direction, SetFloat stores the progress, and Apply pushes the resulting alpha, scaled by
 * layer weight, to each graphic. Code that edits the public layers directly sees no effect until
 * one of the setters applies again.
 */
#include "core/scenes/CoverAnimator.h"

#include <algorithm>

namespace KivCore {

namespace {

const int kFadeInHash = CoverAnimator::StringToHash("FadeIn");
const int kFadeOutHash = CoverAnimator::StringToHash("FadeOut");
const int kMotionHash = CoverAnimator::StringToHash("Motion");

}  // namespace

int CoverAnimator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned so that values above 127 do not sign-extend, and the unsigned
    // product wraps at 32 bits.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void CoverAnimator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) return;
    layers[static_cast<size_t>(layer)].weight = weight;
    Apply();
}

float CoverAnimator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return layers[static_cast<size_t>(layer)].weight;
}

void CoverAnimator::SetTrigger(int hash) {
    // An unknown hash leaves the state as it was.
    if (hash == kFadeInHash)
        state_ = State::FadingIn;
    else if (hash == kFadeOutHash)
        state_ = State::FadingOut;
    Apply();
}

void CoverAnimator::SetFloat(int hash, float value) {
    auto it = std::find_if(floats_.begin(), floats_.end(), [hash](const auto& p) { return p.first == hash; });
    if (it == floats_.end())
        floats_.emplace_back(hash, value);
    else
        it->second = value;
    // Other parameters are only stored, since the alpha depends on Motion alone.
    if (hash == kMotionHash) Apply();
}

float CoverAnimator::GetFloat(int hash) const {
    auto it = std::find_if(floats_.begin(), floats_.end(), [hash](const auto& p) { return p.first == hash; });
    return it == floats_.end() ? 0 : it->second;
}

float CoverAnimator::CoverAlpha() const {
    // With Motion at 0.25 the cover is 0.25 opaque when fading in and 0.75 when fading out. Idle
    // gives 0 whatever Motion holds.
    float motion = std::clamp(GetFloat(kMotionHash), 0.0f, 1.0f);
    switch (state_) {
        case State::FadingIn:
            return motion;
        case State::FadingOut:
            return 1 - motion;
        case State::Idle:
            break;
    }
    return 0;
}

void CoverAnimator::Apply() {
    float alpha = CoverAlpha();
    for (Layer& layer : layers)
        if (engine::UiGraphic* graphic = layer.graphic.Get()) graphic->SetAlpha(alpha * layer.weight);
}

}  // namespace KivCore
