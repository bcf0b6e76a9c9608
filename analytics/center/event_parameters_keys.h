#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "analytics/center/event_parameters.h"

namespace analytics {

/// The keys with which the center stamps every event, and which a sender therefore cannot have.
struct EventParametersKeys {
    static constexpr std::string_view MENU = "menu";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view MODE = "mode";
    static constexpr std::string_view EVENT_OCC = "occurence";
    static constexpr std::string_view DEVICE_ID = "tarvex_device_id";
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view DATE = "date";
    static constexpr std::string_view CLIENT_TMSTP = "client_ts";
    static constexpr std::array eventReservedKeys{MENU, LEVEL, MODE, EVENT_OCC, DEVICE_ID, ID, DATE, CLIENT_TMSTP};

    /// Puts "custom_" in front of each key that is one of `reservedKeys`.
    static void RenameForbiddenKeys(EventParameters& parameters, std::span<const std::string_view> reservedKeys) {
        for (const std::string& key : parameters.Keys()) {
            if (std::ranges::find(reservedKeys, key) != reservedKeys.end()) parameters.Rename(key, "custom_" + key);
        }
    }
};

}  // namespace analytics
