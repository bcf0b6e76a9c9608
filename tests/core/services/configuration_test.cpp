/*
 * Checks the workspace settings, the symbols that follow from them, the application records and
 * their selection, shared data, and the rules for who counts as a tester. Most of these services
 * are reached through static calls or a shared instance, so within a test each step builds on the
 * state left by the one before. Where a service talks to the back office, a recording link takes
 * its place and the test decides when and how the request is answered.
 */
#include "core/services/application_controller.h"
#include "core/services/shared_data.h"
#include "core/services/symbols_manager.h"
#include "core/services/tarvexer_checker.h"
#include "core/services/workspace_settings.h"
#include "engine/system/app_info.h"
#include "engine/system/settings.h"
#include "platform/installation.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

JSONObjectPtr ObjectOf(std::string_view text) { return JSON::Parse(text)->AsObject(); }

// Encrypt keeps the text it was given and returns it unchanged, so a test can see what was sent
// through it. The test holds the link as well as handing it to BackendLink, and settles a request
// through `answer`.
struct RecordingBackend : BackendLink {
    std::string Encrypt(const std::string& text) override { return enciphered = text; }
    std::string Decrypt(const std::string& text) override { return text; }
    Promise<> PostAsAdmin(const AdminPost& sent) override {
        post = sent;
        // Each post gets a fresh promise, so an earlier answer cannot settle a later request. The
        // caller's copy and `answer` share one state: resolving the member completes what the
        // caller holds.
        return answer = Promise<>();
    }

    std::string enciphered;
    AdminPost post;
    Promise<> answer;
};

using ConfigurationTest = CoreTest;

TEST_F(ConfigurationTest, TheWorkspaceGivesTheAddressOfItsEnvironment) {
    Settings::Current().backend.apiHost = "api.example.test";
    const auto workspace = WorkspaceSettings::Get();
    EXPECT_EQ(workspace->GetUrl(), "https://api.example.test");
    EXPECT_EQ(SymbolsManager::Get()->GetDependentSymbol("ENVIRONMENT"), "TX_PRODUCTION");

    workspace->Init(ObjectOf("{environment:LOCAL, localIP:192.168.1.4, requestTimeout:8000, customSymbols:[A]}"));
    // An unknown environment leaves the former one standing, and members absent from the record
    // keep their values, as the address and JSON below show.
    workspace->Init(ObjectOf("{environment:MOON}"));
    EXPECT_EQ(workspace->GetUrl(), "http://192.168.1.4:3000");
    EXPECT_EQ(workspace->ToJSON()->ToString(),
              R"({"environment":"LOCAL","requestTimeout":8000,"customSymbols":["A"],"localIP":"192.168.1.4"})");
    // A number outside the enumeration, reachable only by a cast, has no address and throws.
    EXPECT_THROW(workspace->GetUrl(static_cast<ENVIRONMENT>(7)), InvalidOperationError);
}

// The second save names A and B, so C leaves the workspace's list but stays in the symbols,
// switched off. CustomSymbols lists names whether on or off, which is why B is in it.
TEST_F(ConfigurationTest, SavingTheWorkspaceSwitchesTheSymbols) {
    const auto workspace = WorkspaceSettings::Get();
    workspace->Save(ObjectOf("{customSymbols:{A:true,C:true}}"));
    workspace->Save(ObjectOf("{environment:LOCAL,customSymbols:{A:true,B:false}}"));
    EXPECT_THAT(workspace->CustomSymbols, ElementsAre("A", "B"));

    const std::string symbols =
        R"({"independentSymbols":{"TX_AMPLITUDE":false,"TX_KINESIS":false,"A":true,"C":false,"B":false},)"
        R"("dependentSymbols":{"ENVIRONMENT":"TX_LOCAL"}})";
    EXPECT_EQ(SymbolsManager::Get()->ToJSON()->ToString(), symbols);
    EXPECT_EQ(SymbolsManager(ObjectOf(symbols)).ToJSON()->ToString(), symbols);
    // A plain list is accepted as well as an object of flags; a name in the list counts as
    // present.
    EXPECT_TRUE(SymbolsManager(ObjectOf("{independentSymbols:[X]}")).ContainsIndependentSymbol("X"));
    // The same name twice within one call is refused, though saving A again above was not.
    EXPECT_THROW(SymbolsManager::Get()->AddIndependentSymbols({"D", "D"}), ArgumentError);
}

TEST_F(ConfigurationTest, AnApplicationWritesOnlyWhatItHas) {
    Application application(JSONObject::Create());
    // An empty record still gets the running program's version and its default members, while the
    // name, slug and other missing texts are left out.
    EXPECT_EQ(application.ToString(), R"({"versionNumber":")" + std::string(AppInfo::Version()) +
                                          R"(","buildNumber":0,"isArchived":false,"storeConfig":{},"modules":{}})");

    const std::string full =
        R"({"name":"N","slug":"s","OrganizationSlug":"o","versionNumber":"2.10.0","buildNumber":7,)"
        R"("icon_url":"i","isArchived":true,"storeConfig":{"iosBundleId":"a","androidBundleId":"b"},"modules":{"ads":{"on":true}}})";
    application.Init(ObjectOf(full));
    EXPECT_EQ(application.ToString(), full);
    // The parts sit side by side in decimal: 2 for the major number, 10 for the minor and the
    // build's 7 at the end make 2100007. A version of two parts gives 0, but a part that is not a
    // number throws.
    EXPECT_EQ(application.GetAndroidVersionCode(), 2'100'007);
    application.VersionNumber = "2.10";
    EXPECT_EQ(application.GetAndroidVersionCode(), 0);
    application.VersionNumber = "2.x.0";
    EXPECT_THROW(application.GetAndroidVersionCode(), FormatError);
}

TEST_F(ConfigurationTest, OnlyAKnownApplicationCanBeSelected) {
    EXPECT_EQ(ApplicationController::GetSelectedApplication()->Slug, "towerhaul");
    ApplicationController::RemoveAllApplications();
    for (const char* record : {"{slug:a,OrganizationSlug:x}", "{slug:b,OrganizationSlug:x}", "{name:nameless}"}) {
        ApplicationController::CacheApp(ObjectOf(record), false, true);
    }
    // The stored text is one the JSON reader refuses. Selecting it must return false and leave "b"
    // selected, not throw.
    ApplicationSettings::Instance()->Set("damaged", "]");

    EXPECT_TRUE(ApplicationController::SelectApplication("b"));
    EXPECT_FALSE(ApplicationController::SelectApplication("damaged"));
    EXPECT_EQ(ApplicationController::GetSelectedApplication()->Slug, "b");
    // Both applications belong to "x", which is listed once. The record without slug or
    // organization adds nothing to either count.
    EXPECT_THAT(ApplicationSettings::Instance()->GetOrganizationsSlug(), ElementsAre("x"));
    EXPECT_EQ(ApplicationSettings::Instance()->GetApplications("x").size(), 2u);
    ApplicationController::DeselectApplication();
    EXPECT_FALSE(ApplicationController::GetSelectedApplication());
    // With nothing selected and no slug in the data, there is no application to update.
    EXPECT_THROW(ApplicationController::UpdateApplication(JSONObject::Create()), InvalidOperationError);
}

TEST_F(ConfigurationTest, AnUpdateIsPostedToTheBackOffice) {
    const auto backend = std::make_shared<RecordingBackend>();
    BackendLink::Connect(backend);
    const JSONObjectPtr data = ObjectOf("{slug:towerhaul,name:Renamed}");

    const auto accepted = ApplicationController::UpdateApplication(data, UploadFile{"", {1}, "icon.png", "image/png"});
    EXPECT_EQ(backend->post.route, "/app-admin/application/update");
    EXPECT_EQ(backend->post.parameters["name"].ToText(), "Renamed");
    EXPECT_EQ(backend->post.file->name, "icon.png");
    // The cached record changes as soon as the update is sent, while the promise is still pending;
    // only the result waits for the answer.
    EXPECT_EQ(ApplicationController::GetOne("towerhaul")->Name, "Renamed");
    EXPECT_TRUE(accepted.IsPending());
    backend->answer.Resolve();
    EXPECT_EQ(accepted.Result(), ApplicationController::CurrentApplication());

    const auto refused = ApplicationController::UpdateApplication(data);
    // The back office's own message must reach the caller unchanged.
    backend->answer.Reject(Error("You are not logged in."));
    EXPECT_EQ(MessageOf(refused.Failure()), "You are not logged in.");
}

TEST_F(ConfigurationTest, SharedDataKeepsNothing) {
    const auto backend = std::make_shared<RecordingBackend>();
    BackendLink::Connect(backend);
    EXPECT_FALSE(DeviceIdentifierManager::Instance().CanUseLocalStorage());
    SharedData::Init();
    SharedData::SetString("id", "42");
    EXPECT_EQ(backend->enciphered, "42");
    // The value went through Encrypt, yet nothing can be read back, because local storage is not
    // available. The warning must be logged exactly once over all three calls.
    EXPECT_FALSE(SharedData::GetString("id"));
    EXPECT_THAT(Logged(), Contains(StartsWith("Shared data won't work")).Times(1));
}

TEST_F(ConfigurationTest, WhatOnlyTestersMaySeeHidesItselfAtOnce) {
    const auto badge = Spawn(R"({"components": {"IsTarvexerToggler": {}}, "children": {"Label": {}}})");
    // No frame is run here between spawning and the check.
    EXPECT_FALSE(badge->IsActiveSelf());
}

TEST_F(ConfigurationTest, TheEnforcingFlagShowsAWarningButMakesNoTester) {
    using Source = TarvexerChecker::InstallSource;
    platform::Installation::SetMode(platform::InstallMode::STORE);
    TarvexerChecker::OnStartUp();
    EXPECT_THAT(Scenes::Kept().Roots(), IsEmpty());
    EXPECT_EQ(TarvexerChecker::GetInstallSource(), Source::Store);

    // Enforcing adds one object to the kept scene and changes the reported source from Store to
    // Debug, but IsTarvexer stays false until an answer is set.
    TarvexerChecker::Settings()->EnforceAndroid = true;
    TarvexerChecker::OnStartUp();
    EXPECT_EQ(Scenes::Kept().Roots().size(), 1u);
    EXPECT_EQ(TarvexerChecker::GetInstallSource(), Source::Debug);
    EXPECT_FALSE(TarvexerChecker::IsTarvexer(""));

    TarvexerChecker::SetAnswer(true);
    EXPECT_TRUE(TarvexerChecker::IsTarvexer(""));
    // The answer lasts only for the run: after a restart it has to be given again.
    Restart();
    EXPECT_FALSE(TarvexerChecker::IsTarvexer(""));
}

}  // namespace
}  // namespace core
