#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NOT_REACHABLE, CARRIER_DATA_NETWORK, LOCAL_AREA_NETWORK };

/// Facts about the machine that the program runs on.
class Device {
public:
    static std::string Model();
    /// What its owner calls it.
    static std::string Name();
    /// "Handheld" or "Desktop".
    static std::string_view TypeName();
    /// With its version.
    static std::string OperatingSystem();
    /// 32 random hex digits, made once for each data folder.
    static std::string UniqueIdentifier();

    /// The user's language as a lower-case ISO 639 code, such as "en".
    static std::string Language();
    /// The ISO 3166 code that goes with it, such as "GB". May be empty.
    static std::string Region();
    static void SetLocale(std::string language, std::string region = {});

    /// A desktop cannot tell whether a network leads anywhere, so it reports a local one until told otherwise.
    static NetworkReachability Reachability();
    static bool IsOnline() { return Reachability() != NetworkReachability::NOT_REACHABLE; }
    static void SetReachability(NetworkReachability reachability);
};

}  // namespace engine
