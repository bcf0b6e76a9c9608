/*
 * Holds what providers share: keeping their configuration, and a list of actions that wait for
 * initialization. Actions registered too early stay in initCallBacks until the provider calls
 * FlushInitCallBacks, which it should do once IsReady gives true.
 */
#include "analytics/center/analytics_provider.h"

#include "core/toolkit/vessor_log.h"

namespace analytics {

void IAnalyticsProvider::Describe(Type<IAnalyticsProvider>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.IAnalyticsProvider");
}

void IAnalyticsProvider::WarningAboutNullConfig() const {
    VessorLog::LogWarning(VessorLog::LogSource::Analytics,
                          "No AnalyticsConfigTemplate attached to the " + Name() + " provider.");
}

// A null config leaves the previous configuration in place, so Init has to look at the result and
// not at the member.
bool IAnalyticsProvider::KeepConfiguration(const Ref<AnalyticsConfigTemplate>& config) {
    if (!config) {
        WarningAboutNullConfig();
        return false;
    }
    configuration = config;
    return true;
}

void IAnalyticsProvider::RegisterInitializationCallBack(Callback<> action) {
    if (IsReady()) {
        action();
    } else {
        initCallBacks.AddListener(std::move(action));
    }
}

void IAnalyticsProvider::FlushInitCallBacks() const { initCallBacks.Invoke(); }

}  // namespace analytics
