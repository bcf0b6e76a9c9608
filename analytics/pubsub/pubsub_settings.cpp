#include "analytics/pubsub/pubsub_settings.h"

#include <fmt/format.h>

namespace analytics {

bool PubSubSettings::IsConfigured() {
    const Settings::PubSub& settings = Current();
    return !settings.PubSubBaseUrl.empty() && !settings.ProjectId.empty() && !settings.TokenUrl.empty();
}

std::string PubSubSettings::TopicUrl(std::string_view topic) {
    return fmt::format("{}/v1/projects/{}/topics/{}:publish", Current().PubSubBaseUrl, Current().ProjectId, topic);
}

std::filesystem::path PubSubSettings::KeyFile() {
    return Settings::Current().streamingAssetsDir / "PubSubGCP" / (Current().ProjectId + ".p12");
}

}  // namespace analytics
