#pragma once

#include <optional>
#include <string>

#include "analytics/layer.h"

namespace analytics {

/// What the own analytics know of this device across runs. Texts are absent while unknown. The fields are stored by
/// name, in this order.
struct CommonTarvalyticsDataStore {
    using Text = std::optional<std::string>;

    static void Describe(Type<CommonTarvalyticsDataStore>& type);

    /// 32 lower-case hex digits, made once.
    Text userId;
    /// Of the application selected at the first start.
    Text appSlug;
    /// From the last "ab" event.
    Text abTestName;
    Text abGroupName;
    /// -1 while unknown.
    int conversionValue = -1;
    /// Kept for the stored form; nothing writes it.
    Text conversionFormula;
    Text conversionValueVersion;
    /// Play sessions begun on this device.
    int nb_sessions = 0;
    Text idfa;
    Text country;
    Text countryCode;
    Text continent;
    Text region;
    Text city;
    /// Only an older storage fills it.
    Text gender;
    // UTC dates such as 2024-05-01T09:30:00Z.
    Text lastSessionDate;
    Text currentSessionDate;
    Text installDate;
    Text installVersion;
};

}  // namespace analytics
