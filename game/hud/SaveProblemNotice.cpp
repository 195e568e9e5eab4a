/*
 * Build makes a hidden panel on its own canvas, and OnFrame polls the disc writer's failure record
 * until it holds a first reason. shownAt_ carries the whole state: negative while waiting, then
 * the time of showing, so one component never shows a second notice.
 */
#include "game/hud/SaveProblemNotice.h"

#include "core/save/KDiscWriter.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace game {

SaveProblemNotice* SaveProblemNotice::Build(engine::World& world) {
    engine::SceneObject* canvas = world.CreateObject("SaveProblemCanvas");
    canvas->AddComponent<engine::UiCanvas>()->sortOrder = kSortOrder;
    auto* notice = canvas->AddComponent<SaveProblemNotice>();
    notice->panel_ = engine::UiChild(world, canvas, "SaveProblem", {0.5f, 1}, {1000, 150}, {0, -90});
    engine::UiPlate(notice->panel_, engine::Color::FromHex(0x5a1f2b), 20, 4, engine::Color::FromHex(0xff8a8a))
        ->raycastTarget = false;
    notice->label_ = engine::UiText(world, notice->panel_, "", 34, {0.5f, 0.5f}, {960, 130});
    notice->label_->wrap = true;
    notice->label_->autoSize = true;
    // The reason is shown literally, so markup-like characters in it stay visible.
    notice->label_->richText = false;
    notice->label_->SetColor(engine::Color::FromHex(0xfff0f0));
    // Only the panel is switched off. The component sits on the canvas, so OnFrame goes on
    // polling.
    notice->panel_->SetActive(false);
    return notice;
}

void SaveProblemNotice::OnFrame() {
    const double now = GetWorld().GetTime().UnscaledNow();
    if (HasShown()) {
        // Shown at 12.0, the panel hides on the first frame at or after 18.0.
        if (panel_ && panel_->ActiveSelf() && now - shownAt_ >= kShownSeconds) panel_->SetActive(false);
        return;
    }
    const auto& failures = KivCore::KDiscWriter::Failures();
    if (failures.first.empty()) return;
    shownAt_ = now;
    if (label_) label_->SetText(kPrefix + failures.first);
    if (panel_) panel_->SetActive(true);
}

}  // namespace game
