#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace engine {

/// A web server on a free port of 127.0.0.1 that records what arrives. It answers 404 where it has no route.
/// Wait for it with `EngineTest::Await`: `Advance` would run the requests' time-outs down.
///
///     LoopbackServer server(LoopbackServer::Scheme::HTTPS);
///     Settings::Current().caFile = server.CaFile();
///     server.Route("/ping", {.body = "pong"});
class LoopbackServer {
public:
    enum class Scheme { HTTP, HTTPS };

    struct Request {
        std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
        /// The first form field of that name.
        std::optional<std::string> Field(std::string_view name) const;
        std::vector<std::string> FieldNames() const;

        std::string method;
        /// Decoded, without the query.
        std::string path;
        /// As sent, without the "?".
        std::string query;
        HttpHeaders headers;
        /// Empty for a multipart form.
        std::string body;
        /// Of either kind of form, decoded, in the order sent.
        std::vector<HttpForm::Field> form;
        /// The same for requests that shared a connection.
        int clientPort = 0;
    };

    struct Reply {
        int status = 200;
        std::string body;
        HttpHeaders headers;
        /// Breaks the connection halfway through the reply, which the client sees as a network error.
        bool cutOff = false;
    };

    /// Runs on one of the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Scheme scheme = Scheme::HTTP);
    ~LoopbackServer();

    /// "127.0.0.1:port"
    std::string Host() const;
    std::string Url(std::string_view path = {}) const;
    /// The certificate of an HTTPS server, which is its own authority and made afresh for each.
    std::filesystem::path CaFile() const;
    /// An address of this machine at which every connection is refused.
    static std::string DeadUrl(std::string_view path = {});

    /// For any method. A path that ends in "*" stands for all that begin like it. The latest route that fits wins.
    void Route(std::string path, Reply reply);
    void Route(std::string path, Handler handler);

    /// Requests are recorded, but not answered until `Release`.
    void Hold();
    void Release();

    /// In order of arrival. The path is a pattern, as for `Route`.
    std::vector<Request> Requests(std::string_view path = "*") const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
