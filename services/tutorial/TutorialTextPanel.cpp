/*
 * Shows a line of text by activating its object and filling in the labels and picture; OnEnable
 * fades the group from 0 to 1 over openDuration.
 */
#include "services/tutorial/TutorialTextPanel.h"

#include "core/util/StringHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace KivExtras {

void TutorialTextPanel::OnCreate() {
    Owner().SetActive(false);
}

void TutorialTextPanel::OnEnable() {
    // Ends a fade left from an earlier showing, so two tweens do not write the same alpha.
    _openTween.Kill(false);
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0);
    // The callback captures this Ref rather than the panel, and checks it at each step.
    engine::Ref<engine::UiGroup> group = canvasGroup;
    _openTween = engine::Tweens::Value(0, 1, openDuration,
                                       [group](float alpha) {
                                           if (group) group->SetAlpha(alpha);
                                       })
                     .SetEase(ease)
                     .SetLink(this);
}

void TutorialTextPanel::SetPanel(const TutorialTextInfo& info) {
    Owner().SetActive(true);
    if (content) content->SetText(info.Text);
    if (!info.SpeakerSprite.empty() && speakerImage) speakerImage->SetSprite(info.SpeakerSprite);
    if (!KivCore::StringHelper::IsNull(info.SpeakerName) && speakerName)
        speakerName->SetText(info.SpeakerName);
}

}  // namespace KivExtras
