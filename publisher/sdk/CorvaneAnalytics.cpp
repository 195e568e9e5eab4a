/*
 * Starts three analytics services in turn; the core one may still await its dependency check when
 * this returns.
 */
#include "publisher/sdk/CorvaneAnalytics.h"

#include "publisher/sdk/AppEventsHelper.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "publisher/sdk/ProgressionAnalyticsHelper.h"

namespace Corvane_SDK {

void CorvaneAnalytics::Initialize() {
    AppEventsHelper::Initialize();
    ProgressionAnalyticsHelper::Initialize();
    CoreAnalyticsHelper::Initialize();
}

}  // namespace Corvane_SDK
