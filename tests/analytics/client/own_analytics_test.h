#pragma once

#include "analytics/attribution/register_types.h"
#include "analytics/center/analytics_center.h"
#include "analytics/center/register_types.h"
#include "analytics/client/google_tarvalytics.h"
#include "analytics/client/register_types.h"
#include "analytics/location/register_types.h"
#include "analytics/pubsub/pubsub_wrapper.h"
#include "analytics/pubsub/register_types.h"
#include "engine/async/thread_pool.h"
#include "engine/net/http.h"
#include "tests/support/engine_test.h"
#include "tests/support/pubsub_server.h"
#include "tests/support/recording_provider.h"

namespace analytics {

/// Our own analytics in a game with only the analytics center for a service, publishing to a loopback Pub/Sub, beside
/// a recording gameplay provider.
/// Each engine that the test starts gets the same settings.
class OwnAnalyticsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterCenterTypes(types);
        RegisterClientTypes(types);
        RegisterPubSubTypes(types);
        RegisterAttributionTypes(types);
        RegisterLocationTypes(types);
        RecordingProvider<>::Register(types);
        if (withSettings) google.Install(DataDir() / "assets", keyFile);
        if (!config.empty()) UseTemplates(config);
    }

    /// The templates that the analytics configuration lists, for this engine and the next.
    void UseTemplates(std::string templates) {
        config = std::move(templates);
        Content::Define("Analytics/AnalyticsConfig",
                        fmt::format(R"({{"type": "AnalyticsProviderConfig", "configurations": [{}]}})", config));
    }

    /// Starts the services, and runs until the first token attempt is over.
    AnalyticsCenter& Start() {
        AnalyticsCenter& center = StartAnalyticsCenter();
        Settle();
        return center;
    }

    /// Runs frames of no length until neither the key file nor a request is under way, twice over, since an answer
    /// may lead to another request.
    void Settle() {
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(Await([] { return ThreadPool::Unfinished() == 0 && Http::InFlight() == 0; }));
            Step(3, 0);
        }
    }

    /// Runs for that long, letting each request have its answer before the clock moves on, so that none times out.
    void Deliver(double seconds = 6) {
        for (double left = seconds; left > 0; left -= 0.5) {
            Advance(std::min(left, 0.5));
            Settle();
        }
    }

    /// Until the server has taken that many events, whatever comes meanwhile, for at most 100 s.
    [[nodiscard]] bool AwaitEvents(std::size_t count) {
        for (int tries = 0; tries < 200; ++tries) {
            if (google.Messages("user_event").size() >= count) return true;
            Deliver(0.5);
        }
        return false;
    }

    /// Until the server has taken an event of each of these names.
    [[nodiscard]] bool AwaitNames(const std::vector<std::string>& names) {
        return Await([&] {
            Advance(0.1);
            const std::vector<std::string> taken = google.EventNames();
            return std::ranges::all_of(
                names, [&](const std::string& name) { return std::ranges::find(taken, name) != taken.end(); });
        });
    }

    /// Sends "batch 0" and on, each in a batch of its own, to a server that fails them all.
    void FailBatches(AnalyticsCenter& center, int count) {
        google.SetFailing(true);
        for (int batch = 0; batch < count; ++batch) {
            center.SendGamePlayEvent(fmt::format("batch {}", batch), 1);
            Deliver();
        }
    }

    static std::vector<FailedMessage> Queued() { return PubSubWrapper::GetDataStore().queue; }

    PubSubServer google;
    bool withSettings = true;
    PubSubServer::KeyFile keyFile = PubSubServer::KeyFile::CURRENT;
    std::string config;
};

}  // namespace analytics
