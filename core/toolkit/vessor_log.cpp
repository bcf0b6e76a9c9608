/*
 * Sends tagged messages to the engine's log and keeps the switches that hold back ordinary lines.
 * The logging templates join their values into one message and end in Write, which picks the tag's
 * text and the route. Warnings and errors go straight out; ordinary lines first ask the shared
 * switches asset, which is loaded or created on first use. That asset belongs to the main thread,
 * so ordinary lines from other threads are posted there.
 */
#include "core/toolkit/vessor_log.h"

#include <fmt/format.h>

#include "core/toolkit/enum_utils.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/system/log.h"

namespace core {
namespace {

// Empty until the switches are first asked for, and again if a null is set; the next question then
// loads or creates them.
struct LogState {
    Ref<ConsoleTagEnablerObject> switches;
};

std::string Tagged(std::string_view message, std::string_view tag) {
    // Formatting an empty tag would start the line with "[]: ".
    return tag.empty() ? std::string(message) : fmt::format("[{}]: {}", tag, message);
}

}  // namespace

void U::Log(std::string_view message, std::string_view tag, Where where) { Log::Info(Tagged(message, tag), where); }
// The default for where is evaluated at the call, so it names the caller's place; it must be
// passed on, or the log would name this function.
void U::LogWarning(std::string_view message, std::string_view tag, Where where) {
    Log::Warning(Tagged(message, tag), where);
}
void U::LogError(std::string_view message, std::string_view tag, Where where) {
    Log::Error(Tagged(message, tag), where);
}

void Describe(EnumType<VessorLog::LogSource>& type) {
    using enum VessorLog::LogSource;
    type.Name("VessorLog+LogSource")
        .Value("ABTesting", ABTesting)
        .Value("Ads", Ads)
        .Value("Analytics", Analytics)
        .Value("ChestRoom", ChestRoom)
        .Value("CrossPromotion", CrossPromotion)
        .Value("GDPR", GDPR)
        .Value("IAP", IAP)
        .Value("Notifications", Notifications)
        .Value("PatternManager", PatternManager)
        .Value("PopupsManager", PopupsManager)
        .Value("Sequence", Sequence)
        .Value("Vessor", Vessor)
        .Value("Shop", Shop)
        .Value("Web", Web);
}

Ref<ConsoleTagEnablerObject> VessorLog::GetConsoleTagEnablerObject() {
    if (!Engine::Slot<LogState>().switches) CreateTagDataAsset();
    return Engine::Slot<LogState>().switches;
}

void VessorLog::SetConsoleTagEnablerObject(const Ref<ConsoleTagEnablerObject>& switches) {
    Engine::Slot<LogState>().switches = switches;
}

void VessorLog::CreateTagDataAsset() {
    const auto shipped = Content::TryLoad<ConsoleTagEnablerObject>("Console/ConsoleTagEnablerObject");
    // Without a shipped asset, a fresh one has no tag list yet, so its first question switches
    // every source off.
    SetConsoleTagEnablerObject(shipped ? shipped : Content::Create<ConsoleTagEnablerObject>());
}

bool VessorLog::CheckIfTagIsEnabled(LogSource source, bool isCustomTag) {
    const Ref<ConsoleTagEnablerObject> switches = GetConsoleTagEnablerObject();
    return isCustomTag ? switches->AreCustomTagsEnabled() : switches->IsTagEnabled(source);
}

void VessorLog::Write(const Tag& tag, LogType type, const Message& message) {
    const bool isCustom = !tag.text.empty();
    // Tag("net") keeps its text as typed, while LogSource::Web becomes "web".
    const std::string tagText = isCustom ? tag.text : ToLower(EnumName(tag.source));
    if (type == LogType::Error) {
        U::LogError(message.text, tagText, message.where);
    } else if (type == LogType::Warning) {
        U::LogWarning(message.text, tagText, message.where);
    } else if (!Engine::OnMainThread()) {
        // The copies are needed because both references may be gone when the main thread runs
        // this. The second pass then reaches the switch check, so such a line can appear after a
        // warning logged later.
        Engine::Current().Post([tag, message] { Write(tag, LogType::Log, message); });
    } else if (CheckIfTagIsEnabled(tag.source, isCustom)) {
        U::Log(message.text, tagText, message.where);
    }
}

void ConsoleTagEnablerObject::TagEnabler::Describe(Type<TagEnabler>& type) {
    type.Name("ConsoleTagEnablerObject+TagEnabler")
        .Field("source", &TagEnabler::source)
        .Field("enabled", &TagEnabler::enabled);
}

void ConsoleTagEnablerObject::Describe(Type<ConsoleTagEnablerObject>& type) {
    type.Name("ConsoleTagEnablerObject")
        .Field("TagsEnabled", &ConsoleTagEnablerObject::TagsEnabled)
        .Field("CustomTagsEnabled", &ConsoleTagEnablerObject::CustomTagsEnabled)
        .Field("CustomFlagKey", &ConsoleTagEnablerObject::CustomFlagKey);
}

void ConsoleTagEnablerObject::CreateDictionary() {
    // Replaces a list that is already there, so earlier switches are lost.
    TagsEnabled.emplace();
    for (const LogSource source : EnumUtils::GetValues<LogSource>()) TagsEnabled->push_back({source, false});
    CustomTagsEnabled = true;
}

void ConsoleTagEnablerObject::EnsureTags() {
    // Only an absent list is filled. An empty one stays empty, and its sources count as off.
    if (!TagsEnabled) CreateDictionary();
}

void ConsoleTagEnablerObject::EnableTag(LogSource source, bool enabled) {
    // Filling comes first: SetTag alone would turn an absent list into one with a single entry,
    // and EnsureTags would never add the others.
    EnsureTags();
    SetTag(source, enabled);
}

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
    if (TagEnabler* entry = GetTag(source)) {
        entry->enabled = enabled;
        return;
    }
    if (!TagsEnabled) TagsEnabled.emplace();
    TagsEnabled->push_back({source, enabled});
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
    for (const LogSource source : EnumUtils::GetValues<LogSource>()) EnableTag(source, enabled);
}

ConsoleTagEnablerObject::TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) {
    // The pointer leads into the vector, so adding an entry may invalidate it; use it at once.
    if (!TagsEnabled) return nullptr;
    const auto found = std::ranges::find(*TagsEnabled, source, &TagEnabler::source);
    return found == TagsEnabled->end() ? nullptr : &*found;
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource source) {
    EnsureTags();
    const TagEnabler* entry = GetTag(source);
    return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
    // Must come before the read, because creating the list also sets CustomTagsEnabled to true.
    EnsureTags();
    return CustomTagsEnabled;
}

std::map<VessorLog::LogSource, bool> ConsoleTagEnablerObject::GetTags() {
    EnsureTags();
    std::map<LogSource, bool> tags;
    for (const TagEnabler& entry : *TagsEnabled) tags[entry.source] = entry.enabled;
    return tags;
}

}  // namespace core
