#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/service.h"
#include "engine/content/data_asset.h"
#include "engine/scene/component.h"

namespace core {

/// The version of the services host, as tools show it.
struct ServicesmanagerVersion {
    static constexpr std::string_view Version = "1.2.0-preview.3";
};

/// The services to start, in order, as two lists that agree index by index.
class ServicesManagerSettings : public DataAsset {
public:
    static void Describe(Type<ServicesManagerSettings>& type);

    /// The keys under which they are found: their full type names.
    std::vector<std::string> registeredServices;
    /// The names of the types to create. An unknown one is skipped.
    std::vector<std::string> servicesAssemblyNames;
};

/// Creates the services that its settings name, and starts them one after another. One that fails is logged, and
/// the start-up goes on.
class ServicesManager : public Component {
public:
    static constexpr int TIMEOUT_SECONDS = 10;

    static void Describe(Type<ServicesManager>& type);

    /// Unset until a manager has been created.
    static Ref<ServicesManager> Instance();
    /// The share of the services that have reported, from 0 to 1.
    static float InitProgress();
    static Event<>& OnServicesReset();

    Ref<ServicesManagerSettings> Settings() const { return _settings; }
    void SetSettings(const Ref<ServicesManagerSettings>& settings) { _settings = settings; }
    bool IsInstantiated() const { return _isInstantiated; }
    bool IsInitialized() const { return _isInitialized; }

    /// Unset when no such service is registered, and, with an error, before the services exist.
    template <class T>
    Ref<T> GetService() const {
        return GetService(TypeOf<T>()).template As<T>();
    }
    Ref<IService> GetService(const TypeInfo& type) const;

    template <class T>
    ServiceStatus GetServiceStatus() const {
        return GetServiceStatus(TypeOf<T>());
    }
    ServiceStatus GetServiceStatus(const TypeInfo& type) const;

    /// Resets every service, and starts none again.
    void ResetAllServices();

protected:
    void OnCreated() override;

private:
    struct ServiceData {
        const TypeInfo* type = nullptr;
        Ref<IService> instance;
    };

    void InstantiateServices();
    Object& FindOrCreate(const TypeInfo& type);
    void Register(std::size_t entry, const ServiceData& service);

    void StartNextService();
    void StartAsync(const TypeInfo& type, IServiceAsync& service);
    void OnServiceInitialized(IServiceAsync& service, ServiceStatus status);
    Routine TimeOut(int seconds);
    void StopWaiting();
    void FinishService(ServiceStatus status);

    Ref<ServicesManagerSettings> _settings;

    std::vector<ServiceData> _services;
    std::map<std::string, ServiceData> _servicesByType;
    std::map<const TypeInfo*, ServiceStatus> _servicesStatus;
    std::vector<std::unique_ptr<Object>> _plainServices;
    std::size_t _serviceIndex = 0;
    RoutineHandle _timeoutRoutine;
    bool _isInstantiated = false;
    bool _isInitialized = false;
};

/// A point that the start-up passes once. It holds each listener once, and refuses with an error those that come late.
class StartUpEvent {
public:
    void AddListener(const Callback<>& listener);
    void RemoveListener(const Callback<>& listener) { _listeners.RemoveListener(listener); }

private:
    friend class ServicesManager;
    friend struct ServicesManagerState;

    StartUpEvent(bool (ServicesManager::*hasPassed)() const, std::string_view refusal)
        : _hasPassed(hasPassed), _refusal(refusal) {}

    bool (ServicesManager::*_hasPassed)() const;
    std::string_view _refusal;
    Event<> _listeners;
};

/// The two points of the start-up that others can wait for.
struct ServicesManagerEvents {
    /// Every service exists, and none has been started.
    static StartUpEvent& OnServicesInstantiated();
    /// Every service has reported.
    static StartUpEvent& OnServicesInitialized();
};

}  // namespace core
