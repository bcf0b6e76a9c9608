#include "engine/system/settings.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>
#include <vector>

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

/// Refuses the first fault in the order of the file, as the parser meets it: no object grows beyond the members that
/// the settings have, however many the file holds, since the parser's objects take a time that grows with their size
/// to add each member.
class SettingsReader {
public:
    SettingsReader(const fs::path& file, Settings& settings) : _file(file), _members(MembersOf(settings)) {}

    void Read() {
        const Json document = Parse();
        if (!document.is_object()) Fail("expected an object");
        Assign(document, "");
    }

private:
    [[noreturn]] void Fail(std::string_view fault) const {
        throw ContentError(fmt::format("{}: {}", _file.string(), fault));
    }

    Json Parse() {
        std::string text;
        try {
            text = ReadBoundedFile(_file, MAX_BYTES);
        } catch (const Error& error) {
            Fail(error.what());
        }

        const auto check = [&](int, Json::parse_event_t event, const Json& parsed) {
            Check(event, parsed);
            return true;
        };
        // The parser's own messages quote the text, which may be a secret.
        try {
            return Json::parse(text, check);
        } catch (const Json::parse_error& error) {
            const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
            Fail(fmt::format("line {}: not valid JSON", std::ranges::count(before, '\n') + 1));
        } catch (const Json::exception&) {
            Fail("not valid JSON");
        }
    }

    void Check(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        // Only the document and groups are objects here, so every object open is one of those.
        if (_groups.empty()) {
            if (event != Event::object_start) Fail("expected an object");
            _groups.emplace_back();
            return;
        }
        if (event == Event::object_end) {
            _groups.pop_back();
            return;
        }
        if (event == Event::key) {
            const std::string key = parsed.get<std::string>();
            _name = _groups.back() + key;
            if (!_seen.insert(_name).second) Fail(_name + ": appears twice");
            if (key.find('.') != std::string::npos || (!_members.contains(_name) && !IsGroup(_name))) {
                Fail(_name + ": unknown member");
            }
            return;
        }
        // The value of the member just named.
        if (IsGroup(_name)) {
            if (event != Event::object_start) Fail(_name + ": expected an object");
            _groups.push_back(_name + ".");
        } else if (event != Event::value || !parsed.is_string()) {
            Fail(_name + ": expected a text");
        }
    }

    bool IsGroup(const std::string& name) const {
        return std::ranges::any_of(_members, [&](const auto& member) { return member.first.starts_with(name + "."); });
    }

    /// Of a document that passed the checks.
    void Assign(const Json& group, const std::string& prefix) const {
        for (const auto& [key, value] : group.items()) {
            const std::string name = prefix + key;
            if (value.is_object()) {
                Assign(value, name + ".");
                continue;
            }
            std::visit([&, text = value.get<std::string>()](auto* target) { Assign(*target, text); },
                       _members.at(name));
        }
    }

    void Assign(std::string& target, const std::string& text) const { target = text; }
    void Assign(fs::path& target, const std::string& text) const {
        if (!text.empty()) target = fs::absolute(_file).parent_path() / text;
    }

    fs::path _file;
    std::map<std::string, Member> _members;
    /// The prefixes of the groups open where the parser is, the document's first.
    std::vector<std::string> _groups;
    /// The member whose value comes next.
    std::string _name;
    std::set<std::string> _seen;
};

}  // namespace

Settings Settings::Load(const fs::path& file) {
    Settings settings;
    SettingsReader(file, settings).Read();
    return settings;
}

Settings& Settings::Current() { return Engine::Slot<Settings>(); }

}  // namespace engine
