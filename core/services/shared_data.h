#pragma once

#include <optional>
#include <string>

#include "core/toolkit/singleton.h"

namespace core {

/// Enciphered texts to be shared among our games on one device. The shared file would need a permission prompt, so it
/// is switched off: nothing is stored, and nothing is found.
class SharedData {
public:
    static constexpr const char* prefix = "SharedData_";
    static constexpr const char* AndroidFileName = "/Android/data/SharedData.trvx";

    static void Init();
    static void SetString(const std::string& key, const std::string& value);
    static std::optional<std::string> GetString(const std::string& key);
    static bool CanShareData();
};

/// The device identifier that our games would share through `SharedData`, and which is switched off with it.
class DeviceIdentifierManager : public Singleton<DeviceIdentifierManager> {
public:
    DeviceIdentifierManager() { SharedData::Init(); }

    bool CanUseLocalStorage() const { return SharedData::CanShareData(); }
    static bool CanUseDeviceIdentifier() { return false; }
    static std::optional<std::string> GetDeviceIdentifier() { return std::nullopt; }
};

}  // namespace core
