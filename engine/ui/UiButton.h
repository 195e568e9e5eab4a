#pragma once

#include <functional>
#include <vector>

#include "engine/ui/UiSelectable.h"

namespace engine {

// A tap target: shrinks while held, greyed while not interactable, and calls
// its listeners, in the order they were added, when released over itself.
class UiButton : public UiSelectable {
public:
    using Listener = std::function<void()>;
    float pressScale = 0.92f;

    int AddClickListener(Listener listener);
    void RemoveClickListener(int id);
    void RemoveAllClickListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // What a tap does, for code and headless tests: false (and nothing called)
    // while the button is not interactable.
    bool Click();

    void OnPointerDown(Vec2 canvasPoint) override;
    void OnPointerUp(Vec2 canvasPoint) override;
    void OnClick() override { Click(); }
    void OnDisable() override;

private:
    void SetFeedback(bool pressed);
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
