/*
 * Holds the names under which analytics values are sent, and the lists that keep callers from
 * using those names for their own data. TarvalyticsClient writes events and snapshots with the
 * single constants, and checks incoming names against the arrays before it adds its own values.
 * The arrays repeat the names as literals, so a changed constant needs the same change in each
 * list that has it. Their sizes are written out too: an entry too many does not compile, while one
 * too few leaves an empty name at the end.
 */
#pragma once

#include <array>
#include <string_view>

#include "analytics/layer.h"

namespace analytics {

// Sent with events and snapshots under tarvalytics_version, so records can be told apart by the
// provider version that made them.
struct TarvalyticsProviderVersion {
    static constexpr std::string_view Version = "2.3.1";
};

/// The keys of the own analytics' records and snapshots, and those that an event or a property cannot have.
struct Keys {
    // Sent when the services are ready and again whenever a long absence renews the session.
    static constexpr std::string_view INIT_EVENT_NAME = "session_start";
    static constexpr std::string_view TRANSAC_EVENT_NAME = "purchase";
    static constexpr std::string_view PROD_ID = "product_id";
    static constexpr std::string_view CURR_CODE = "currency_code";
    static constexpr std::string_view QTY = "quantity";
    // In hundredths of the currency unit, like iap_total, which is this price times the quantity.
    static constexpr std::string_view U_PRICE = "unit_price";
    static constexpr std::string_view IAP_REVENUE = "iap_total";
    static constexpr std::string_view FUNNEL_ID = "purchase_funnel_id";
    static constexpr std::string_view TRANSAC_OTHER_INFOS = "other_infos";
    static constexpr std::string_view EVENT_NAME = "name";
    static constexpr std::string_view EVENT_VALUE = "value";
    static constexpr std::string_view EVENT_ID = "id";
    static constexpr std::string_view APP_SLUG = "app_slug";
    static constexpr std::string_view PLATFORM = "platform";
    static constexpr std::string_view USER_ID = "user_id";
    static constexpr std::string_view SESSION_ID = "session_id";
    // Events carry the record's session counter under this key, while snapshots carry the same
    // counter as nb_sessions.
    static constexpr std::string_view SESSION_NB = "session_number";
    static constexpr std::string_view SESSION_PLAY_TIME = "session_play_time";
    // Used by events and snapshots alike, in whole seconds, and therefore reserved in both lists.
    static constexpr std::string_view TOTAL_PLAY_TIME = "total_play_time";
    static constexpr std::string_view APP_VERSION = "app_version";
    static constexpr std::string_view AB_TEST_NAME = "ab_test_name";
    static constexpr std::string_view AB_GROUP_NAME = "ab_group_name";
    // Not reserved for events, because a "conversion value update" has to bring this key itself;
    // the client sets it on other events once a value is known.
    static constexpr std::string_view CONVERSION_VALUE = "conversion_value";
    // Used on the events after an update; the update itself names its version plainly "version".
    static constexpr std::string_view CONV_VALUE_VERSION = "conv_value_version";
    // Set when a batch is sent, not when an event is recorded, so all records of one batch share
    // the value.
    static constexpr std::string_view BATCH_ID = "batch_id";
    // Goes on events but not into snapshots, though user properties may not use the name either.
    static constexpr std::string_view APP_BUILD = "app_build";
    static constexpr std::string_view ANALYTICS_VERSION = "analytics_center_version";
    static constexpr std::string_view TARVALYTICS_VERSION = "tarvalytics_version";
    static constexpr std::string_view PUBSUB_VERSION = "pubsub_wrapper_version";
    static constexpr std::string_view IDFA = "idfa";
    static constexpr std::string_view IDFV = "idfv";
    static constexpr std::string_view COUNTRY = "country";
    static constexpr std::string_view COUNTRY_CODE = "country_code";
    static constexpr std::string_view CONTINENT = "continent";
    static constexpr std::string_view REGION = "region";
    static constexpr std::string_view CITY = "city";
    static constexpr std::string_view GENDER = "gender";
    static constexpr std::string_view NB_SESSIONS = "nb_sessions";
    static constexpr std::string_view LAST_SESSION_DATE = "last_session_date";
    static constexpr std::string_view INSTALL_DATE = "install_date";
    static constexpr std::string_view INSTALL_VERSION = "install_version";
    static constexpr std::string_view DEVICE_MODEL = "device_model";
    static constexpr std::string_view OS_VERSION = "os_version";

    // An event parameter with one of these names is renamed before the client sets its own, so the
    // caller's value is not overwritten. A new fixed event parameter belongs here as well, or a
    // caller's value under that name would be lost.
    static constexpr std::array<std::string_view, 19> eventReservedKeys{"name",
                                                                        "value",
                                                                        "app_slug",
                                                                        "platform",
                                                                        "user_id",
                                                                        "idfa",
                                                                        "session_id",
                                                                        "session_number",
                                                                        "total_play_time",
                                                                        "session_play_time",
                                                                        "app_version",
                                                                        "ab_test_name",
                                                                        "ab_group_name",
                                                                        "tarvex_device_id",
                                                                        "batch_id",
                                                                        "app_build",
                                                                        "analytics_center_version",
                                                                        "tarvalytics_version",
                                                                        "pubsub_wrapper_version"};
    /// The steps of a purchase as events, IMPRESSION, START, SUCCEED, FAILED and CANCELLED.
    static constexpr std::array<std::string_view, 5> transacPossibleNames{
        "impression purchase", "start purchase", "succeed purchase", "failed purchase", "cancelled purchase"};
    // A purchase step must have all of these to keep its name, and other events have them renamed.
    // The keys iap_total and other_infos are outside the list, so they are neither required nor
    // renamed.
    static constexpr std::array<std::string_view, 5> transacReservedKeys{"product_id", "currency_code", "quantity",
                                                                         "unit_price", "purchase_funnel_id"};
    // Covers each fixed key of the snapshot, and idfv and app_build besides. A property with such
    // a name is kept with "custom_" in front, so "city" becomes "custom_city". A key added to the
    // snapshot should be added here too, since a property of that name would otherwise be left out
    // of the merge without a warning.
    static constexpr std::array<std::string_view, 25> userPropReservedKeys{"user_id",
                                                                           "idfa",
                                                                           "idfv",
                                                                           "app_slug",
                                                                           "platform",
                                                                           "country",
                                                                           "country_code",
                                                                           "continent",
                                                                           "region",
                                                                           "city",
                                                                           "gender",
                                                                           "nb_sessions",
                                                                           "total_play_time",
                                                                           "last_session_date",
                                                                           "install_date",
                                                                           "install_version",
                                                                           "client_ts",
                                                                           "device_model",
                                                                           "app_version",
                                                                           "batch_id",
                                                                           "os_version",
                                                                           "app_build",
                                                                           "analytics_center_version",
                                                                           "tarvalytics_version",
                                                                           "pubsub_wrapper_version"};
};

}  // namespace analytics
