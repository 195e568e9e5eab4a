#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "publisher/sdk/CorvaneResources.h"

namespace Corvane_SDK {

// A settings asset loaded once, on first use, from the layer's resources
// folder. A failed load leaves it unset, so the next access tries again.
template <class T>
class SingletonSettings {
public:
    virtual ~SingletonSettings() = default;

    static T* Instance() {
        if (T* loaded = current_.load(std::memory_order_acquire)) return loaded;
        std::lock_guard<std::mutex> guard(LockObj());
        if (!_instance) {
            _instance = CorvaneResources::LoadFromResources<T>();
            current_.store(_instance.get(), std::memory_order_release);
        }
        return _instance.get();
    }

    // Tests only: another asset in its place, or none to load again.
    static void SetInstanceForTests(std::shared_ptr<T> instance) {
        std::lock_guard<std::mutex> guard(LockObj());
        _instance = std::move(instance);
        current_.store(_instance.get(), std::memory_order_release);
    }

protected:
    SingletonSettings() = default;

private:
    static std::mutex& LockObj() {
        static std::mutex lock;
        return lock;
    }
    static inline std::shared_ptr<T> _instance;
    static inline std::atomic<T*> current_{nullptr};
};

}  // namespace Corvane_SDK
