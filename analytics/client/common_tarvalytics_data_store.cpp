/*
 * Describes the data store to the type system by pairing each stored name with its member, in the
 * order of declaration.
 */
#include "analytics/client/common_tarvalytics_data_store.h"

#include "engine/types/type.h"

namespace analytics {

void CommonTarvalyticsDataStore::Describe(Type<CommonTarvalyticsDataStore>& type) {
    using Store = CommonTarvalyticsDataStore;
    // The strings are the stored names. A member can be renamed as long as its string stays, but a
    // changed string no longer matches what was stored under the old one. A new member is not
    // described until it has a line here.
    type.Name("Tarvex.Services.Tarvalytics.CommonTarvalyticsDataStore")
        .Field("userId", &Store::userId)
        .Field("appSlug", &Store::appSlug)
        .Field("abTestName", &Store::abTestName)
        .Field("abGroupName", &Store::abGroupName)
        .Field("conversionValue", &Store::conversionValue)
        .Field("conversionFormula", &Store::conversionFormula)
        .Field("conversionValueVersion", &Store::conversionValueVersion)
        .Field("nb_sessions", &Store::nb_sessions)
        .Field("idfa", &Store::idfa)
        .Field("country", &Store::country)
        .Field("countryCode", &Store::countryCode)
        .Field("continent", &Store::continent)
        .Field("region", &Store::region)
        .Field("city", &Store::city)
        .Field("gender", &Store::gender)
        .Field("lastSessionDate", &Store::lastSessionDate)
        .Field("currentSessionDate", &Store::currentSessionDate)
        .Field("installDate", &Store::installDate)
        .Field("installVersion", &Store::installVersion);
}

}  // namespace analytics
