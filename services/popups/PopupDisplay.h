#pragma once

#include "engine/io/JsonRecord.h"
#include "services/popups/PopupBase.h"
#include "services/popups/PopupDataBase.h"

namespace KivExtras {

class PopupDataDisplay;

// The plain view of the gameplay popups; their own components sit beside it
// on the template and openers fetch them from the returned view.
class PopupDisplay : public PopupBase<PopupDataDisplay> {
public:
    void OpenPopup() override { PopupBase::OpenPopup(); }
    void ClosePopup() override { PopupBase::ClosePopup(); }
};

class PopupDataDisplay : public PopupDataBase<PopupDisplay> {
public:
    bool hideCloseButton = false;

    PopupDisplay* OpenPopup(engine::SceneObject* parent) const override;

    ENGINE_JSON_FIELDS(PopupDataDisplay, popupID, popupTemplate, hideCloseButton)
};

}  // namespace KivExtras
