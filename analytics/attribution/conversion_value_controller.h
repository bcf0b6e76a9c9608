#pragma once

#include <cstdint>
#include <optional>

#include "analytics/layer.h"
#include "engine/scene/ref.h"

namespace analytics {

class AttributionManager;

/// What the conversion value's formula is called, and for how long after the install it counts.
struct ConfigFile {
    /// In hours.
    int trackedTime = -1;
    std::string version;
};

/// Would set the first conversion value during the first day after the install. Nothing in the game makes one.
class ConversionValueController {
public:
    static constexpr const char* FIRST_INSTALL_KEY = "CONVERSION_VALUE_FIRST_INSTALL";

    /// Notes the first install on the first run.
    ConversionValueController(const Ref<AttributionManager>& manager, std::optional<ConfigFile> config = {});

    /// `trackedTime` -1 stands for the configuration's.
    bool HasExpired(int trackedTime = -1) const;
    bool IsAffected() const { return false; }
    std::optional<std::string> Version() const;

private:
    static bool Expired(std::int64_t firstInstall, int trackedTime);
    void Init();

    Ref<AttributionManager> _manager;
    std::optional<ConfigFile> _config;
    std::int64_t _firstInstall = -1;
};

}  // namespace analytics
