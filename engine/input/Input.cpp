/*
 * Turns queued pointer and key events into the state one frame sees. The Inject methods only
 * append to queues; OnInput drains both and finds presses and releases by comparing them with the
 * held state kept from the frame before. ReleaseAll goes through the same queues, so its releases
 * look like any others.
 */
#include "engine/input/Input.h"

#include "engine/render/Display.h"

namespace engine {

Input::Input(World& world) : world_(world) {}

void Input::OnInput() {
    down_ = up_ = false;
    pressConsumed_ = false;
    keyDown_.fill(false);
    keyUp_.fill(false);
    frame_.clear();
    // The swap leaves the emptied buffer as the new queue, and frame_ stays readable until the
    // next call.
    frame_.swap(queue_);
    Vec2 before = position_;
    // A press and release that arrive together leave down_ and up_ true with held_ false, so a
    // quick tap is not lost.
    for (const PointerEvent& e : frame_) {
        position_ = e.position;
        switch (e.type) {
            case PointerEvent::Type::Down:
                if (!held_) {
                    down_ = true;
                    held_ = true;
                    holdStartedOnUi_ = false;
                }
                break;
            case PointerEvent::Type::Up:
                if (held_) {
                    up_ = true;
                    held_ = false;
                }
                break;
            case PointerEvent::Type::Move:
                break;
        }
    }
    delta_ = position_ - before;
    for (auto [key, pressed] : keyQueue_) {
        size_t k = static_cast<size_t>(key);
        if (k >= keyHeld_.size()) continue;
        // Repeated presses of a held key make no new edge.
        if (pressed && !keyHeld_[k]) {
            keyDown_[k] = true;
            keyHeld_[k] = true;
        } else if (!pressed && keyHeld_[k]) {
            keyUp_[k] = true;
            keyHeld_[k] = false;
        }
    }
    keyQueue_.clear();
}

Vec2 Input::PointerReferencePosition() const {
    float scale = world_.Get<Display>().UiScale();
    return scale > 0 ? position_ / scale : position_;
}

// holdStartedOnUi_ outlives the frame: it stays set until the next accepted press, so a drag begun
// on UI stays out of WorldPointerHeld().
void Input::MarkPressConsumed() {
    pressConsumed_ = true;
    holdStartedOnUi_ = true;
}

void Input::InjectPointerDown(Vec2 position) {
    queue_.push_back({PointerEvent::Type::Down, position});
}
void Input::InjectPointerMove(Vec2 position) {
    queue_.push_back({PointerEvent::Type::Move, position});
}
void Input::InjectPointerUp(Vec2 position) {
    queue_.push_back({PointerEvent::Type::Up, position});
}
void Input::InjectKey(Key key, bool pressed) {
    keyQueue_.emplace_back(key, pressed);
}

void Input::ReleaseAll() {
    if (held_) InjectPointerUp(position_);
    for (size_t k = 0; k < keyHeld_.size(); ++k)
        if (keyHeld_[k]) InjectKey(static_cast<Key>(k), false);
}

}  // namespace engine
