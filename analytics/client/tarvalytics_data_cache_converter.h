#pragma once

#include <optional>

#include "analytics/layer.h"
#include "core/json/json.h"

namespace analytics {

/// Moves the own analytics' state out of the older layout, two JSON entries, into the typed values of today. It works
/// once on a device; its flag sits in the preference store itself.
class TarvalyticsDataCacheConverter {
public:
    static constexpr const char* GOOGLE_DATASTORE = "GoogleTarvalyticsDataStore";
    static constexpr const char* OLD_COMMON_DATASTORE = "CommonTarvalyticsDataStore";
    static constexpr const char* CONVERT_CHECK_KEY = "TarvalyticsDataCacheConversionDoneKey";

    /// Does nothing once done.
    static void ConvertOldDataCache();

private:
    static void ConvertGoogleData();
    static void ConvertCommonData();
    static void RefreshGlobalKeys();
    /// The object of an older entry, which is deleted whatever it held.
    static JSONObjectPtr GetObjectFromKey(const char* key);
};

}  // namespace analytics
