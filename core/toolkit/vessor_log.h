#pragma once

#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "core/toolkit/text.h"
#include "engine/content/data_asset.h"

namespace core {

class ConsoleTagEnablerObject;

/// Writes "[tag]: message" to the engine's log, or the message alone when the tag is empty.
struct U {
    using Where = std::source_location;

    static void Log(std::string_view message, std::string_view tag = {}, Where where = Where::current());
    static void LogWarning(std::string_view message, std::string_view tag = {}, Where where = Where::current());
    static void LogError(std::string_view message, std::string_view tag = {}, Where where = Where::current());
};

/// The tagged log. Warnings and errors are always written, ordinary lines only when their tag is switched on.
/// Any thread may log.
///
///     VessorLog::Log(VessorLog::LogSource::Web, "done", 3, true);  // [web]: done 3 True
///     VessorLog::LogWarning("slow");                               // [vessor]: slow
///     VessorLog::LogError(VessorLog::Tag("net"), error);           // [net]: the error's message
class VessorLog {
public:
    enum class LogSource {
        ABTesting,
        Ads,
        Analytics,
        ChestRoom,
        CrossPromotion,
        GDPR,
        IAP,
        Notifications,
        PatternManager,
        PopupsManager,
        Sequence,
        Vessor,
        Shop,
        Web
    };
    enum class LogType { Log, Warning, Error };

    /// A source, or a free text. An empty text stands for the source `Vessor`.
    struct Tag {
        Tag(LogSource from) : source(from) {}
        explicit Tag(std::string_view freeText) : text(freeText) {}

        LogSource source = LogSource::Vessor;
        std::string text;
    };

    /// Any value's text, with the place in the code that logs it.
    struct Message {
        template <class T>
        requires(!OneOf<T, LogSource, Tag>) Message(const T& value, U::Where from = U::Where::current())
            : text(ToText(value)), where(from) {}

        std::string text;
        U::Where where;
    };

    static void Log(Message message, const auto&... objs) { SubLog(LogSource::Vessor, LogType::Log, message, objs...); }
    static void Log(const Tag& tag, Message message, const auto&... objs) {
        SubLog(tag, LogType::Log, message, objs...);
    }
    static void LogWarning(Message message, const auto&... objs) {
        SubLog(LogSource::Vessor, LogType::Warning, message, objs...);
    }
    static void LogWarning(const Tag& tag, Message message, const auto&... objs) {
        SubLog(tag, LogType::Warning, message, objs...);
    }
    static void LogError(Message message, const auto&... objs) {
        SubLog(LogSource::Vessor, LogType::Error, message, objs...);
    }
    static void LogError(const Tag& tag, Message message, const auto&... objs) {
        SubLog(tag, LogType::Error, message, objs...);
    }

    // The switches are an asset, and so for the main thread only.
    static Ref<ConsoleTagEnablerObject> GetConsoleTagEnablerObject();
    static void SetConsoleTagEnablerObject(const Ref<ConsoleTagEnablerObject>& switches);
    static void CreateTagDataAsset();
    static bool CheckIfTagIsEnabled(LogSource source, bool isCustomTag);

private:
    static void SubLog(const Tag& tag, LogType type, Message& message, const auto&... objs) {
        ((message.text += " " + ToText(objs)), ...);
        Write(tag, type, message);
    }
    static void Write(const Tag& tag, LogType type, const Message& message);
};

void Describe(EnumType<VessorLog::LogSource>& type);

/// Which tags of the `VessorLog` are switched on.
class ConsoleTagEnablerObject : public DataAsset {
public:
    using LogSource = VessorLog::LogSource;

    struct TagEnabler {
        static void Describe(Type<TagEnabler>& type);

        LogSource source = LogSource::ABTesting;
        bool enabled = false;
    };

    static void Describe(Type<ConsoleTagEnablerObject>& type);

    /// Switches every source off and free tags on.
    void CreateDictionary();
    void EnableTag(LogSource source, bool enabled);
    void SetTag(LogSource source, bool enabled);
    void SetAllTags(bool enabled);
    /// The first entry of that source, or null.
    TagEnabler* GetTag(LogSource source);
    bool IsTagEnabled(LogSource source);
    bool AreCustomTagsEnabled();
    std::map<LogSource, bool> GetTags();

    /// While absent, the first question calls `CreateDictionary`.
    std::optional<std::vector<TagEnabler>> TagsEnabled;
    bool CustomTagsEnabled = true;
    std::string CustomFlagKey = "CUSTOM_FLAGS_ENABLED";

private:
    void EnsureTags();
};

}  // namespace core
