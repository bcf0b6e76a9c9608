/*
 * Finds the device's public address through one service, then asks a second one for the location
 * and keeps the answers in optional text fields. Init starts that chain and OnInitialized reports
 * how it ended; the getters run it again while their value is empty. The fetch methods turn
 * request and format errors into a log line and an empty or false result, so callers test the
 * result. The fields change only in Reset, FetchPublicIPv4 and FillInformation.
 */
#include "analytics/location/device_location_manager.h"

#include <arpa/inet.h>

#include "core/toolkit/vessor_log.h"
#include "engine/async/thread_pool.h"
#include "engine/net/http.h"
#include "engine/system/settings.h"
#include "engine/types/json_value.h"

namespace analytics {
namespace {

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

/// White space, and the quotes that some echo services put around the address.
std::string_view TrimmedAddress(std::string_view text) {
    // For the six characters of ' "ab" ' the first kept index is 2 and the last is 3, so 3 - 2 + 1
    // = 2 characters remain. Text made of nothing but these characters gives an empty view.
    constexpr std::string_view TRIMMED = "\" \t\r\n";
    const std::size_t first = text.find_first_not_of(TRIMMED);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(TRIMMED) - first + 1);
}

/// It goes into a URL, so nothing but a well-formed address of either kind will do.
bool IsIpAddress(const std::string& text) {
    // Sized for the longer IPv6 form, so the IPv4 bytes fit too. The bytes themselves are dropped;
    // only the result 1 means that the text was well formed.
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), address) == 1 || inet_pton(AF_INET6, text.c_str(), address) == 1;
}

// Takes the URL by value, since the coroutine may still run after the caller's string is gone.
// Every failure leaves as an exception: the transport's own message if there is one, else the
// status, such as "HTTP 503".
Task<HttpResponse> Get(std::string url) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.timeoutSeconds = DeviceLocationManager::TIMEOUT_SECONDS;
    HttpResponse response = co_await Http::Send(std::move(request));
    if (response.IsNetworkError() || !response.IsSuccessStatus()) {
        throw Error(response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
    }
    co_return response;
}

}  // namespace

void DeviceLocationManager::Describe(Type<DeviceLocationManager>& type) {
    type.Name("Tarvex.Services.DeviceLocation.DeviceLocationManager").Base<IServiceAsync>();
}

// Both are needed together, because the location request is built from the address that the first
// service returns.
bool DeviceLocationManager::IsConfigured() {
    const Settings::Location& location = Settings::Current().location;
    return !location.ipUrl.empty() && !location.locationUrl.empty();
}

// The task is not awaited; IN_PROGRESS tells the caller that the outcome comes later through
// OnInitialized.
ServiceStatus DeviceLocationManager::Init() {
    RetrieveIpAndLocationData();
    return ServiceStatus::IN_PROGRESS;
}

// A new location field must join this list, or its old value survives a reset.
void DeviceLocationManager::Reset() {
    for (Field field :
         {&DeviceLocationManager::_ip, &DeviceLocationManager::_approxCity, &DeviceLocationManager::_region,
          &DeviceLocationManager::_countryCode, &DeviceLocationManager::_countryName,
          &DeviceLocationManager::_continentCode, &DeviceLocationManager::_continentName,
          &DeviceLocationManager::_timezone, &DeviceLocationManager::_currencyCode}) {
        (this->*field).reset();
    }
}

Task<> DeviceLocationManager::RetrieveIpAndLocationData() {
    // Without the services there is nothing to find, which is no failure of the start-up.
    bool found = true;
    if (IsConfigured()) found = co_await FetchLocationDataForCurrentDevice();
    OnInitialized.Invoke(*this, found ? ServiceStatus::SUCCESS : ServiceStatus::FAILURE);
}

Task<bool> DeviceLocationManager::FetchLocationDataForCurrentDevice() {
    if (!IsConfigured()) co_return false;
    // A known address is reused, so a repeated lookup costs only the location request.
    if (IsEmpty(_ip)) {
        const std::optional<std::string> ip = co_await FetchPublicIPv4();
        if (!ip) co_return false;
    }
    const bool found = co_await FetchLocationDataWithPublicIp(_ip);
    co_return found;
}

Task<std::optional<std::string>> DeviceLocationManager::FetchPublicIPv4() {
    if (!IsConfigured()) co_return std::nullopt;
    try {
        const HttpResponse response = co_await Get(Settings::Current().location.ipUrl);
        const std::string address(TrimmedAddress(response.body));
        // Checked before the assignment, so a bad reply leaves an earlier address in place and
        // `_ip` keeps its promise of being well formed.
        if (!IsIpAddress(address)) throw FormatError("The reply is no IP address.");
        _ip = address;
        co_return _ip;
    } catch (const std::exception& error) {
        VessorLog::LogError(fmt::format("LocationManager - Failed to fetch device public ip : {}", error.what()));
    }
    co_return std::nullopt;
}

// Despite the parameter's name an IPv6 address passes as well. The address is a copy, so a Reset
// during the wait does not touch it, and it is not stored in `_ip`.
Task<bool> DeviceLocationManager::FetchLocationDataWithPublicIp(std::optional<std::string> ipv4) {
    if (IsEmpty(ipv4) || !IsIpAddress(*ipv4)) {
        VessorLog::LogWarning("Please provide a valid IPV4 address");
        co_return false;
    }
    if (!IsConfigured()) co_return false;
    try {
        HttpResponse response = co_await Get(Settings::Current().location.locationUrl + UrlEncode(*ipv4));
        // A reply at the limit takes longer than a frame to read.
        const auto parse = [body = std::move(response.body)] { return JsonValue::Parse(body); };
        const JsonValue reply = co_await ThreadPool::Run(parse);
        // The FormatError for a reply that is no object is caught just below and ends as false.
        co_return FillInformation(reply);
    } catch (const std::exception& error) {
        VessorLog::LogError(fmt::format("LocationManager - Failed to fetch location data : {}", error.what()));
    }
    co_return false;
}

// Unlike the fetch methods it catches nothing, so the caller has to handle the error.
bool DeviceLocationManager::FillInformationWithResponse(std::string_view response) {
    return FillInformation(JsonValue::Parse(response));
}

bool DeviceLocationManager::FillInformation(const JsonValue& reply) {
    if (!reply.IsObject()) throw FormatError("The location reply is no JSON object.");
    // Pairs each reply member with the field it fills; a new member needs a line here.
    const std::pair<std::string_view, Field> fields[] = {
        {CITY, &DeviceLocationManager::_approxCity},
        {REGION, &DeviceLocationManager::_region},
        {COUNTRY_CODE, &DeviceLocationManager::_countryCode},
        {COUNTRY_NAME, &DeviceLocationManager::_countryName},
        {CONTINENT_CODE, &DeviceLocationManager::_continentCode},
        {CONTINENT_NAME, &DeviceLocationManager::_continentName},
        {TIMEZONE, &DeviceLocationManager::_timezone},
        {CURRENCY_CODE, &DeviceLocationManager::_currencyCode},
    };
    bool found = false;
    for (const auto& [key, field] : fields) {
        const JsonValue* value = reply.Find(key);
        if (!value) continue;
        // A null or empty value tells nothing, and leaves what was known.
        std::string text;
        // Numbers are kept as their JSON text. Other kinds, such as booleans, arrays and null,
        // leave the text empty and are skipped.
        if (value->IsText()) {
            text = value->AsText();
        } else if (value->IsNumber()) {
            text = value->Dump();
        }
        if (text.empty()) continue;
        this->*field = std::move(text);
        found = true;
    }
    // One usable member is enough: a city with an empty region sets the city, keeps the former
    // region and returns true.
    if (found) _isDataAlreadyAvailable = true;
    return found;
}

Task<std::optional<std::string>> DeviceLocationManager::GetIp() {
    if (IsEmpty(_ip)) {
        std::optional<std::string> ip = co_await FetchPublicIPv4();
        co_return ip;
    }
    co_return _ip;
}

// One missing field starts the whole lookup, which fills the others too. The lookup's own result
// is ignored because the field shows it: still empty means nothing was found.
Task<std::optional<std::string>> DeviceLocationManager::GetLocationField(Field field) {
    if (IsEmpty(this->*field)) co_await FetchLocationDataForCurrentDevice();
    co_return this->*field;
}

}  // namespace analytics
