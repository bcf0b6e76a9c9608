#pragma once

#include <filesystem>
#include <string>

#include "analytics/layer.h"
#include "engine/system/settings.h"

namespace analytics {

/// Where the publisher sends, and who it says it is, from the settings file.
struct PubSubSettings {
    static const Settings::PubSub& Current() { return Settings::Current().pubsub; }

    /// The service, the project and the token endpoint are all set. Without them the own analytics are off.
    static bool IsConfigured();
    static std::string EventsUrl() { return TopicUrl("user_event"); }
    static std::string UserPropertyUrl() { return TopicUrl("user_property"); }
    /// "PubSubGCP/" and the project, in the read-only data folder.
    static std::filesystem::path KeyFile();

private:
    static std::string TopicUrl(std::string_view topic);
};

}  // namespace analytics
