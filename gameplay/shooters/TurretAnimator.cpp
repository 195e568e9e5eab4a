/*
 * Tints a set of renderers by one named flag: each parameter change runs Apply, which scales the
 * colours captured in OnCreate, so repeated changes do not compound.
 */
#include "gameplay/shooters/TurretAnimator.h"

namespace Project {

void TurretAnimator::OnCreate() {
    baseColors_.clear();
    // White fills in for an empty reference, keeping the indices in step with tinted.
    for (auto& r : tinted) baseColors_.push_back(r ? r->GetColor() : engine::Color::White());
    Apply();
}

void TurretAnimator::SetBool(const std::string& name, bool value) {
    parameters_[name] = value;
    Apply();
}

bool TurretAnimator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

void TurretAnimator::Rebind() {
    parameters_.clear();
    Apply();
}

void TurretAnimator::Apply() {
    if (baseColors_.size() != tinted.size()) return;  // before creation
    // An unset flag counts as resting: a red of 0.8 becomes 0.44.
    float k = GetBool(kShootable) ? 1.0f : kRestingBrightness;
    for (size_t i = 0; i < tinted.size(); ++i) {
        if (!tinted[i]) continue;
        engine::Color c = baseColors_[i];
        tinted[i]->SetColor({c.r * k, c.g * k, c.b * k, c.a});
    }
}

}  // namespace Project
