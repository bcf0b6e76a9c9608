#pragma once

#include "analytics/attribution/user_consent.h"
#include "core/toolkit/singleton.h"

namespace analytics {

class IdfaInternalManager;

/// The platform's side of the advertising id, as a tool without a device sees it: an invented id, and a developer who
/// always agrees. The bridges of a device derive from it.
class IdfaEditorBridge : public LudexSingleton<IdfaInternalManager> {
public:
    using Answer = Callback<USER_CONSENT>;

    static void Describe(Type<IdfaEditorBridge>& type);

    virtual void InitNative() {}
    /// Calls back once, perhaps before it returns.
    virtual void AskUserConsent(Answer callback);
    virtual std::string GetIdfa() { return "EDITOR-IDFA"; }
    virtual USER_CONSENT GetUserConsent() { return USER_CONSENT::NotSubmitted; }
};

}  // namespace analytics
