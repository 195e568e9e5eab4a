/*
 * Declares the button handlers of a test screen and makes the latest such screen reachable through
 * a static reference.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Corvane_SDK {

// Demonstration screen: one button handler per facade operation.
class CorvaneSDKExampleUI : public engine::Component {
public:
    static inline engine::Ref<CorvaneSDKExampleUI> Instance;
    engine::Ref<engine::SceneObject> SettingsPopup;

    // The screen created last wins: an earlier one is replaced in Instance, though its own
    // handlers still work.
    void OnCreate() override { Instance = this; }

    void OnClickInterstitialButton();
    void OnClickRewardedButton();
    void OnClickShowBannerButton();
    void OnClickHideBannerButton();
    void OnClickLevelStartEventButton();
    void OnClickLevelCompleteEventButton();
    void OnClickLevelFailEventButton();
    void GetRemoteConfigData();
    void OpenRateMePopup();
    void OpenSettingsPopup();
    void TestSDKS();
    void ShowMediation();
};

}  // namespace Corvane_SDK
