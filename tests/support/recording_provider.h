/*
 * Lets tests watch what an analytics provider is given and decide how it behaves. The provider
 * writes into a Recording that lives in an engine slot and not in the provider, so a test can read
 * or steer it without holding the provider itself. Calls that deliver data go through one gate,
 * which throws when the test has asked for a broken provider. A test registers the types with the
 * registry, starts the center, and then reads the recording.
 */
#pragma once

#include <fmt/format.h>

#include <ostream>

#include "analytics/center/analytics_center.h"
#include "core/services/services_manager.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/types/type_registry.h"

namespace analytics {

/// What a recording provider has been given, and how it is to behave.
struct Recording {
    struct Sent {
        std::string key;
        float value = 0;
        EventParameters parameters;

        /// The parameters without the center's stamps.
        EventParameters Own() const {
            // Works on a copy, so `parameters` keeps its stamps. The keys are compared as spelled
            // here, "occurence" included.
            EventParameters own = parameters;
            for (const char* stamp : {"id", "date", "client ts", "occurence", "menu", "mode", "level"})
                own.Remove(stamp);
            return own;
        }
    };

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Sent& event : events) keys.push_back(event.key);
        return keys;
    }

    std::vector<Sent> Named(std::string_view key) const {
        std::vector<Sent> named;
        std::ranges::copy_if(events, std::back_inserter(named), [&](const Sent& event) { return event.key == key; });
        return named;
    }

    std::vector<Sent> events;
    EventParameters properties;
    std::vector<Transaction> transactions;
    // Decided anew by each consent call: true after consent given while there was no
    // configuration, false after a refusal or a call that follows Init.
    bool consentBeforeInit = false;
    Ref<AnalyticsConfigTemplate> config;

    bool ready = true;
    // Makes Init and the sending methods throw; IsReady and SetUserConsent still answer.
    bool throws = false;
};

// Another type with a `NAME` makes a second provider, with type names and a recording of its own.
struct RecorderName {
    static constexpr std::string_view NAME = "Recorder";
};

/// A provider that keeps what it gets, with a template that marks it for gameplay. `Named::NAME` is its name.
///
///     RecordingProvider<>::Register(types);
///     EXPECT_THAT(RecordingProvider<>::Got().Keys(), Contains("start game"));
template <class Named = RecorderName>
class RecordingProvider : public IAnalyticsProvider {
public:
    struct Config : AnalyticsConfigTemplate {
        static void Describe(Type<Config>& type) {
            // The name must differ for each `Named`: "Recorder" gives
            // "Tarvex.Tests.RecorderConfig".
            type.Name(fmt::format("Tarvex.Tests.{}Config", Named::NAME)).template Base<AnalyticsConfigTemplate>();
        }
        Config() {
            name = Named::NAME;
            useForGamePlay = true;
        }
    };

    static void Describe(Type<RecordingProvider>& type) {
        type.Name(fmt::format("Tarvex.Tests.{}Provider", Named::NAME)).template Base<IAnalyticsProvider>();
    }
    static void Register(TypeRegistry& types) { types.Add<RecordingProvider, Config>(); }
    /// Lasts as long as the engine.
    static Recording& Got() { return Engine::Slot<OwnRecording>(); }

    RecordingProvider() : IAnalyticsProvider(Named::NAME) {}

    bool IsReady() const override { return Got().ready; }
    void SetUserConsent(bool consent) override { Got().consentBeforeInit = consent && !configuration; }
    // The right side of an assignment runs first, so `configuration` is set even when Working then
    // throws, while the recording's `config` stays as it was.
    void Init(const Ref<AnalyticsConfigTemplate>& config) override { Working().config = configuration = config; }
    void SendTransaction(const Transaction& transaction) override { Working().transactions.push_back(transaction); }
    void SendEvent(const std::string& key, float value, EventParameters parameters) override {
        Working().events.push_back({key, value, std::move(parameters)});
    }
    void SetUserProperty(const std::string& name, const ParameterValue& value) override {
        Working().properties.Set(name, value);
    }

private:
    // Nested in the template, so each `Named` has a distinct type here, and with it a distinct
    // engine slot.
    struct OwnRecording : Recording {};

    Recording& Working() const {
        if (Got().throws) throw Error(Name() + " is broken");
        return Got();
    }
};

/// Starts a services manager whose only service is the analytics center.
inline AnalyticsCenter& StartAnalyticsCenter() {
    // Doubled braces come out of fmt as single ones. The center's type name fills both lists.
    Content::Define("tests/analytics_services", fmt::format(R"({{"components": {{"ServicesManager": {{"_settings":
        {{"registeredServices": ["{0}"], "servicesAssemblyNames": ["{0}"]}}}}}}}})",
                                                            TypeOf<AnalyticsCenter>().name));
    Instantiate(Content::Load<SceneObject>("tests/analytics_services"));
    return AnalyticsCenter::Get();
}

// GoogleTest calls this to print parameters in a failure. The index of the variant tells apart
// values that read the same but have different types.
inline void PrintTo(const EventParameters& parameters, std::ostream* out) {
    for (const auto& [key, value] : parameters)
        *out << key << "=" << ParameterText(value) << " (#" << value.index() << ") ";
}

}  // namespace analytics
