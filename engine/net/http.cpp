/*
 * Checks web requests, hands them to a transport with a thread of its own, and resolves their
 * promises on the main thread. Sending stores a promise under a new id and passes the order on; a
 * step of a later frame takes the answers, adds one for a request past its deadline, and resolves
 * the promises by id. The transport is created by the first request and destroyed at shutdown,
 * after which nothing more is sent.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/engine.h"
#include "engine/net/http_transport.h"
#include "engine/system/settings.h"

namespace engine {
namespace {

// Throws before anything is sent. A name must be printable ASCII without separators, so "X-Id"
// passes and "X Id" or "X:Id" does not.
void CheckHeader(const std::string& name, const std::string& value) {
    const auto fitsName = [](char c) {
        return c > ' ' && c < '\x7f' && std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos;
    };
    if (name.empty() || !std::ranges::all_of(name, fitsName)) throw ArgumentError("Invalid header name: " + name);
    // A line break in a value would end the header and begin another. The length of 3 is spelled
    // out so that the zero byte belongs to the set.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw ArgumentError("Invalid value for the header " + name);
    }
}

/// The main thread's side of the requests in flight.
class WebRequests : public Object {
public:
    WebRequests() {
        Engine::Current().At(FrameStep::FINISHED_WORK, {this, &WebRequests::Deliver});
        Engine::Current().shuttingDown.AddListener({this, &WebRequests::Stop});
    }

    Promise<HttpResponse> Send(HttpRequest request) {
        if (_stopped) return {};
        if (!_transport) _transport.emplace();
        Pending& pending = _pending[++_lastId];
        if (request.timeoutSeconds > 0) pending.deadline = Time::Realtime() + request.timeoutSeconds;
        // The order of the operands matters: a malformed address never becomes a transfer that
        // could clear the cookies, so the wish is kept for the next valid one.
        const bool clearCookies = Http::IsValidUrl(request.url) && std::exchange(_clearCookies, false);
        _transport->Start({_lastId, std::move(request), Settings::Current().caFile, clearCookies});
        return pending.promise;
    }

    void ClearCookies() { _clearCookies = true; }
    int InFlight() const { return static_cast<int>(_pending.size()); }
    int Sent() const { return static_cast<int>(_lastId); }

    void WaitForAnswers(double seconds) {
        if (_transport) _transport->WaitUntilIdle(seconds);
    }

private:
    struct Pending {
        Promise<HttpResponse> promise;
        double deadline = std::numeric_limits<double>::infinity();
    };

    void Deliver() {
        // Something is pending only after `Send` has made the transport, so this also guards the
        // null case below.
        if (_pending.empty()) return;
        std::vector<HttpTransport::Answer> answers = _transport->TakeAnswers();
        for (const auto& [id, pending] : _pending) {
            if (pending.deadline > Time::Realtime()) continue;
            // The transport may still answer an aborted request in a later frame. Its id is no
            // longer pending by then, and that answer is dropped.
            _transport->Abort(id);
            answers.push_back({id, {.error = std::string(Http::TIMED_OUT)}});
        }
        // A request's first answer counts, so one that has arrived beats the time-out.
        for (auto& [id, response] : answers) {
            // The entry leaves the map before its promise is resolved, and the loop runs over a
            // local list, so a new request sent in response disturbs neither.
            if (const auto entry = _pending.extract(id)) entry.mapped().promise.Resolve(std::move(response));
        }
    }

    void Stop() {
        // Set first, so that a late `Send` cannot start a second transport. Promises still pending
        // are dropped without being resolved.
        _stopped = true;
        _transport.reset();
        _pending.clear();
    }

    /// Made by the first request: a game that is played offline starts no thread.
    std::optional<HttpTransport> _transport;
    std::map<HttpTransport::Id, Pending> _pending;
    HttpTransport::Id _lastId = 0;
    bool _clearCookies = false;
    bool _stopped = false;
};

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    for (const auto& [name, value] : request.headers) CheckHeader(name, value);
    return Engine::Slot<WebRequests>().Send(std::move(request));
}

std::string Http::ReplyTooLong(std::size_t longestReply) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    constexpr std::size_t GiB = MiB << 10;
    // The larger unit is tried first, since a whole number of GiB is a whole number of MiB too.
    // 1536 MiB is no whole number of GiB and stays in MiB.
    if (longestReply % GiB == 0) return fmt::format("The reply is longer than {} GiB", longestReply / GiB);
    if (longestReply % MiB == 0) return fmt::format("The reply is longer than {} MiB", longestReply / MiB);
    return fmt::format("The reply is longer than {} bytes", longestReply);
}

bool Http::IsBearerToken(std::string_view text) {
    if (text.empty() || text.size() > LONGEST_TOKEN_BYTES) return false;
    const auto isTokenCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-._~+/").find(c) != std::string_view::npos;
    };
    const std::size_t padding = text.find_first_of('=');
    const std::string_view body = text.substr(0, padding);
    if (body.empty() || !std::ranges::all_of(body, isTokenCharacter)) return false;
    // Once padding begins, nothing but "=" may follow: "ab==" passes, "a=b" fails here, and "=ab"
    // has failed above for its empty body.
    return padding == std::string_view::npos || text.find_first_not_of('=', padding) == std::string_view::npos;
}

bool Http::IsValidUrl(std::string_view url) { return HttpTransport::IsValidUrl(url); }
void Http::ClearCookies() { Engine::Slot<WebRequests>().ClearCookies(); }
int Http::InFlight() { return Engine::Slot<WebRequests>().InFlight(); }
int Http::Sent() { return Engine::Slot<WebRequests>().Sent(); }
void Http::WaitForAnswers(double seconds) { Engine::Slot<WebRequests>().WaitForAnswers(seconds); }

}  // namespace engine
