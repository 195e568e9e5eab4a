#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "gameplay/plinko/IPlinkoItem.h"

namespace KivExtras {
class PopupDataDisplay;
}

namespace Project {

class BallBase;
struct FeatureInfo;

// A special item of the plinko board. It may start locked behind a rewarded
// ad; its lock state (and what its kind keeps) is saved per stage under a key
// made of its authored id and its starting position.
class PlinkoFeatureBase : public engine::Component, public IPlinkoItem {
public:
    static constexpr int kEnableOrderOffset = 1000;  // every feature rises after every peg
    static constexpr float kScaleSeconds = 0.25f;
    static constexpr const char* kPlacementPrefix = "RW_Feature_";

    std::string uniqueID;
    bool buildOnStart = true;
    bool unlockedByDefault = false;
    engine::Ref<engine::SceneObject> root;          // scaled in and out with the board
    engine::Ref<engine::SceneObject> mainRoot;      // the working face
    engine::Ref<engine::SceneObject> purchaseRoot;  // the locked face
    engine::Ref<engine::UiButton> unlockButton;
    std::function<void()> lockedEvent;
    std::function<void()> unLockedEvent;
    const KivExtras::PopupDataDisplay* offerDisplay = nullptr;
    std::string desc;

    std::string _id;
    engine::Vec3 _initalPos;
    bool IsUnlocked = false;

    // "(x, y, z)" with two decimals each, as save keys spell positions.
    static std::string PositionText(engine::Vec3 position);

    int GetEnableOrder() override;
    int GetDisableOrder() override;
    engine::Routine EnablePlinkoItem(int index) override;
    engine::Routine DisablePlinkoItem(int index) override;
    void DisabledInstant() override;
    virtual void Build();
    virtual void Save() {}
    // The ball lookup rule, then CheckHit.
    virtual void OnBallEntered(engine::Collider& other);
    virtual void OnBallHit(BallBase& /*ball*/) {}

    // The saved entry for this feature in the stage in play now.
    FeatureInfo& GetInfo() const;
    void SetFeatureStatus();
    const std::string& GetID() const { return _id; }
    // What the offer popup says about the feature.
    const std::string& Desc() const { return desc; }
    bool CanInteract() const { return IsUnlocked; }
    void CheckHit(BallBase* ball);
    void Unlock();
    // Opens the offer popup and stops game time until it closes.
    void OpenOffer();
    bool IsOfferOpen() const { return _isOfferOpen; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnTriggerEntered(engine::Collider& other) override { OnBallEntered(other); }

protected:
    // The entry of the stage the feature was built in. The outgoing stage's
    // features save after the stage count has moved on; their state belongs
    // to their own stage, not to the one coming in.
    FeatureInfo& Entry() const;
    static void SaveRecord();
    engine::Routine ScaleRoot(engine::Vec3 from, engine::Vec3 to);

private:
    int _builtStage = -1;
    bool _isOfferOpen = false;
};

}  // namespace Project
