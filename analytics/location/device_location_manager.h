#pragma once

#include <optional>
#include <string>

#include "analytics/layer.h"
#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/types/json_value.h"

namespace analytics {

/// The device's public address and, from it, a coarse location, from the echo and geolocation services of the
/// settings. Nothing is kept between runs. Without both addresses it asks nobody and knows nothing. Main thread only.
class DeviceLocationManager : public Object, public IServiceAsync {
public:
    // The members of the geolocation service's reply.
    static constexpr std::string_view CITY = "geoplugin_city";
    static constexpr std::string_view REGION = "geoplugin_region";
    static constexpr std::string_view COUNTRY_CODE = "geoplugin_countryCode";
    static constexpr std::string_view COUNTRY_NAME = "geoplugin_countryName";
    static constexpr std::string_view CONTINENT_CODE = "geoplugin_continentCode";
    static constexpr std::string_view CONTINENT_NAME = "geoplugin_continentName";
    static constexpr std::string_view TIMEZONE = "geoplugin_timezone";
    static constexpr std::string_view CURRENCY_CODE = "geoplugin_currencyCode";

    /// For each request. A service that hangs must not hold up the rest of the start-up for long.
    static constexpr double TIMEOUT_SECONDS = 30;

    static void Describe(Type<DeviceLocationManager>& type);

    /// Starts the first lookup, which reports to the services once it has ended: with success if it found anything,
    /// or if there is nobody to ask.
    ServiceStatus Init() override;
    /// Forgets the address and the location, but not that one was found.
    void Reset() override;

    /// Asks for the address when it is not known yet, then for the location. True when the reply told anything.
    Task<bool> FetchLocationDataForCurrentDevice();
    /// None when the service cannot be reached or answers no address.
    Task<std::optional<std::string>> FetchPublicIPv4();
    Task<bool> FetchLocationDataWithPublicIp(std::optional<std::string> ipv4);
    /// Reads a geolocation reply into the fields; throws `FormatError` for one that is no JSON object.
    bool FillInformationWithResponse(std::string_view response);
    bool FillInformation(const JsonValue& reply);

    // Each asks again when its value is not known yet.
    Task<std::optional<std::string>> GetIp();
    Task<std::optional<std::string>> GetApproxCity() { return GetLocationField(&DeviceLocationManager::_approxCity); }
    Task<std::optional<std::string>> GetRegionName() { return GetLocationField(&DeviceLocationManager::_region); }
    Task<std::optional<std::string>> GetCountryCode() { return GetLocationField(&DeviceLocationManager::_countryCode); }
    Task<std::optional<std::string>> GetCountryName() { return GetLocationField(&DeviceLocationManager::_countryName); }
    Task<std::optional<std::string>> GetContinentCode() {
        return GetLocationField(&DeviceLocationManager::_continentCode);
    }
    Task<std::optional<std::string>> GetContinentName() {
        return GetLocationField(&DeviceLocationManager::_continentName);
    }
    Task<std::optional<std::string>> GetTimezone() { return GetLocationField(&DeviceLocationManager::_timezone); }
    Task<std::optional<std::string>> GetCurrencyCode() {
        return GetLocationField(&DeviceLocationManager::_currencyCode);
    }

    /// Whether both services are set.
    static bool IsConfigured();

    bool IsDataAlreadyAvailable() const { return _isDataAlreadyAvailable; }
    const std::optional<std::string>& Ip() const { return _ip; }
    const std::optional<std::string>& ApproxCity() const { return _approxCity; }
    const std::optional<std::string>& Region() const { return _region; }
    const std::optional<std::string>& CountryCode() const { return _countryCode; }
    const std::optional<std::string>& CountryName() const { return _countryName; }
    const std::optional<std::string>& ContinentCode() const { return _continentCode; }
    const std::optional<std::string>& ContinentName() const { return _continentName; }
    const std::optional<std::string>& Timezone() const { return _timezone; }
    const std::optional<std::string>& CurrencyCode() const { return _currencyCode; }

private:
    using Field = std::optional<std::string> DeviceLocationManager::*;

    Task<> RetrieveIpAndLocationData();
    Task<std::optional<std::string>> GetLocationField(Field field);

    bool _isDataAlreadyAvailable = false;
    /// Only ever a well-formed IP address.
    std::optional<std::string> _ip;
    std::optional<std::string> _approxCity;
    std::optional<std::string> _region;
    std::optional<std::string> _countryCode;
    std::optional<std::string> _countryName;
    std::optional<std::string> _continentCode;
    std::optional<std::string> _continentName;
    std::optional<std::string> _timezone;
    std::optional<std::string> _currencyCode;
};

}  // namespace analytics
