#pragma once

#include <functional>
#include <vector>

#include "engine/routines/LifeLink.h"
#include "engine/routines/Routine.h"

namespace Project {

// A list of callbacks that each return a routine. Invoking it calls them in
// the order they were added; the caller awaits the routine of the last one,
// the others run on their own.
class StageHook {
public:
    using Callback = std::function<engine::Routine()>;

    void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }
    size_t Count() const { return callbacks_.size(); }

    // The earlier callbacks' routines are started owned by `owner`.
    engine::Routine Invoke(engine::LifeLink owner) const;

private:
    std::vector<Callback> callbacks_;
};

}  // namespace Project
