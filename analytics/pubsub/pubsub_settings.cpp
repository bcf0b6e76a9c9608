/*
 * Builds the topic addresses from the current settings and translates between the address a
 * message is sent to and the one the store keeps. PubSubWrapper stores the KeptUrl form and calls
 * SendingUrl before each replay.
 */
#include "analytics/pubsub/pubsub_settings.h"

#include <fmt/format.h>

#include "engine/net/url.h"

namespace analytics {

bool PubSubSettings::IsConfigured() {
    const Settings::PubSub& settings = Current();
    return !settings.PubSubBaseUrl.empty() && !settings.ProjectId.empty() && !settings.TokenUrl.empty();
}

std::string PubSubSettings::TopicUrl(std::string_view topic) {
    // Before the service's query, where a key may travel.
    return JoinUrl(Current().PubSubBaseUrl,
                   fmt::format("/v1/projects/{}/topics/{}:publish", Current().ProjectId, topic));
}

std::string PubSubSettings::EarlierTopicUrl(std::string_view topic) {
    // Used only for comparison in SendingUrl: a base ending in "?a=b" gives
    // "?a=b/v1/projects/...", with the path inside the query.
    return fmt::format("{}/v1/projects/{}/topics/{}:publish", Current().PubSubBaseUrl, Current().ProjectId, topic);
}

bool PubSubSettings::IsServiceUrl(const std::string& url) {
    // If the base has a query, topic addresses no longer start with it, so the equality tests are
    // needed.
    return url == EventsUrl() || url == UserPropertyUrl() || url.starts_with(Current().PubSubBaseUrl);
}

std::string PubSubSettings::KeptUrl(const std::string& url) { return ShownUrl(url); }

std::string PubSubSettings::SendingUrl(const std::string& kept) {
    for (const std::string_view topic : {"user_event", "user_property"}) {
        std::string url = TopicUrl(topic);
        if (kept == ShownUrl(url) || kept == url || kept == EarlierTopicUrl(topic)) return url;
    }
    return kept;
}

std::filesystem::path PubSubSettings::KeyFile() {
    return Settings::Current().streamingAssetsDir / "PubSubGCP" / (Current().ProjectId + ".p12");
}

}  // namespace analytics
