#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace KivExtras {

// One line of the text panel. An empty speaker name or sprite keeps the one
// shown before.
struct TutorialTextInfo {
    std::string Text;
    std::string SpeakerName;
    std::string SpeakerSprite;  // an icon name
};

// A panel of text with a speaker's name and picture that fades in whenever
// it is shown. Hidden until its first line.
class TutorialTextPanel : public engine::Component {
public:
    engine::Ref<engine::UiLabel> content;
    engine::Ref<engine::UiLabel> speakerName;
    engine::Ref<engine::UiImage> speakerImage;
    engine::Ref<engine::UiGroup> canvasGroup;
    engine::Ease ease = engine::Ease::OutQuad;
    float openDuration = 0.5f;

    engine::UiLabel* Content() const { return content.Get(); }

    void SetPanel(const TutorialTextInfo& info);

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::TweenHandle _openTween;
};

}  // namespace KivExtras
