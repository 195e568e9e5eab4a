#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "services/popups/CombinedAction.h"

namespace KivExtras {

// The view half of a popup, on the root of its template. It opens once and
// closes once; closing clears it, runs the closed callbacks and then destroys
// the object (or, with DestroyOnClose false, shrinks it to scale 0 for good).
// TData is the data asset type that opens it.
template <class TData>
class PopupBase : public engine::Component {
public:
    using Action = std::function<void()>;
    using CallbackList = std::vector<Action>;

    engine::Ref<engine::UiButton> closeButton;
    CallbackList popupOpenedEvent;
    CallbackList popupClosedEvent;
    CallbackList popupRefreshedEvent;

    bool DestroyOnClose = true;
    // The asset that opened the view; assets live for the process.
    const TData* Data = nullptr;
    // Openers combine their handlers in (CombineAction). The opened action has
    // already run when OpenPopup returns the view to its opener.
    Action PopupOpenedAction;
    Action PopupClosedAction;
    Action RefreshedAction;

    engine::UiButton* CloseButton() const { return closeButton.Get(); }
    bool IsOpened() const { return _isOpened; }
    bool IsClosed() const { return _isClosed; }

    void OnCreate() override {
        if (auto* button = closeButton.Get()) {
            engine::Ref<PopupBase> self(this);
            button->AddClickListener([self] {
                if (auto* view = self.Get()) view->ClosePopup();
            });
            button->Owner().SetActive(false);
        }
    }
    void OnFirstFrame() override {}
    void OnEnable() override {}
    void OnDisable() override { ClearPopup(); }

    virtual void OpenPopup() {
        if (_isOpened) return;
        _isOpened = true;
        InvokeAll(popupOpenedEvent);
        if (PopupOpenedAction) PopupOpenedAction();
    }

    virtual void ClosePopup() {
        if (_isClosed) return;
        _isClosed = true;
        ClearPopup();
        InvokeAll(popupClosedEvent);
        if (PopupClosedAction) PopupClosedAction();
        if (DestroyOnClose)
            DestroyPop();
        else
            HidePopup();
    }

    virtual void Refresh() {
        InvokeAll(popupRefreshedEvent);
        if (RefreshedAction) RefreshedAction();
    }

    // Releases what a view holds; runs on close and on every disable, so it
    // may run twice for one view.
    virtual void ClearPopup() {}

    void ShowCloseButton() {
        if (auto* button = closeButton.Get()) button->Owner().SetActive(true);
    }
    void HideCloseButton() {
        if (auto* button = closeButton.Get()) button->Owner().SetActive(false);
    }
    void AddCloseButtonClickAction(Action action) {
        if (auto* button = closeButton.Get()) button->AddClickListener(std::move(action));
    }
    // The object stays active either way.
    void HidePopup() { GetTransform().SetLocalScale({0, 0, 0}); }
    void ShowPopup() { GetTransform().SetLocalScale({1, 1, 1}); }
    void DestroyPop() { GetWorld().Destroy(&Owner()); }

private:
    bool _isOpened = false;
    bool _isClosed = false;
};

}  // namespace KivExtras
