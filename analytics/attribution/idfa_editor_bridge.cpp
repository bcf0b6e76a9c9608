/*
 * Answers the consent question on the spot, without a dialog, and names the bridge for the type
 * system.
 */
#include "analytics/attribution/idfa_editor_bridge.h"

#include "analytics/attribution/idfa_internal_manager.h"
#include "engine/system/log.h"

namespace analytics {

void IdfaEditorBridge::Describe(Type<IdfaEditorBridge>& type) {
    type.Name("Tarvex.Services.IDFA.IdfaEditorBridge").Base<LudexSingleton<IdfaInternalManager>>();
}

void IdfaEditorBridge::AskUserConsent(Answer callback) {
    Log::Info("[IDFA] Asking developer... He said YES!");
    // The call is virtual, so a derived bridge that overrides it decides what the callback
    // receives.
    callback(GetUserConsent());
}

}  // namespace analytics
