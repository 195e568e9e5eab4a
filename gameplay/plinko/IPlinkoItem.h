#pragma once

#include "engine/routines/Routine.h"

namespace Project {

// A board item that a stage raises into place and sinks away, one item after
// another, in the order of its keys.
class IPlinkoItem {
public:
    virtual ~IPlinkoItem() = default;

    virtual int GetEnableOrder() = 0;
    virtual int GetDisableOrder() = 0;
    // Both complete when the item's animation ends.
    virtual engine::Routine EnablePlinkoItem(int index) = 0;
    virtual engine::Routine DisablePlinkoItem(int index) = 0;
    virtual void DisabledInstant() = 0;
};

}  // namespace Project
