#include "engine/net/http.h"

#include <fmt/format.h>
#include <zlib.h>

#include <fstream>

#include "engine/system/settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What a server sends for "Content-Encoding: gzip".
std::string Gzip(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

class HttpTest : public EngineTest {
protected:
    static void SetUpTestSuite() { setenv("no_proxy", "*", 1); }

    HttpResponse Fetch(HttpRequest request) {
        const Task<HttpResponse> task = Http::Send(std::move(request));
        EXPECT_TRUE(task.IsPending());
        EXPECT_TRUE(Await([&] { return task.IsDone(); }));
        return task.Result();
    }
    HttpResponse Get(std::string url) { return Fetch(HttpRequest::Get(std::move(url))); }

    LoopbackServer server;
};

TEST_F(HttpTest, HeadersAndBodiesGoBothWaysOverOneConnection) {
    const std::string bytes("a\0b\xff", 4);
    server.Route("/echo", [](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{201, request.body, {{"ETag", "\"7\""}}};
    });
    HttpRequest request = HttpRequest::Post(server.Url("/echo?a=b c"), bytes, "text/plain; charset=utf-8");
    request.SetHeader("authorization", "old");
    request.SetHeader("Authorization", "Bearer token");
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.Header("etag"), "\"7\"");
    EXPECT_EQ(response.error, "");

    Get(server.Url("/echo"));
    const auto arrived = server.Requests();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].query, "a=b%20c");
    EXPECT_EQ(arrived[0].Header("Authorization"), "Bearer token");
    EXPECT_EQ(arrived[0].Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(arrived[1].method, "GET");
    EXPECT_EQ(arrived[1].clientPort, arrived[0].clientPort);
}

TEST_F(HttpTest, AFormIsUrlEncodedUntilItHoldsAFile) {
    const std::string awkward = "a&b=c+d é%\r\n";
    const std::string png = "\x89PNG\r\n\x1a\n...";
    HttpForm form;
    form.AddField("z", awkward);
    form.AddField("empty", "");
    Fetch(HttpRequest::Post(server.Url("/plain"), form));
    form.AddFile("picture", png, "x\"\r\n.png");
    form.AddFile("other", "bytes", "other.bin");
    Fetch(HttpRequest::Post(server.Url("/multipart"), form));

    EXPECT_EQ(server.Requests("/plain").at(0).body, "z=a%26b%3Dc%2Bd%20%C3%A9%25%0D%0A&empty=");
    EXPECT_EQ(server.Requests("/plain").at(0).Field("z"), awkward);
    const LoopbackServer::Request multipart = server.Requests("/multipart").at(0);
    ASSERT_THAT(multipart.FieldNames(), ElementsAre("z", "empty", "picture", "other"));
    EXPECT_EQ(multipart.Field("z"), awkward);
    EXPECT_EQ(multipart.Field("picture"), png);
    EXPECT_EQ(multipart.form[2].fileName, "x%22%0D%0A.png");
    EXPECT_EQ(multipart.form[2].contentType, "image/png");
    EXPECT_EQ(multipart.form[3].contentType, "application/octet-stream");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndANetworkErrorHasNoStatus) {
    server.Route("/broken", {.status = 500, .body = "why"});
    const HttpResponse broken = Get(server.Url("/broken"));
    EXPECT_TRUE(broken.IsHttpError());
    EXPECT_EQ(broken.error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(broken.body, "why");

    server.Route("/cut", {.cutOff = true});
    server.Route("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.Route("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    const std::pair<std::string, std::string_view> cases[] = {
        {LoopbackServer::DeadUrl(), Http::CANNOT_CONNECT},
        // A label this long fails before any name server is asked.
        {"http://" + std::string(70, 'a') + ".invalid", "Cannot resolve destination host"},
        {"file:///etc/passwd", "Malformed URL"},
        {server.Host(), "Malformed URL"},
        {"", "Malformed URL"},
        {server.Url("/to-file"), "Unsupported protocol"},
        {server.Url("/loop"), "redirects"},
        {server.Url("/cut"), "partial"},
    };
    for (const auto& [url, error] : cases) {
        const HttpResponse response = Get(url);
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_THAT(response.error, HasSubstr(std::string(error)));
    }
}

TEST_F(HttpTest, AHeaderCannotSmuggleInAnother) {
    for (const HttpHeaders& headers : {HttpHeaders{{"X", "a\r\nEvil: 1"}}, {{"Evil: 1\r\nX", "a"}}, {{"", "a"}}}) {
        EXPECT_THROW(Http::Send({.url = server.Url(), .headers = headers}), ArgumentError);
    }
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, ARedirectToAnotherServerIsFollowedWithoutTheCredentials) {
    LoopbackServer other;
    other.Route("/there", {.body = "arrived"});
    server.Route("/here", {.status = 302, .headers = {{"Location", other.Url("/there")}}});
    const HttpResponse response = Fetch({.url = server.Url("/here"), .headers = {{"Authorization", "Bearer token"}}});
    EXPECT_EQ(response.body, "arrived");
    EXPECT_FALSE(response.Header("Location"));
    EXPECT_FALSE(other.Requests().at(0).Header("Authorization"));
}

TEST_F(HttpTest, ARequestBegunOverTlsIsNeverRedirectedIntoTheClear) {
    LoopbackServer secure(LoopbackServer::Scheme::HTTPS);
    LoopbackServer otherSecure(LoopbackServer::Scheme::HTTPS);
    const std::filesystem::path authorities = DataDir() / "authorities.pem";
    std::ofstream(authorities) << std::ifstream(secure.CaFile()).rdbuf() << std::ifstream(otherSecure.CaFile()).rdbuf();
    Settings::Current().caFile = authorities;
    server.Route("/there", {.body = "in the clear"});
    otherSecure.Route("/there", {.body = "over TLS"});
    const auto redirect = [](LoopbackServer& from, const std::string& path, const std::string& to) {
        from.Route(path, {.status = 302, .headers = {{"Location", to}}});
        return from.Url(path);
    };

    const HttpResponse downgraded = Fetch(
        {.url = redirect(secure, "/to-http", server.Url("/there")), .headers = {{"Authorization", "Bearer token"}}});
    EXPECT_TRUE(downgraded.IsNetworkError());
    EXPECT_THAT(downgraded.error, HasSubstr("Unsupported protocol"));
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_EQ(Get(redirect(secure, "/to-https", otherSecure.Url("/there"))).body, "over TLS");
    // A local server without TLS may still hand over to one with it.
    EXPECT_EQ(Get(redirect(server, "/to-https", otherSecure.Url("/there"))).body, "over TLS");
}

TEST_F(HttpTest, AnAnswerLongerThanItsRequestAllowsFailsHoweverSmallItCameAndTheNextOneArrives) {
    constexpr std::size_t LIMIT = HttpRequest::JSON_REPLY_BYTES;
    const std::string underLimit(LIMIT - 4096, 'x');
    const std::string overLimit(LIMIT + 1, 'x');
    const auto gzipped = [](const std::string& bytes) {
        return LoopbackServer::Reply{
            .body = Gzip(bytes),
            .headers = {{"Content-Encoding", "gzip"}, {"Content-Type", "application/octet-stream"}}};
    };
    server.Route("/plain-under", {.body = underLimit});
    server.Route("/plain-over", {.body = overLimit});
    server.Route("/gzip-under", gzipped(underLimit));
    server.Route("/gzip-over", gzipped(overLimit));
    // The server states a length that the limit refuses, and sends far less: nothing of it is waited for.
    server.Route("/stated-huge", {.body = "x", .headers = {{"Content-Length", "100000000000000000000"}}});
    server.Route("/stated-over", {.body = "x", .headers = {{"Content-Length", std::to_string(LIMIT + 1)}}});
    ASSERT_LT(Gzip(overLimit).size(), 100'000u) << "the case needs a small compressed answer";

    for (const std::string path : {"/plain-under", "/gzip-under"}) {
        const HttpResponse response = Get(server.Url(path));
        EXPECT_EQ(response.status, 200) << path;
        EXPECT_TRUE(response.body == underLimit) << path;
    }
    for (const std::string path : {"/plain-over", "/gzip-over", "/stated-huge", "/stated-over"}) {
        const HttpResponse response = Get(server.Url(path));
        EXPECT_TRUE(response.IsNetworkError()) << path;
        EXPECT_EQ(response.error, "The reply is longer than 1 MiB") << path;
        EXPECT_TRUE(response.body.empty() && response.headers.empty()) << path;
    }
    // A request that states a larger limit takes the same answer whole.
    HttpRequest larger = HttpRequest::Get(server.Url("/plain-over"));
    larger.longestReply = 2 * LIMIT;
    EXPECT_TRUE(Fetch(larger).body == overLimit);
    server.Route("/after", {.body = "still here"});
    EXPECT_EQ(Get(server.Url("/after")).body, "still here");
}

TEST_F(HttpTest, AStatusThatNoServerMaySendIsNoAnswer) {
    for (const int status : {999, 600}) {
        server.Route("/odd", {.status = status, .body = "{}"});
        const HttpResponse response = Get(server.Url("/odd"));
        EXPECT_TRUE(response.IsNetworkError()) << status;
        EXPECT_EQ(response.error, fmt::format("{} {}", Http::INVALID_STATUS, status));
    }
}

TEST_F(HttpTest, ADownloadGoesToItsFileWholeAndNothingOfAFailedOneStays) {
    const std::string bundle(40 << 20, 'b');
    server.Route("/bundle", {.body = bundle});
    server.Route("/missing", {.status = 404, .body = "no such bundle"});
    const std::filesystem::path file = GetEngine().Options().dataDir / "bundle.part";
    const auto download = [&](std::string path, std::size_t limit) {
        HttpRequest request = HttpRequest::Get(server.Url(path));
        request.longestReply = limit;
        request.bodyFile = file;
        return Fetch(std::move(request));
    };

    const HttpResponse whole = download("/bundle", HttpRequest::DOWNLOAD_REPLY_BYTES);
    EXPECT_EQ(whole.status, 200) << whole.error;
    EXPECT_TRUE(whole.body.empty()) << "the body is not held in memory";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), bundle.size());
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bundle);

    for (const auto& [path, limit] : {std::pair{"/bundle", std::size_t{1} << 20}, {"/missing", std::size_t{1} << 20}}) {
        std::filesystem::remove(file);
        const HttpResponse failed = download(path, limit);
        EXPECT_TRUE(failed.IsNetworkError() || failed.IsHttpError()) << path;
        EXPECT_FALSE(std::filesystem::exists(file)) << path;
    }

    // A link in the file's place is not followed.
    const std::filesystem::path outside = GetEngine().Options().dataDir / "outside";
    std::ofstream(outside) << "untouched";
    std::filesystem::create_symlink(outside, file);
    EXPECT_TRUE(download("/bundle", HttpRequest::DOWNLOAD_REPLY_BYTES).IsNetworkError());
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "untouched");
}

TEST_F(HttpTest, CookiesLastUntilCleared) {
    server.Route("/login", {.headers = {{"Set-Cookie", "id=1"}}});
    Get(server.Url("/login"));
    Get(server.Url("/a"));
    Http::ClearCookies();
    Get(server.Url("/b"));
    EXPECT_EQ(server.Requests("/a").at(0).Header("Cookie"), "id=1");
    EXPECT_FALSE(server.Requests("/b").at(0).Header("Cookie"));
}

TEST_F(HttpTest, TlsNeedsATrustedCertificateForThatHost) {
    LoopbackServer secure(LoopbackServer::Scheme::HTTPS);
    secure.Route("/", {.body = "safe"});
    EXPECT_THAT(Get(secure.Url("/")).error, HasSubstr("certificate"));

    Settings::Current().caFile = secure.CaFile();
    const std::string port = secure.Host().substr(secure.Host().find(':'));
    EXPECT_THAT(Get("https://localhost" + port).error, HasSubstr("certificate"));
    EXPECT_TRUE(secure.Requests().empty());
    EXPECT_EQ(Get(secure.Url("/")).body, "safe");
}

TEST_F(HttpTest, ASilentServerHoldsUpNoFrameAndTimesOutOnTheEnginesClock) {
    server.Route("/", {.body = "late"});
    server.Hold();
    const Task<HttpResponse> hasty = Http::Send({.url = server.Url(), .timeoutSeconds = 100});
    const Task<HttpResponse> patient = Http::Send({.url = server.Url()});
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 2; }));
    Step(99, 1);
    EXPECT_EQ(Http::InFlight(), 2);
    Step(2, 1);
    EXPECT_EQ(hasty.Result().error, Http::TIMED_OUT);

    server.Release();
    Http::WaitForAnswers(20);
    Step();
    EXPECT_EQ(patient.Result().body, "late");
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, ShuttingDownBreaksOffWhatIsInFlight) {
    server.Hold();
    const Task<HttpResponse> task = Http::Send(HttpRequest::Get(server.Url()));
    ASSERT_TRUE(Await([&] { return !server.Requests().empty(); }));
    Restart();
    server.Release();
    Get(server.Url());
    EXPECT_TRUE(task.IsPending());
}

}  // namespace
}  // namespace engine
