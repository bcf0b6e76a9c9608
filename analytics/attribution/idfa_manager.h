#pragma once

#include "analytics/attribution/idfa_internal_manager.h"
#include "analytics/layer.h"
#include "core/services/service.h"

namespace analytics {

class AnalyticsCenter;

/// Obtains the advertising id once, keeps the user's answer, and reports both to analytics. It reports to the
/// services exactly once, with success, whatever the answer.
class IdfaManager : public Object, public IServiceAsync {
public:
    /// Where the answer is kept, as its number.
    static constexpr const char* CONSENT_KEY = "IDFA_CONSENT_ANSWERED";

    static void Describe(Type<IdfaManager>& type);

    IdfaManager();

    /// Asks only when no answer is kept and no id is known.
    ServiceStatus Init() override;
    void Reset() override {}

    std::string GetIdfa() const;
    USER_CONSENT GetUserConsent() const;
    /// The answer goes to the callback alone, and is not kept.
    void AskUserConsentIfNeeded(Callback<USER_CONSENT> callback, bool force = false);

private:
    void OnConsentAnswered(USER_CONSENT consent);
    AnalyticsCenter& Center();

    Ref<IdfaInternalManager> _instanceIdfaManager;
    Ref<AnalyticsCenter> _analyticsCenter;
};

}  // namespace analytics
