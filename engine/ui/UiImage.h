#pragma once

#include <string>

#include "engine/ui/UiGraphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A coloured rectangle, optionally rounded, or a named icon (see Icons), shown
// in part by its fill amount.
class UiImage : public UiGraphic {
public:
    float cornerRadius = 0;  // canvas units
    std::string sprite;      // icon name; empty = plain rectangle
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: from the left (false) or the right; vertical: from the
    // bottom or the top; radial: from the top, clockwise or counter-clockwise.
    bool fillReverse = false;
    float outlineWidth = 0;  // canvas units
    Color outlineColor = Color::Black();

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetSprite(std::string name) { sprite = std::move(name); }

    void DrawUi(const UiDrawInfo& info) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
