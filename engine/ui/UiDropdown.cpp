/*
 * Keeps a list of option strings with a chosen index, and shows the choices in short-lived objects
 * parented to the root canvas. A tap on the face goes through Click to BuildList, and the buttons
 * made there call back into Choose, ShowPage or Hide. The list and its full-canvas blocker are
 * made and removed together, and the list's reference alone decides whether the dropdown counts as
 * open.
 */
#include "engine/ui/UiDropdown.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Climbs to the top without stopping at the first hit, so with nested canvases the outermost wins.
// Null when no canvas is found.
UiCanvas* RootCanvasOf(SceneObject& object) {
    UiCanvas* found = nullptr;
    for (SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<UiCanvas>()) found = canvas;
    return found;
}

// Deactivating first takes the object out of use whenever the world gets round to destroying it.
// Resetting the reference makes IsExpanded false at once and a repeated call harmless.
void DestroyLater(Ref<SceneObject>& ref) {
    if (SceneObject* o = ref.Get()) {
        o->SetActive(false);
        o->GetWorld().Destroy(o);
    }
    ref.Reset();
}

}  // namespace

void UiDropdown::ClearOptions() {
    options_.clear();
    value_ = -1;
    Hide();
    RefreshCaption();
}

void UiDropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // The first options added select index 0 without telling the listeners; later additions leave
    // the choice alone.
    if (value_ < 0 && !options_.empty()) value_ = 0;
    RefreshCaption();
}

void UiDropdown::SetValueWithoutNotify(int index) {
    // With 3 options, 7 becomes 2 and -4 becomes 0. The empty case is split off because std::clamp
    // needs an upper bound no lower than 0.
    value_ = options_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    RefreshCaption();
}

void UiDropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping, so asking for 9 when the last of 3 options is already chosen
    // notifies nobody.
    if (value_ == before) return;
    // Iterating over a copy lets a listener add or clear listeners during the loop. Each call
    // reads value_ afresh, so a change made by one listener is what the next one receives.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        if (listener) GetWorld().Guard(*this, "value listener", [&] { listener(value_); });
}

int UiDropdown::AddValueChangedListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

bool UiDropdown::Click() {
    if (!IsInteractable()) return false;
    if (IsExpanded()) {
        Hide();
        return true;
    }
    // A tap with nothing to open still counts as handled. Otherwise integer division finds the
    // page start: value 8 with a page size of 6 gives 8 / 6 * 6 = 6.
    if (options_.empty()) return true;
    // Open on the page that holds the chosen option.
    firstShown_ = std::max(value_, 0) / std::max(pageSize, 1) * std::max(pageSize, 1);
    BuildList();
    return true;
}

bool UiDropdown::Choose(int index) {
    if (!IsExpanded() || index < 0 || index >= static_cast<int>(options_.size())) return false;
    // Closed before the value changes, so listeners already see the dropdown collapsed.
    Hide();
    SetValue(index);
    return true;
}

void UiDropdown::Hide() {
    DestroyLater(list_);
    DestroyLater(blocker_);
}

void UiDropdown::ShowPage(int first) {
    if (!IsExpanded()) return;
    const int last = std::max(static_cast<int>(options_.size()) - 1, 0);
    // Clamped to an option, not to a page start: with 8 options, 20 becomes 7 and a single option
    // is shown.
    firstShown_ = std::clamp(first, 0, last);
    DestroyLater(list_);
    // The blocker goes too, since BuildList makes a new one and overwrites the reference.
    DestroyLater(blocker_);
    BuildList();
}

void UiDropdown::OnDisable() {
    // The list hangs under the canvas, not under this object, so it would stay open if it were not
    // closed here.
    Hide();
    UiSelectable::OnDisable();
}

void UiDropdown::RefreshCaption() {
    if (UiLabel* caption = captionText.Get())
        caption->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : "-");
}

// Slots count down from the top of the list: slot 2 at a row height of 80 sits at y = -160. The
// anchors then span the list's width, so a width delta of 0 means exactly as wide as the list.
SceneObject* UiDropdown::Row(SceneObject* list, int slot, const std::string& text, Color color) {
    World& world = GetWorld();
    SceneObject* row = UiChild(world, list, "Row", {0.5f, 1}, {0, rowHeight}, {0, -rowHeight * slot});
    auto* rect = row->GetComponent<UiRect>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    UiFill(row, color, 0);
    UiLabel* label = UiText(world, row, text, fontSize, {0.5f, 0.5f}, {0, rowHeight});
    label->SetColor(textColor);
    auto* box = label->Owner().GetComponent<UiRect>();
    box->anchorMin = {0, 0.5f};
    box->anchorMax = {1, 0.5f};
    // Leaves the text box 24 units narrower than the row; auto-sizing shrinks long options to fit
    // it.
    box->sizeDelta = {-24, rowHeight};
    label->autoSize = true;
    return row;
}

// Expects the previous list and blocker to be gone, as both references are overwritten. Without a
// rectangle or a canvas it opens nothing.
void UiDropdown::BuildList() {
    UiRect* face = OwnRect();
    UiCanvas* canvas = RootCanvasOf(Owner());
    if (!face || !canvas) return;
    World& world = GetWorld();
    SceneObject* top = &canvas->Owner();

    // Drawn after the rest of the canvas, so nothing on it covers the list.
    SceneObject* blocker = UiStretchedChild(world, top, "DropdownBlocker");
    UiFill(blocker, Color::Clear(), 0);
    // The button callbacks hold a Ref and check it, because a button can outlive the dropdown.
    Ref<UiDropdown> self(this);
    blocker->AddComponent<UiButton>()->AddClickListener([self] {
        if (auto* d = self.Get()) d->Hide();
    });
    blocker_ = blocker;

    const int count = static_cast<int>(options_.size());
    const int page = std::max(pageSize, 1);
    // A paged list keeps two extra rows for the pagers on every page: 14 options, page size 6,
    // starting at 12, give 2 options and 4 rows.
    const bool paged = count > page;
    const int shown = std::min(page, count - firstShown_);
    const int rows = shown + (paged ? 2 : 0);
    const Rect faceRect = face->CanvasRect();
    SceneObject* list = world.CreateObject("DropdownList", top);
    auto* rect = list->AddComponent<UiRect>();
    // Anchored bottom-left with a top-left pivot, the list hangs from the face's bottom-left
    // corner, given a root rectangle that starts at 0,0.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 1};
    rect->sizeDelta = {faceRect.width, rowHeight * static_cast<float>(rows)};
    rect->anchoredPosition = {faceRect.x, faceRect.y};
    UiFill(list, listColor, 0);
    list_ = list;

    int slot = 0;
    // Takes the next slot, so call order is row order. At either end the pager is disabled rather
    // than left out, which keeps the options in the same slots.
    auto pager = [&](const char* glyph, int first, bool enabled) {
        SceneObject* row = Row(list, slot++, glyph, listColor);
        auto* button = row->AddComponent<UiButton>();
        button->SetInteractable(enabled);
        button->AddClickListener([self, first] {
            if (auto* d = self.Get()) d->ShowPage(first);
        });
    };
    if (paged) pager("\u25B2", firstShown_ - page, firstShown_ > 0);
    for (int i = firstShown_; i < firstShown_ + shown; ++i) {
        SceneObject* row = Row(list, slot++, options_[i], i == value_ ? chosenColor : listColor);
        row->AddComponent<UiButton>()->AddClickListener([self, i] {
            if (auto* d = self.Get()) d->Choose(i);
        });
    }
    if (paged) pager("\u25BC", firstShown_ + page, firstShown_ + page < count);
}

}  // namespace engine
