#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/SmallBlocks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class AsyncLoad;

namespace routinedetail {
struct Record;
}

template <class T>
class RoutineOf;

// What a routine can wait for. Made by the Wait functions below and handed to
// co_await; the routine system resumes the routine when it is satisfied.
struct WaitRequest {
    enum class Kind : uint8_t { ScaledTime, UnscaledTime, NextFrame, EndOfFrame, Condition, Tween, Load };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
    TweenHandle tween;
    std::shared_ptr<AsyncLoad> load;

    // Condition-like waits that are already met do not suspend at all.
    bool AlreadyMet() const;
};

// Waits, each used as `co_await Wait::Seconds(0.5);` inside a Routine.
//
// Time waits (Seconds, UnscaledSeconds, NextFrame) always suspend and resume
// in the routine phase of a later frame, never in the frame they began: a
// wait of 0 s is one frame. Seconds count the world's scaled time, so they
// stand still while the time scale is 0; UnscaledSeconds count real frame
// time. EndOfFrame resumes after the late-frame hooks of the current frame
// (of the next frame when awaited after them).
//
// Condition waits (Until, a tween, a scene load) go on at once when already
// met; otherwise the condition is tested in every routine phase from then on.
struct Wait {
    static WaitRequest Seconds(double seconds) { return Time(WaitRequest::Kind::ScaledTime, seconds); }
    static WaitRequest UnscaledSeconds(double seconds) {
        return Time(WaitRequest::Kind::UnscaledTime, seconds);
    }
    static WaitRequest NextFrame() { return Time(WaitRequest::Kind::NextFrame, 0); }
    static WaitRequest EndOfFrame() { return Time(WaitRequest::Kind::EndOfFrame, 0); }
    // Name the wait before awaiting it when the condition captures anything
    // with a destructor (a Ref, a shared_ptr): GCC 12 destroys temporaries of a
    // co_await expression twice, which breaks their reference counts.
    //     auto ready = Wait::Until([self] { ... });
    //     co_await ready;
    static WaitRequest Until(std::function<bool()> condition);
    // Until the tween completes or is killed (an item of a sequence: until the
    // sequence does). `co_await tween` does the same.
    static WaitRequest For(const TweenRef& tween);
    // Until the scene load is done (a null load is done). `co_await load` does the same.
    static WaitRequest For(std::shared_ptr<AsyncLoad> load);

private:
    static WaitRequest Time(WaitRequest::Kind kind, double seconds) {
        WaitRequest r;
        r.kind = kind;
        r.seconds = seconds;
        return r;
    }
};

// The return type of a timed routine: a C++20 coroutine that co_awaits
// waits, tweens, scene loads and other routines.
//
//   Routine Blink(SceneObject& o) {
//       o.SetActive(false);
//       co_await Wait::Seconds(0.2);
//       o.SetActive(true);
//   }
//   world.Get<RoutineSystem>().Start(this, Blink(Owner()));
//
// A routine does nothing until it is started with RoutineSystem::Start (it
// then runs at once up to its first wait) or awaited by a running routine
// (`co_await Blink(o);` runs it to its end before the caller goes on, and
// passes on any exception it throws). Only the awaitables above can be
// awaited inside a routine. Destroying a Routine object destroys its frame.
// Pass what a routine needs as parameters (they are copied into its frame):
// a lambda's captures live in the lambda object, which must outlive the routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        routinedetail::Record* record = nullptr;  // of the started routine at the root
        std::coroutine_handle<> continuation;     // the routine awaiting this one
        std::exception_ptr error;

        // A routine is started for every shot and effect: frames are kept for reuse.
        static void* operator new(std::size_t size) { return SmallBlocks::Take(size); }
        static void operator delete(void* p, std::size_t size) noexcept { SmallBlocks::Give(p, size); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            WaitRequest request;
            bool await_ready() const { return request.AlreadyMet(); }
            void await_suspend(Handle h);
            void await_resume() {}
        };
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle h) {
                child.promise().record = h.promise().record;
                child.promise().continuation = h;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        WaitAwaiter await_transform(WaitRequest request) { return WaitAwaiter{std::move(request)}; }
        WaitAwaiter await_transform(const TweenRef& tween) { return WaitAwaiter{Wait::For(tween)}; }
        WaitAwaiter await_transform(std::shared_ptr<AsyncLoad> load) {
            return WaitAwaiter{Wait::For(std::move(load))};
        }
        ChildAwaiter await_transform(Routine&& routine) { return ChildAwaiter{routine.handle_}; }
        ChildAwaiter await_transform(Routine& routine) { return ChildAwaiter{routine.handle_}; }

        template <class T>
        struct ValueAwaiter : ChildAwaiter {
            const std::optional<T>* result;
            T await_resume() {
                ChildAwaiter::await_resume();
                return result->value_or(T{});
            }
        };
        template <class T>
        ValueAwaiter<T> await_transform(RoutineOf<T>&& routine) {
            return {{routine.Body().handle_}, &routine.Result()};
        }
        template <class T>
        ValueAwaiter<T> await_transform(RoutineOf<T>& routine) {
            return {{routine.Body().handle_}, &routine.Result()};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

private:
    friend class RoutineSystem;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A routine that ends with a value, awaited as `bool moved = co_await
// controller.MoveGridLayersAsync(1);` or started like any routine (its value is
// then read from Result() once it has ended). Made from a body routine that
// writes the value through the pointer it was given:
//
//   RoutineOf<bool> Slide() {
//       RoutineOf<bool> r;
//       r.SetBody(SlideBody(r.Out()));
//       return r;
//   }
//
// The value lives on the heap, so the body's pointer stays good when the
// RoutineOf is moved; it must outlive the body (awaiting or starting it sees
// to that: a started one hands its body over and keeps the value).
template <class T>
class RoutineOf {
public:
    RoutineOf() : result_(std::make_unique<std::optional<T>>()) {}

    std::optional<T>* Out() { return result_.get(); }
    void SetBody(Routine body) { body_ = std::move(body); }
    Routine& Body() { return body_; }
    // Empty until the body has written it (and when the body was stopped first).
    const std::optional<T>& Result() const { return *result_; }

private:
    Routine body_;
    // unique_ptr, not shared_ptr: GCC 12 may destroy a co_await temporary
    // twice, and a destroyed unique_ptr is null, so the second time is harmless.
    std::unique_ptr<std::optional<T>> result_;
};

}  // namespace engine
