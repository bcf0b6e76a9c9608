#pragma once

#include "analytics/attribution/idfa_editor_bridge.h"

namespace analytics {

/// The advertising id from our Android class. Android asks the user nothing: the answer is whether an id came back.
/// The id is cached, so that later runs know it without asking again.
class IdfaAndroidBridge : public IdfaEditorBridge {
public:
    /// Where the id itself is kept.
    static constexpr const char* CONSENT_CACHE_KEY = "CONSENT_CACHE_KEY";

    static void Describe(Type<IdfaAndroidBridge>& type);

    void AskUserConsent(Answer callback) override { RetrieveAdvertisingId(std::move(callback)); }
    /// From memory or from the cache; empty when there is none.
    std::string GetIdfa() override;

    /// `Authorized` with an id, `Denied` without, and `NotDetermined`, logged, when the class cannot be asked.
    static void RetrieveAdvertisingId(Answer callback);
};

}  // namespace analytics
