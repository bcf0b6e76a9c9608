#pragma once

#include "core/layer.h"
#include "engine/scene/event.h"

namespace core {

enum class ServiceStatus { SUCCESS, FAILURE, IN_PROGRESS, NOT_STARTED, UNKNOWN };

/// Something that the `ServicesManager` creates and starts. A service is a registered component, or a registered
/// plain class that also derives from `Object`.
class IService {
public:
    virtual ~IService() = default;

    /// Gives `SUCCESS` or `FAILURE`.
    virtual ServiceStatus Init() = 0;
    virtual void Reset() = 0;
};

/// A service whose start takes time. What its `Init` returns is ignored.
class IServiceAsync : public IService {
public:
    /// Raise it once, on the main thread, with `SUCCESS` or `FAILURE`; inside `Init` is fine. Later services wait for
    /// it.
    Event<IServiceAsync&, ServiceStatus> OnInitialized;
};

/// Limits how long the start-up waits for an `IServiceAsync`.
class IServiceTimeoutOverride {
public:
    virtual ~IServiceTimeoutOverride() = default;

    /// In seconds of game time; 0 for the default, below 0 for no limit.
    virtual int InitTimeoutDelay() const = 0;
};

/// A mark for services that are components, which nothing sets or reads.
class IServiceCreateComponent {
public:
    virtual ~IServiceCreateComponent() = default;
};

}  // namespace core
