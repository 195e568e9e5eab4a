#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Project {

// Compares two queue entries with the entry's CompareTo; pointer-like entries
// (the path finder queues shared node pointers) compare their targets.
template <class T>
int CompareQueueItems(const T& a, const T& b) {
    if constexpr (requires { a->CompareTo(&*b); })
        return a->CompareTo(std::to_address(b));
    else
        return a.CompareTo(b);
}

// A binary min-heap in a list: the children of index p sit at 2p + 1 and 2p + 2.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(_data.size()); }

    bool Contains(const T& item) const {
        for (const T& entry : _data)
            if (entry == item) return true;
        return false;
    }

    void Enqueue(T item) {
        _data.push_back(std::move(item));
        size_t i = _data.size() - 1;
        while (i > 0) {
            size_t parent = (i - 1) / 2;
            // Equal keys stop, so an entry never climbs past an equal parent.
            if (CompareQueueItems(_data[i], _data[parent]) >= 0) break;
            std::swap(_data[i], _data[parent]);
            i = parent;
        }
    }

    T Dequeue() {
        if (_data.empty()) throw std::out_of_range("Queue is empty.");
        T front = std::move(_data.front());
        if (_data.size() > 1) _data.front() = std::move(_data.back());
        _data.pop_back();
        size_t count = _data.size();
        size_t p = 0;
        for (size_t c = 2 * p + 1; c < count; c = 2 * p + 1) {
            if (c + 1 < count && CompareQueueItems(_data[c], _data[c + 1]) >= 0) ++c;
            if (CompareQueueItems(_data[p], _data[c]) <= 0) break;
            std::swap(_data[p], _data[c]);
            p = c;
        }
        return front;
    }

private:
    std::vector<T> _data;
};

}  // namespace Project
