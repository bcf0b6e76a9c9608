/*
 * Answers each service getter from a slot that belongs to the running engine. The getters all go
 * through Get and differ only in the member of Kept they point it at; the manager is asked just
 * when that member is empty.
 */
#include "app/services_getters.h"

namespace app {

using engine::Engine;
namespace {

/// One kept answer for each service, for the running engine.
struct Kept {
    Ref<gameplay::GameFlow> _GameFlow;
    Ref<analytics::AnalyticsCenter> _AnalyticsCenter;
    Ref<analytics::IdfaManager> _IdfaManager;
    Ref<analytics::DeviceLocationManager> _DeviceLocationManager;
    Ref<analytics::AttributionManager> _AttributionManager;
};

// T comes from the member, so the type asked of the manager is the type that is kept.
template <class T>
Ref<T> Get(Ref<T> Kept::*field, const core::ServicesManager& manager) {
    Ref<T>& kept = Engine::Slot<Kept>().*field;
    // An empty answer does not stick: the next call asks again, so a getter used before its
    // service exists can still find it later.
    if (!kept) kept = manager.GetService<T>();
    return kept;
}

}  // namespace

Ref<gameplay::GameFlow> ServicesManagerGettersGenerated::GetGameFlow(const core::ServicesManager& manager) {
    return Get(&Kept::_GameFlow, manager);
}

Ref<analytics::AnalyticsCenter> ServicesManagerGettersGenerated::GetAnalyticsCenter(
    const core::ServicesManager& manager) {
    return Get(&Kept::_AnalyticsCenter, manager);
}

Ref<analytics::IdfaManager> ServicesManagerGettersGenerated::GetIdfaManager(const core::ServicesManager& manager) {
    return Get(&Kept::_IdfaManager, manager);
}

Ref<analytics::DeviceLocationManager> ServicesManagerGettersGenerated::GetDeviceLocationManager(
    const core::ServicesManager& manager) {
    return Get(&Kept::_DeviceLocationManager, manager);
}

Ref<analytics::AttributionManager> ServicesManagerGettersGenerated::GetAttributionManager(
    const core::ServicesManager& manager) {
    return Get(&Kept::_AttributionManager, manager);
}

}  // namespace app
