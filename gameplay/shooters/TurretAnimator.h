#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Project {

// The turret's look by state: named bool parameters drive it. "isShootable"
// shows the turret in full colour while it fires and dimmed while it rests in
// the inventory. Rebind drops every parameter back to its default.
class TurretAnimator : public engine::Component {
public:
    static constexpr const char* kShootable = "isShootable";
    static constexpr float kRestingBrightness = 0.55f;

    // Tinted by the state; their authored colours are the full-colour look.
    std::vector<engine::Ref<engine::Renderer>> tinted;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void Rebind();

    void OnCreate() override;

private:
    void Apply();

    std::map<std::string, bool> parameters_;
    std::vector<engine::Color> baseColors_;
};

}  // namespace Project
