#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiLabel.h"

namespace KivExtras {

// Types out whatever text is set on its label, a few characters at a time on
// real time (so it runs while the game is paused). Nobody calls it: it notices
// a new text on the label by itself. Rich-text tags appear whole, and count as
// no characters.
class TextTypewriter : public engine::Component {
public:
    engine::Ref<engine::UiLabel> label;
    float charactersPerSecond = 40;

    // The whole line being typed (the label shows a part of it meanwhile).
    const std::string& TargetText() const { return target_; }
    bool IsTyping() const { return typing_; }
    // Shows the whole line at once.
    void Skip();

    void OnCreate() override;
    void OnFrame() override;

    // The first `count` visible characters of a rich text, tags kept whole.
    static std::string VisiblePrefix(const std::string& text, int count);
    static int VisibleLength(const std::string& text);

private:
    static size_t Walk(const std::string& text, int count, int& seen);
    void Write(std::string text);

    std::string target_;
    std::string written_;
    float shown_ = 0;
    bool typing_ = false;
};

}  // namespace KivExtras
