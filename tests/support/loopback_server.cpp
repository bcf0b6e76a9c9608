/*
 * Runs an HTTP or HTTPS server on a thread of its own inside the test's process and answers from a
 * table of routes. A GET or POST request is turned into a `Request`, recorded, matched to a route
 * and given to its handler, whose `Reply` is copied into the library's response. The routes, the
 * recorded requests and the holding flag are shared between the test's thread and the server's
 * threads under one mutex, while a second one makes the handlers take turns. The constructor
 * returns once the server runs; the destructor has to stop it, break its connections and release
 * held requests before it can join the thread.
 */
#include "tests/support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <thread>

#include "engine/system/guid.h"
#include "engine/system/temporary_folder.h"

namespace engine {
namespace {

constexpr const char* ADDRESS = "127.0.0.1";

bool Fits(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

std::vector<HttpForm::Field> DecodeForm(const std::string& body) {
    std::vector<HttpForm::Field> fields;
    std::istringstream pairs(body);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        // Only the first "=" splits, so "a=b=c" is "a" with the value "b=c". A pair without one is
        // a name with an empty value: for "a", `equals` and the start of the value are both held
        // at 1, which keeps `substr` in range.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        // The flag makes a "+" a space, which form encoding asks for on top of the percent signs.
        fields.push_back({httplib::detail::decode_url(pair.substr(0, equals), true),
                          httplib::detail::decode_url(pair.substr(std::min(equals + 1, pair.size())), true)});
    }
    return fields;
}

LoopbackServer::Request ReadHead(const httplib::Request& arrived) {
    // The query is cut from the raw target, so it stays encoded, while the library has already
    // decoded the path.
    const std::size_t mark = arrived.target.find('?');
    return {.method = arrived.method,
            .path = arrived.path,
            .query = mark == std::string::npos ? "" : arrived.target.substr(mark + 1),
            .headers = HttpHeaders(arrived.headers.begin(), arrived.headers.end()),
            .clientPort = arrived.remote_port};
}

LoopbackServer::Request ReadWhole(const httplib::Request& arrived, const httplib::ContentReader& read) {
    LoopbackServer::Request request = ReadHead(arrived);
    if (arrived.is_multipart_form_data()) {
        // The first callback opens a field and the second appends to the latest one, because the
        // content of a part may come in several pieces.
        read(
            [&](const httplib::MultipartFormData& head) {
                request.form.push_back({.name = head.name, .contentType = head.content_type});
                if (!head.filename.empty()) request.form.back().fileName = head.filename;
                return true;
            },
            [&](const char* bytes, std::size_t size) {
                request.form.back().value.append(bytes, size);
                return true;
            });
        return request;
    }
    read([&](const char* bytes, std::size_t size) {
        request.body.append(bytes, size);
        return true;
    });
    // The type has to match exactly, with nothing after it. The body stays as it was sent, beside
    // the decoded fields.
    if (request.Header("Content-Type") == "application/x-www-form-urlencoded") request.form = DecodeForm(request.body);
    return request;
}

void Send(const LoopbackServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.cutOff) {
        // One byte is promised and the provider gives up without writing it, so the library drops
        // the connection after the head.
        response.set_content_provider(1, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        response.body = reply.body;
    }
}

/// Writes the server's self-signed certificate to `caFile`.
std::unique_ptr<httplib::Server> MakeTlsServer(const std::filesystem::path& caFile) {
    // OpenSSL counts references: the server made at the end keeps its own hold on the key and the
    // certificate when these pointers let go.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Both offsets are in seconds from now: valid since an hour ago and for another day.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key.get());

    // Each has a name of its own, so that one file can hold the certificates of several servers.
    const std::string name = NewGuid();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // An issuer equal to the subject makes the certificate its own authority, so a client that is
    // given `caFile` needs no other.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // Clients connect to an address, not to a host name, and check it against an IP entry among
    // the alternative names.
    X509_EXTENSION* const address =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", ADDRESS).c_str());
    X509_add_ext(x509, address, -1);
    X509_EXTENSION_free(address);
    // Signing comes last, since the signature covers all that was set above.
    X509_sign(x509, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(caFile.c_str(), "w"), BIO_free);
    if (!file || !PEM_write_bio_X509(file.get(), x509)) throw Error("Cannot write the test server's certificate.");
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

// Lives on the heap, so that its address stays the same for the callbacks and the thread that
// refer to it.
struct LoopbackServer::Impl {
    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so that a test finds the request in `Requests` while `Hold`
        // keeps the answer back. The route is looked up after the wait, so one added meanwhile
        // applies to held requests too.
        requests.push_back(request);
        released.wait(lock, [&] { return !holding; });
        // Searching from the back lets the latest route win: after "/a" and then "*", a request
        // for "/a" goes to "*".
        const auto route = std::find_if(routes.rbegin(), routes.rend(),
                                        [&](const auto& each) { return Fits(each.first, request.path); });
        if (route == routes.rend()) return {.status = 404};
        // A share of the handler outlives the lock, though another `Route` may make the vector
        // move its entries. Without the lock held, a handler may itself call `Route`, `Requests`
        // or `Hold`.
        const std::shared_ptr<Handler> handler = route->second;
        lock.unlock();
        const std::scoped_lock oneAtATime(handlerMutex);
        return (*handler)(request);
    }

    /// Stopping the server waits for its connections, which a client may keep open for seconds.
    void CloseConnections() const {
        // Goes through the process's open descriptors; those that are no sockets fail in
        // `getsockname` and are passed over. A client's socket in the same process has this port
        // at its remote end, not its local one, and is left alone.
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int socket = std::stoi(entry.path().filename());
            sockaddr_in local{};
            socklen_t size = sizeof local;
            if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) == 0 && local.sin_family == AF_INET &&
                ntohs(local.sin_port) == port) {
                // Wakes a thread that is blocked on the socket, but leaves the descriptor open for
                // its owner to close.
                shutdown(socket, SHUT_RDWR);
            }
        }
    }

    Scheme scheme;
    TemporaryFolder folder;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    // Guards `routes`, `requests` and `holding`. `handlerMutex` is taken only after it has been
    // let go.
    std::mutex mutex;
    std::mutex handlerMutex;
    std::condition_variable released;
    std::vector<std::pair<std::string, std::shared_ptr<Handler>>> routes;
    std::vector<Request> requests;
    bool holding = false;
};

std::optional<std::string> LoopbackServer::Request::Field(std::string_view name) const {
    const auto found = std::ranges::find(form, name, &HttpForm::Field::name);
    if (found == form.end()) return std::nullopt;
    return found->value;
}

std::vector<std::string> LoopbackServer::Request::FieldNames() const {
    std::vector<std::string> names;
    for (const HttpForm::Field& field : form) names.push_back(field.name);
    return names;
}

LoopbackServer::LoopbackServer(Scheme scheme) : _impl(std::make_unique<Impl>()) {
    // A client that has given up must not end the test when its reply is written.
    std::signal(SIGPIPE, SIG_IGN);
    Impl& impl = *_impl;
    impl.scheme = scheme;
    impl.server = scheme == Scheme::HTTPS ? MakeTlsServer(CaFile()) : std::make_unique<httplib::Server>();
    impl.server->set_tcp_nodelay(true);
    impl.server->set_keep_alive_max_count(1000);
    // The default options share a port, which would mix up tests that run side by side.
    impl.server->set_socket_options([](socket_t) {});
    impl.server->Get(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        Send(impl.Answer(ReadHead(request)), response);
    });
    // This overload hands the body over unread, so that `ReadWhole` can choose how to take it in.
    impl.server->Post(
        ".*", [&impl](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) { Send(impl.Answer(ReadWhole(request, read)), response); });
    // Binding here rather than on the thread makes the port known to `Host` and `Url` as soon as
    // the constructor ends.
    impl.port = impl.server->bind_to_any_port(ADDRESS);
    if (impl.port <= 0) throw Error("The test server found no free port.");
    impl.thread = std::thread([&impl] { impl.server->listen_after_bind(); });
    // Until it runs, it cannot be stopped.
    while (!impl.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The order matters: no new connections first, then the open ones are broken, then requests
    // held in `Answer` are let go. Only then can the listening thread end and be joined.
    _impl->server->stop();
    _impl->CloseConnections();
    Release();
    _impl->thread.join();
}

std::string LoopbackServer::Host() const { return fmt::format("{}:{}", ADDRESS, _impl->port); }

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://{}{}", _impl->scheme == Scheme::HTTPS ? "https" : "http", Host(), path);
}

std::filesystem::path LoopbackServer::CaFile() const { return _impl->folder.Path() / "authority.pem"; }

std::string LoopbackServer::DeadUrl(std::string_view path) { return fmt::format("http://{}:1{}", ADDRESS, path); }

void LoopbackServer::Route(std::string path, Reply reply) {
    Route(std::move(path), [reply](const Request&) { return reply; });
}

void LoopbackServer::Route(std::string path, Handler handler) {
    const std::scoped_lock lock(_impl->mutex);
    _impl->routes.emplace_back(std::move(path), std::make_shared<Handler>(std::move(handler)));
}

void LoopbackServer::Hold() {
    const std::scoped_lock lock(_impl->mutex);
    _impl->holding = true;
}

void LoopbackServer::Release() {
    // Wakes every held request at once. Without a `Hold` before it this changes nothing, which the
    // destructor relies on.
    const std::scoped_lock lock(_impl->mutex);
    _impl->holding = false;
    _impl->released.notify_all();
}

// Gives copies, so the test can look through them while more requests arrive.
std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(_impl->mutex);
    std::vector<Request> fitting;
    std::ranges::copy_if(_impl->requests, std::back_inserter(fitting),
                         [&](const Request& request) { return Fits(path, request.path); });
    return fitting;
}

void LoopbackServer::ClearRequests() {
    const std::scoped_lock lock(_impl->mutex);
    _impl->requests.clear();
}

}  // namespace engine
