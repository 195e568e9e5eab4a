#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine {

// The tweens of the running world (World::Current()), for code that has no
// world at hand. Each call is TweenSystem's of the same name; with no world
// alive it logs an error and returns an inactive handle.
struct Tweens {
    // The system of World::Current(), or null (logged) without a world.
    static TweenSystem* System();

    static TweenHandle Move(Transform& t, Vec3 to, float duration, Space space = Space::World);
    static TweenHandle MoveAxis(Transform& t, Axis axis, float to, float duration,
                                Space space = Space::World);
    static TweenHandle Rotate(Transform& t, Quat to, float duration, Space space = Space::World);
    static TweenHandle Rotate(Transform& t, Vec3 eulerTo, float duration, Space space = Space::World);
    static TweenHandle RotateBy(Transform& t, Vec3 eulerDelta, float duration, Space space = Space::Local);
    static TweenHandle Scale(Transform& t, Vec3 to, float duration);
    static TweenHandle Scale(Transform& t, float to, float duration);
    static TweenHandle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    static TweenHandle ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                                     float randomness = 90);
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    template <class T>
    static TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
        TweenSystem* s = System();
        return s ? s->To<T>(std::move(get), std::move(set), end, duration) : TweenHandle{};
    }
    static TweenHandle ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color end,
                               float duration);
    static TweenHandle FadeTo(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                              float duration);
    static TweenHandle DelayedCall(float seconds, TweenCallback callback);
    static Sequence CreateSequence();
    static int Kill(std::string_view id, bool complete = false);
};

}  // namespace engine
