#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

// A choice of one option from a list. Its face shows the chosen option; a tap
// opens the options under the face, over everything else on its canvas (a
// page at a time when there are many); a tap on one chooses it and closes the
// list, a tap anywhere else only closes it.
class UiDropdown : public UiSelectable {
public:
    using Listener = std::function<void(int)>;

    Ref<UiLabel> captionText;  // shows the chosen option
    float rowHeight = 80;      // canvas units
    int pageSize = 6;
    float fontSize = 36;
    Color listColor = Color::FromHex(0x1c2240);
    Color chosenColor = Color::FromHex(0x3a4e8c);
    Color textColor = Color::White();

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    const std::vector<std::string>& Options() const { return options_; }
    // -1 while there are no options.
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    int AddValueChangedListener(Listener listener);
    void RemoveAllValueChangedListeners() { listeners_.clear(); }

    bool IsExpanded() const { return list_.Get() != nullptr; }
    // What a tap on the face does: opens or closes the list; false while not interactable.
    bool Click();
    // What a tap on an option's row does.
    bool Choose(int index);
    void Hide();
    // The first option the open list shows.
    int FirstShown() const { return firstShown_; }
    void ShowPage(int first);

    void OnCreate() override { RefreshCaption(); }
    void OnClick() override { Click(); }
    void OnDisable() override;

private:
    void RefreshCaption();
    void BuildList();
    SceneObject* Row(SceneObject* list, int slot, const std::string& text, Color color);

    std::vector<std::string> options_;
    int value_ = -1;
    int firstShown_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace engine
