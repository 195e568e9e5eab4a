/*
 * Passes callbacks from any thread to the main thread through one queue guarded by a mutex. Post
 * appends, PostAfter appends once a delay has passed, and Drain, called by the pump of the world,
 * takes out the whole queue and runs it in order.
 */
#include "outside/ServiceResults.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"

namespace outside {
namespace {

// Static initialisation runs on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

std::mutex& QueueLock() {
    static std::mutex lock;
    return lock;
}
std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

}  // namespace

void ServiceResults::Post(std::function<void()> result) {
    if (!result) return;
    {
        std::lock_guard<std::mutex> guard(QueueLock());
        Queue().push_back(std::move(result));
    }
    // Other threads must not touch the world, so they only leave their result in the queue.
    if (std::this_thread::get_id() == kMainThread)
        if (engine::World* world = engine::World::Current()) world->Get<ServiceResultPump>();
}

void ServiceResults::PostAfter(double seconds, std::function<void()> result) {
    engine::World* world = engine::World::Current();
    if (seconds <= 0 || !world) {
        Post(std::move(result));
        return;
    }
    // The delay only decides when the result is queued; it still runs in a later step, from Drain.
    world->Get<engine::RoutineSystem>().CallAfterUnscaled(
        nullptr, seconds, [r = std::move(result)]() mutable { Post(std::move(r)); });
}

size_t ServiceResults::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(QueueLock());
        // The batch is moved out under the lock and run without it. A result may call Post, which
        // takes the same non-recursive mutex and would otherwise deadlock.
        batch.assign(std::make_move_iterator(Queue().begin()), std::make_move_iterator(Queue().end()));
        Queue().clear();
    }
    for (auto& result : batch) {
        // Caught one by one, so a result that throws a std::exception does not keep the rest from
        // running. It still counts in the returned number.
        try {
            result();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("a service result failed: ") + e.what());
        }
    }
    return batch.size();
}

size_t ServiceResults::Pending() {
    std::lock_guard<std::mutex> guard(QueueLock());
    return Queue().size();
}

void ServiceResults::ClearForTests() {
    std::lock_guard<std::mutex> guard(QueueLock());
    Queue().clear();
}

}  // namespace outside

ENGINE_PROCESS_STATE(0, "ServiceResults", [] { outside::ServiceResults::ClearForTests(); })
