/*
 * Decides at start whether the user has to be asked for consent, then stores and reports the
 * answer. `Init` either finishes at once or hands `OnConsentAnswered` to the bridge, and that
 * method completes the start. The bridge supplies the id and asks the question, while the data
 * cache remembers that an answer was given.
 */
#include "analytics/attribution/idfa_manager.h"

#include "analytics/center/analytics_center.h"
#include "core/storage/data_cache.h"

namespace analytics {

void IdfaManager::Describe(Type<IdfaManager>& type) {
    type.Name("Tarvex.Services.IDFA.IdfaManager").Base<IServiceAsync>();
}

IdfaManager::IdfaManager() : _instanceIdfaManager(IdfaInternalManager::Instance()) {}

ServiceStatus IdfaManager::Init() {
    _instanceIdfaManager->InitNative();
    if (!DataCache::GetValue(CONSENT_KEY, {}, false, ENVIRONMENT::PRODUCTION)) {
        if (_instanceIdfaManager->GetIdfa().empty()) {
            Center().SendGamePlayEvent("idfa consent shown", 1);
            // The bridge may answer before this returns, as the Android one does; `OnInitialized`
            // has then been invoked before `Init` returns `IN_PROGRESS`.
            _instanceIdfaManager->AskUserConsent({this, &IdfaManager::OnConsentAnswered});
            return ServiceStatus::IN_PROGRESS;
        }
        // Nothing is kept, so this is told again at every start.
        Center().SendGamePlayEvent("idfa consent skipped", 1, {{"consent", EnumName(USER_CONSENT::NotSubmitted)}});
    }
    OnInitialized.Invoke(*this, ServiceStatus::SUCCESS);
    return ServiceStatus::SUCCESS;
}

void IdfaManager::OnConsentAnswered(USER_CONSENT consent) {
    // Kept first, so a failure in the reporting below cannot lose the answer. `Denied`, for
    // example, is kept as 2, and the next start neither asks nor sends a consent event.
    DataCache::CacheValue(CONSENT_KEY, static_cast<int>(consent), -1, TIME_UNIT::Milliseconds, false,
                          ENVIRONMENT::PRODUCTION);
    const std::string name = EnumName(consent);
    Center().SendGamePlayEvent("idfa consent response", 1, {{"consent", name}});
    Center().SetUserProperty("idfa consent", name, AnalyticsCenter::GetGamePlayProviders());
    OnInitialized.Invoke(*this, ServiceStatus::SUCCESS);
}

std::string IdfaManager::GetIdfa() const { return _instanceIdfaManager->GetIdfa(); }

USER_CONSENT IdfaManager::GetUserConsent() const { return _instanceIdfaManager->GetUserConsent(); }

void IdfaManager::AskUserConsentIfNeeded(Callback<USER_CONSENT> callback, bool force) {
    AnalyticsCenter& center = Center();
    // This is the bridge's own state, not the answer kept under `CONSENT_KEY`.
    const USER_CONSENT consent = GetUserConsent();
    if (consent == USER_CONSENT::NotDetermined || force) {
        center.SendGamePlayEvent("idfa consent show", 1);
        _instanceIdfaManager->AskUserConsent(std::move(callback));
    } else {
        callback(consent);
    }
}

AnalyticsCenter& IdfaManager::Center() {
    // Looked up on first use, since `Get` throws without the service; `Init` with a kept answer
    // does not need the center.
    if (!_analyticsCenter) _analyticsCenter = AnalyticsCenter::Get();
    return *_analyticsCenter;
}

}  // namespace analytics
