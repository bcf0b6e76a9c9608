#include "core/services/services_manager.h"

#include <fmt/format.h>

#include "core/toolkit/reflection.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace core {

struct ServicesManagerState {
    Ref<ServicesManager> instance;
    float initProgress = 0;
    Event<> reset;
    StartUpEvent instantiated{&ServicesManager::IsInstantiated,
                              "[ServicesManager] Services were already instantiated. You should subscribe to "
                              "OnServicesInstantiated event on Awake."};
    StartUpEvent initialized{&ServicesManager::IsInitialized,
                             "[ServicesManager] Services were already initialized. You should subscribe to "
                             "OnServicesInitialized event on Awake."};
};

namespace {

constexpr std::string_view LOG_CONTEXT = "[ServicesManager]";

ServicesManagerState& State() { return Engine::Slot<ServicesManagerState>(); }

/// `expectation` says why any other status than success or failure is wrong.
void LogOutcome(const TypeInfo& type, ServiceStatus status, std::string_view expectation) {
    if (status == ServiceStatus::SUCCESS) {
        Log::Info(fmt::format("[ServicesManager] Service {} Init with success.", type.name));
    } else if (status == ServiceStatus::FAILURE) {
        Log::Error(fmt::format("[ServicesManager] Service error: Failed to Init service of type {}.", type.name));
    } else {
        Log::Error(
            fmt::format("[ServicesManager] Service error: Service of type {} is {}, it should not return IN_PROGRESS.",
                        type.name, expectation));
    }
}

/// None when it threw, which is logged.
std::optional<ServiceStatus> TryInit(const Ref<IService>& service) {
    try {
        return service->Init();
    } catch (...) {
        LogCurrentException(LOG_CONTEXT);
        return std::nullopt;
    }
}

/// Below 0 for none.
int TimeoutOf(const TypeInfo& type, const IServiceAsync& service) {
    if (const auto* limited = dynamic_cast<const IServiceTimeoutOverride*>(&service))
        return limited->InitTimeoutDelay();
    return type.name.find("GDPRManager") != std::string::npos ? 0 : -1;
}

}  // namespace

void ServicesManagerSettings::Describe(Type<ServicesManagerSettings>& type) {
    type.Name("Tarvex.ServicesManager.ServicesManagerSettings")
        .Field("registeredServices", &ServicesManagerSettings::registeredServices)
        .Field("servicesAssemblyNames", &ServicesManagerSettings::servicesAssemblyNames);
}

void ServicesManager::Describe(Type<ServicesManager>& type) {
    type.Name("Tarvex.ServicesManager.ServicesManager").Inject("_settings", &ServicesManager::_settings);
}

Ref<ServicesManager> ServicesManager::Instance() { return State().instance; }
float ServicesManager::InitProgress() { return State().initProgress; }
Event<>& ServicesManager::OnServicesReset() { return State().reset; }

Ref<IService> ServicesManager::GetService(const TypeInfo& type) const {
    if (!_isInstantiated) {
        Log::Error("[ServicesManager] Services have not yet been instantiated.");
        return {};
    }
    const auto found = _servicesByType.find(type.name);
    if (found == _servicesByType.end()) return {};

    const ServiceData& service = found->second;
    if (service.instance && !type.IsInstance(*service.instance.As<Object>())) {
        throw InvalidOperationError(fmt::format("The service registered as {} is a {}", type.name, service.type->name));
    }
    return service.instance;
}

ServiceStatus ServicesManager::GetServiceStatus(const TypeInfo& type) const {
    if (_servicesStatus.empty()) {
        Log::Error("[ServicesManager] ServicesManager is not yet ready to provide services' statuses.");
        return ServiceStatus::UNKNOWN;
    }
    const auto found = _servicesStatus.find(&type);
    if (found == _servicesStatus.end()) {
        Log::Error(fmt::format("[ServicesManager] Type '{}' is not a service.", TypesGetter::GetSimpleName(type)));
        return ServiceStatus::UNKNOWN;
    }
    return found->second;
}

void ServicesManager::ResetAllServices() {
    for (const ServiceData& service : _services) {
        if (service.instance) service.instance->Reset();
    }
    _isInstantiated = _isInitialized = false;
    _servicesStatus.clear();
    State().initProgress = 0;
    State().reset.Invoke();
}

void ServicesManager::OnCreated() {
    Require(_settings, "_settings");
    State().instance = this;
    InstantiateServices();
    StartNextService();
}

void ServicesManager::InstantiateServices() {
    State().initProgress = 0;
    const std::vector<std::string>& names = _settings->servicesAssemblyNames;
    for (std::size_t entry = 0; entry < names.size(); ++entry) {
        const TypeInfo* type = IntrospectionExtensions::GetTypeFromString(names[entry]);
        if (!type) continue;
        if (auto* service = dynamic_cast<IService*>(&FindOrCreate(*type))) Register(entry, {type, service});
    }
    _isInstantiated = true;
    State().instantiated._listeners.InvokeGuarded(LOG_CONTEXT);
}

Object& ServicesManager::FindOrCreate(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) {
        Object& made = *_plainServices.emplace_back(type.CreateObject());
        Log::Info(fmt::format("[ServicesManager] Created class of type {}.", type.name));
        return made;
    }

    const std::vector<Ref<Component>> found = FindComponents(type);
    if (found.empty()) {
        Component& made = SceneObject::Create(std::string(type.ShortName()), GetTransform())->AddComponent(type);
        Log::Info(
            fmt::format("[ServicesManager] Created component of type {}. Please add this component to the scene if it "
                        "needs configuration.",
                        type.name));
        return made;
    }
    if (found.size() > 1) {
        Log::Warning(fmt::format(
            "[ServicesManager] More than one Component of type {} found. Please ensure that only one is present.",
            type.name));
    }
    Log::Info(fmt::format("[ServicesManager] Found component of type {}.", type.name));
    return *found.front();
}

void ServicesManager::Register(std::size_t entry, const ServiceData& service) {
    const std::vector<std::string>& keys = _settings->registeredServices;
    if (entry >= keys.size()) throw RangeError("registeredServices has no key for " + service.type->name);
    if (!_servicesByType.emplace(keys[entry], service).second) {
        throw ArgumentError("registeredServices holds " + keys[entry] + " twice");
    }
    _services.push_back(service);
    _servicesStatus[service.type] = ServiceStatus::NOT_STARTED;
}

void ServicesManager::StartNextService() {
    if (_serviceIndex >= _services.size()) {
        State().initProgress = 1;
        _isInitialized = true;
        State().initialized._listeners.InvokeGuarded(LOG_CONTEXT);
        return;
    }

    State().initProgress = static_cast<float>(_serviceIndex) / static_cast<float>(_services.size());
    const ServiceData& service = _services[_serviceIndex];
    if (const auto async = service.instance.As<IServiceAsync>()) {
        StartAsync(*service.type, *async);
        return;
    }
    const ServiceStatus status = TryInit(service.instance).value_or(ServiceStatus::FAILURE);
    LogOutcome(*service.type, status, "synchronous");
    FinishService(status);
}

void ServicesManager::StartAsync(const TypeInfo& type, IServiceAsync& service) {
    service.OnInitialized.AddListener({this, &ServicesManager::OnServiceInitialized});
    if (const int timeout = TimeoutOf(type, service); timeout >= 0) {
        _timeoutRoutine = StartRoutine(TimeOut(timeout == 0 ? TIMEOUT_SECONDS : timeout));
    }
    _servicesStatus[&type] = ServiceStatus::IN_PROGRESS;

    const std::size_t index = _serviceIndex;
    const bool threw = !TryInit(service);
    if (threw && _serviceIndex == index) OnServiceInitialized(service, ServiceStatus::FAILURE);
}

void ServicesManager::OnServiceInitialized(IServiceAsync&, ServiceStatus status) {
    StopWaiting();
    LogOutcome(*_services[_serviceIndex].type, status, "supposed to be initialised");
    FinishService(status);
}

Routine ServicesManager::TimeOut(int seconds) {
    co_await WaitForSeconds(static_cast<float>(seconds));
    Log::Error(fmt::format("[ServicesManager] Timeout error: Failed to Init async service of type {}.",
                           _services[_serviceIndex].type->name));
    StopWaiting();
    FinishService(ServiceStatus::FAILURE);
}

void ServicesManager::StopWaiting() {
    std::exchange(_timeoutRoutine, {}).Stop();
    if (const auto service = _services[_serviceIndex].instance.As<IServiceAsync>()) {
        service->OnInitialized.RemoveListener({this, &ServicesManager::OnServiceInitialized});
    }
}

void ServicesManager::FinishService(ServiceStatus status) {
    // After a reset, a service that was still starting starts no other.
    if (!_isInstantiated) return;
    _servicesStatus[_services[_serviceIndex++].type] = status;
    StartNextService();
}

void StartUpEvent::AddListener(const Callback<>& listener) {
    if (const auto manager = ServicesManager::Instance(); manager && std::invoke(_hasPassed, *manager)) {
        Log::Error(_refusal);
        return;
    }
    _listeners.RemoveListener(listener);
    _listeners.AddListener(listener);
}

StartUpEvent& ServicesManagerEvents::OnServicesInstantiated() { return State().instantiated; }
StartUpEvent& ServicesManagerEvents::OnServicesInitialized() { return State().initialized; }

}  // namespace core
