#pragma once

#include <functional>

namespace KivExtras {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T* Pull() = 0;
    virtual void Push(T* t) = 0;
};

// Implemented by pooled components: the pool hands each pulled object the
// callback that returns it.
template <class T>
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void BuildPoolObject(std::function<void(T*)> returnAction) = 0;
    virtual void ReturnPoolObject() = 0;
};

}  // namespace KivExtras
