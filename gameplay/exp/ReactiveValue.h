/*
 * Gives engine::ReactiveProperty a second name inside Project; both name one type.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace Project {

template <class T>
using ReactiveValue = engine::ReactiveProperty<T>;

}  // namespace Project
