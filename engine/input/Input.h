#pragma once

#include <array>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    Vec2 position;  // picture pixels, origin bottom-left
};

// Mouse and touch as one pointer, and the keyboard. Events (from the window or
// injected by tests) queue up and are applied at the start of the next frame,
// so a frame sees a stable state: pressed this frame, held, released this frame.
// The UI system runs right after and marks a press it caught, so world code
// asks WorldPointerDown() to ignore clicks on buttons.
class Input : public WorldSystem {
public:
    static constexpr int kOrder = -1000;
    explicit Input(World& world);

    void OnInput() override;

    bool PointerDown() const { return down_; }  // pressed this frame
    bool PointerHeld() const { return held_; }
    bool PointerUp() const { return up_; }              // released this frame
    Vec2 PointerPosition() const { return position_; }  // picture pixels
    Vec2 PointerDelta() const { return delta_; }
    // In reference UI units (1080x1920 scaled to the picture), origin bottom-left.
    Vec2 PointerReferencePosition() const;

    bool PressConsumedByUi() const { return pressConsumed_; }
    bool WorldPointerDown() const { return down_ && !pressConsumed_; }
    // Held, and the press that started it did not land on UI.
    bool WorldPointerHeld() const { return held_ && !holdStartedOnUi_; }
    void MarkPressConsumed();

    bool KeyDown(Key key) const { return Bit(keyDown_, key); }
    bool KeyHeld(Key key) const { return Bit(keyHeld_, key); }
    bool KeyUp(Key key) const { return Bit(keyUp_, key); }
    // Escape on a desktop, back on a phone.
    bool BackPressed() const { return KeyDown(Key::Escape) || KeyDown(Key::Back); }

    // This frame's pointer events in arrival order (the UI system replays them).
    const std::vector<PointerEvent>& FrameEvents() const { return frame_; }

    void InjectPointerDown(Vec2 position);
    void InjectPointerMove(Vec2 position);
    void InjectPointerUp(Vec2 position);
    void InjectKey(Key key, bool pressed);
    // Lets go of everything (focus lost), delivered as releases next frame.
    void ReleaseAll();

private:
    static bool Bit(const std::array<bool, static_cast<size_t>(Key::Count)>& a, Key k) {
        return a[static_cast<size_t>(k)];
    }
    World& world_;
    std::vector<PointerEvent> queue_, frame_;
    std::vector<std::pair<Key, bool>> keyQueue_;
    std::array<bool, static_cast<size_t>(Key::Count)> keyDown_{}, keyHeld_{}, keyUp_{};
    Vec2 position_, delta_;
    bool down_ = false, held_ = false, up_ = false;
    bool pressConsumed_ = false, holdStartedOnUi_ = false;
};

}  // namespace engine
