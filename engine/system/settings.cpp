#include "engine/system/settings.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "engine/engine.h"
#include "engine/system/data_folder.h"
#include "engine/system/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Member = std::variant<std::string*, fs::path*>;

/// Far beyond any real settings file, and short of what would hold up the start.
constexpr std::size_t MAX_BYTES = 1 << 20;

std::map<std::string, Member> MembersOf(Settings& settings) {
    return {
        {"backend.apiHost", &settings.backend.apiHost},
        {"backend.identityServiceUrl", &settings.backend.identityServiceUrl},
        {"backend.logUploadUrl", &settings.backend.logUploadUrl},
        {"backend.mediaAlias", &settings.backend.mediaAlias},
        {"backend.mediaBucketPath", &settings.backend.mediaBucketPath},
        {"backend.graphHost", &settings.backend.graphHost},
        {"backend.cipherPassPhrase", &settings.backend.cipherPassPhrase},
        {"pubsub.PubSubBaseUrl", &settings.pubsub.PubSubBaseUrl},
        {"pubsub.ProjectId", &settings.pubsub.ProjectId},
        {"pubsub.TokenUrl", &settings.pubsub.TokenUrl},
        {"pubsub.PubSubScope", &settings.pubsub.PubSubScope},
        {"pubsub.ServiceAccountEmail", &settings.pubsub.ServiceAccountEmail},
        {"pubsub.KeyFilePassword", &settings.pubsub.KeyFilePassword},
        {"location.ipUrl", &settings.location.ipUrl},
        {"location.locationUrl", &settings.location.locationUrl},
        {"slack.apiUrl", &settings.slack.apiUrl},
        {"slack.botToken", &settings.slack.botToken},
        {"streamingAssetsDir", &settings.streamingAssetsDir},
        {"caFile", &settings.caFile},
    };
}

class SettingsReader {
public:
    SettingsReader(const fs::path& file, Settings& settings) : _file(file), _members(MembersOf(settings)) {}

    void Read() const {
        const Json document = Parse();
        if (!document.is_object()) Fail("expected an object");
        ReadGroup(document, "");
    }

private:
    [[noreturn]] void Fail(std::string_view fault) const {
        throw ContentError(fmt::format("{}: {}", _file.string(), fault));
    }

    Json Parse() const {
        std::string text;
        try {
            text = ReadBoundedFile(_file, MAX_BYTES);
        } catch (const Error& error) {
            Fail(error.what());
        }

        std::set<std::string> seen;
        const auto refuseRepeats = [&](int, Json::parse_event_t event, const Json& key) {
            if (event == Json::parse_event_t::key && !seen.insert(key.get<std::string>()).second) {
                Fail(key.get<std::string>() + ": appears twice");
            }
            return true;
        };
        // The parser's own messages quote the text, which may be a secret.
        try {
            return Json::parse(text, refuseRepeats);
        } catch (const Json::parse_error& error) {
            const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
            Fail(fmt::format("line {}: not valid JSON", std::ranges::count(before, '\n') + 1));
        } catch (const Json::exception&) {
            Fail("not valid JSON");
        }
    }

    bool IsGroup(const std::string& name) const {
        return std::ranges::any_of(_members, [&](const auto& member) { return member.first.starts_with(name + "."); });
    }

    void ReadGroup(const Json& group, const std::string& prefix) const {
        for (const auto& [key, value] : group.items()) {
            const std::string name = prefix + key;
            if (IsGroup(name)) {
                if (!value.is_object()) Fail(name + ": expected an object");
                ReadGroup(value, name + ".");
                continue;
            }
            const auto member = _members.find(name);
            if (member == _members.end() || key.find('.') != std::string::npos) Fail(name + ": unknown member");
            if (!value.is_string()) Fail(name + ": expected a text");
            std::visit([&, text = value.get<std::string>()](auto* target) { Assign(*target, text); }, member->second);
        }
    }

    void Assign(std::string& target, const std::string& text) const { target = text; }
    void Assign(fs::path& target, const std::string& text) const {
        if (!text.empty()) target = fs::absolute(_file).parent_path() / text;
    }

    fs::path _file;
    std::map<std::string, Member> _members;
};

}  // namespace

Settings Settings::Load(const fs::path& file) {
    Settings settings;
    SettingsReader(file, settings).Read();
    return settings;
}

Settings& Settings::Current() { return Engine::Slot<Settings>(); }

}  // namespace engine
