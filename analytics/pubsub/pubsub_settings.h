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
    /// One of the two topics, or an address under the service's.
    static bool IsServiceUrl(const std::string& url);
    /// A topic's address as the failed queue keeps it, without the secrets of the service's address.
    static std::string KeptUrl(const std::string& url);
    /// The address to send a kept message to: the topic's with its secrets put back from the settings, also for one
    /// kept whole, as earlier versions did. Any other is sent as it was kept.
    static std::string SendingUrl(const std::string& kept);
    /// "PubSubGCP/" and the project, in the read-only data folder.
    static std::filesystem::path KeyFile();

private:
    static std::string TopicUrl(std::string_view topic);
    /// As earlier versions made it: the path after the whole address, query included.
    static std::string EarlierTopicUrl(std::string_view topic);
};

}  // namespace analytics
