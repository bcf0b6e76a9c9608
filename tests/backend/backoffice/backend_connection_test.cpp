/*
 * Checks that BackendConnection, once installed, links the toolkit to the cipher and to the back
 * office. The link must be installed before BackendLink::Current is asked for it; an application
 * update then goes through ApplicationController to the server, and fails while no session is
 * open.
 */
#include "backend/backoffice/backend_connection.h"

#include "backend/backoffice/member_controller.h"
#include "core/services/application_controller.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using BackendConnectionTest = BackendTest;

TEST_F(BackendConnectionTest, TheToolkitReachesTheCipherAndTheBackOffice) {
    BackendConnection::Install();
    BackendLink* link = BackendLink::Current();
    ASSERT_TRUE(link);
    Settings::Current().backend.cipherPassPhrase = "0123456789abcdefghijklmnopqrstuv";
    EXPECT_EQ(link->Decrypt(link->Encrypt("shared")), "shared");

    // Already failed when it returns: no host is set up yet and none is needed to refuse it.
    const auto refused = ApplicationController::UpdateApplication(JSONObject::Create({{"name", "Renamed"}}));
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_EQ(CodeOf(refused.Failure()), ERROR_STATUS::NOT_LOGGED_IN);

    LoopbackServer server(LoopbackServer::Scheme::HTTPS);
    server.Route("/*", {.body = R"({"status":1})"});
    Settings::Current().backend.apiHost = server.Host();
    Settings::Current().caFile = server.CaFile();
    MemberController::Session().Open(JSONObject::Create({{"token", "t"}}));
    // The two bytes are no picture and no type is given, yet the file part goes out as "image/png"
    // under its own name.
    const auto updated = ApplicationController::UpdateApplication(JSONObject::Create({{"name", "Renamed"}}),
                                                                  UploadFile{.bytes = {1, 2}, .name = "icon.png"});
    Settle(updated);
    ASSERT_TRUE(updated.IsResolved());
    const LoopbackServer::Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.path, "/tarvex.towerhaul/app-admin/application/update");
    EXPECT_EQ(sent.Field("name"), "Renamed");
    EXPECT_EQ(sent.form.at(0).fileName, "icon.png");
    EXPECT_EQ(sent.form.at(0).contentType, "image/png");
}

}  // namespace
}  // namespace backend
