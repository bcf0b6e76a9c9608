#pragma once

#include "analytics/attribution/idfa_android_bridge.h"

namespace analytics {

/// The one bridge to the advertising id that the game uses, made on first use and kept across scenes.
class IdfaInternalManager : public IdfaAndroidBridge {
public:
    static void Describe(Type<IdfaInternalManager>& type) {
        type.Name("Tarvex.Services.IDFA.IdfaInternalManager").Base<IdfaAndroidBridge>();
    }

    void AskUserConsentIfNeeded(Answer callback) { AskUserConsent(std::move(callback)); }
};

}  // namespace analytics
