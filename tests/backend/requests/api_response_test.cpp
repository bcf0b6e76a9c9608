/*
 * Covers the envelope that wraps backend replies, the login answer built on it, and the request
 * object that can be written to JSON and read back. Each case parses a literal reply and checks
 * what the constructor made of it, including replies with missing or misshapen members. The text
 * form is checked apart from the data, since it names error codes and hides secrets.
 */
#include "backend/requests/api_response.h"

#include "backend/requests/api_request.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

JSONObjectPtr ObjectOf(std::string_view text) { return JSON::Parse(text)->AsObject(); }

using ApiResponseTest = BackendTest;

TEST_F(ApiResponseTest, TheEnvelopeReadsItsStatusDataAndErrors) {
    // Only status 1 counts as success; 2 or no status does not. Missing data becomes an empty
    // object, while data of another kind, such as [1], leaves a null. An error without a code
    // reads as 0, and errors that are not a list read as none.
    const struct {
        std::string reply;
        bool success;
        bool hasData;
        std::vector<int> codes;
    } cases[] = {
        {R"({"status":1})", true, true, {}},
        {R"({"status":2,"data":{"a":1}})", false, true, {}},
        {R"({"status":0})", false, true, {}},
        {R"({"data":[1]})", false, false, {}},
        {R"({"status":0,"errors":[{"code":601,"message":"Wrong token"},{"message":"no code"}]})",
         false,
         true,
         {601, 0}},
        {R"({"status":0,"errors":{"code":1}})", false, true, {}},
    };
    for (const auto& [reply, success, hasData, codes] : cases) {
        const APIResponse response(ObjectOf(reply));
        EXPECT_EQ(response.IsSuccess(), success) << reply;
        EXPECT_EQ(static_cast<bool>(response.Data), hasData) << reply;
        std::vector<int> read;
        for (const TarvexError& error : response.Errors) read.push_back(static_cast<int>(error.Code));
        EXPECT_EQ(read, codes) << reply;
    }
    // A list that holds something other than objects is refused outright, unlike the misshapen
    // `errors` member above.
    EXPECT_THROW(APIResponse(ObjectOf(R"({"status":0,"errors":["x"]})")), FormatError);
    EXPECT_EQ(APIResponse(ObjectOf(R"({"status":0,"errors":[{"code":601,"message":"m"}]})")).Errors[0].what(),
              std::string("m"));
}

TEST_F(ApiResponseTest, TheSharedEnvelopesAndTheirText) {
    EXPECT_EQ(APIResponse::FailResponse().ToJSON()->ToString(), R"({"data":{},"status":0,"errors":[]})");
    EXPECT_TRUE(APIResponse().IsSuccess());
    APIResponse copy;
    // The shared success envelope must still count 0 entries afterwards, so a default-built
    // response has to own its data.
    copy.Data->Add("changed", 1);
    EXPECT_EQ(APIResponse::SuccessResponse().Data->Count(), 0) << "a copy shares nothing";

    const APIResponse failed(ObjectOf(R"({"status":0,"errors":[{"code":601,"message":"Wrong"},{"code":999}]})"));
    // A known code is printed by name and an unknown one, here 999, by its number. A missing
    // message leaves the text empty.
    EXPECT_EQ(failed.ToString(),
              "Status : ERROR\nData : {}\nErrors : [\tCode : WRONG_TOKEN\n\tMessage : Wrong\n"
              "\tCode : 999\n\tMessage : \n]");
}

TEST_F(ApiResponseTest, ALoggedEnvelopeShowsNoSecret) {
    // The password sits one level down, so hiding has to reach nested objects. The mail beside it
    // stays readable.
    const APIResponse login(ObjectOf(
        R"({"status":1,"data":{"token":"abc123","member":{"mail":"m","password":"hunter2"},"access_token":"x9"}})"));
    const std::string text = login.ToString();
    EXPECT_THAT(text, Not(HasSubstr("abc123")));
    EXPECT_THAT(text, Not(HasSubstr("hunter2")));
    EXPECT_THAT(text, Not(HasSubstr("x9")));
    EXPECT_THAT(text, HasSubstr(R"("mail":"m")"));
    EXPECT_EQ(login.Data["token"].ToText(), "abc123") << "the data itself keeps them";
}

TEST_F(ApiResponseTest, ALoginAnswerAndAKeptRequest) {
    const LoginResponse login(APIResponse(ObjectOf(R"({"status":1,"data":{"new_user":true,"mergeFrom":"u1"}})")));
    EXPECT_TRUE(login.IsNewUser);
    EXPECT_EQ(login.MergeFrom, "u1");
    // With no `mergeFrom` in the answer the field tests as false, so it can be told from a value
    // that was sent.
    EXPECT_FALSE(LoginResponse::ValidResponse()->MergeFrom);
    EXPECT_FALSE(LoginResponse::InvalidResponse()->IsSuccess());

    EXPECT_TRUE(APIRequest("/app-admin/application/update").UseAdmin());
    EXPECT_TRUE(APIRequest("/master/x").UseAdmin());
    EXPECT_FALSE(APIRequest("/custom_user_data/send").UseAdmin());
    // `useAppSlug` is set to false here so that a lost field would show, and the copy goes through
    // text, as a request kept on disk does.
    APIRequest kept("/r", JSONObject::Create({{"a", 1}}), false);
    APIRequest back;
    back.Init(JSON::Parse(kept.ToJSON()->ToString())->AsObject());
    EXPECT_EQ(back.ToJSON()->ToString(), R"({"route":"/r","parameters":{"a":1},"useAppSlug":false})");
}

}  // namespace
}  // namespace backend
