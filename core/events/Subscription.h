#pragma once

#include "engine/reactive/Subscription.h"

namespace KivCore {

using engine::CompositeSubscription;
using engine::Subscription;
using engine::SubscriptionDisableTrigger;
using engine::SubscriptionState;
using engine::SubscriptionTie;

}  // namespace KivCore
