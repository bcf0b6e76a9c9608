/*
 * Runs HTTP transfers with libcurl on a single thread of its own. Other threads leave orders and
 * aborts under a mutex and wake the thread, which turns them into transfers, drives them, and puts
 * finished answers in a list for pickup. A transfer collects its headers and its body, in memory
 * or in a file, and refuses a reply over the limit. The count of requests under way rises with an
 * order and falls with its answer, which is what waiting until idle watches. The session belongs
 * to the thread, apart from the wake-up call.
 */
#include "engine/net/http_transport.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <map>

#include "engine/system/app_info.h"

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 32;
constexpr long NAME_CACHE_SECONDS = 60;
constexpr int LONGEST_SLEEP_MS = 60'000;

template <auto release>
struct Releaser {
    // `unique_ptr` does not call this for a null handle.
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Url = Owned<CURLU, curl_url_cleanup>;

/// Empty when it has none.
std::string SchemeOf(CURLU* url) {
    char* scheme = nullptr;
    if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return {};
    // libcurl allocates the text and leaves it to the caller to free. The returned string is a
    // copy, made before this owner goes.
    const Owned<char, curl_free> owned(scheme);
    return scheme;
}

/// Null unless it is an absolute http or https address.
Url ParseUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // `c_str()` below would end at a zero byte, and the check would pass on a shorter address
        // than the one given.
        if (c == '\0') return nullptr;
        c == ' ' ? escaped += "%20" : escaped += c;
    }
    Url url(curl_url());
    // Without a flag that lets it guess a scheme, libcurl refuses text that has none, such as
    // "example".
    if (curl_url_set(url.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK) return nullptr;
    const std::string scheme = SchemeOf(url.get());
    return scheme == "http" || scheme == "https" ? std::move(url) : nullptr;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // The first search found a character to keep, so this one cannot come back empty-handed.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string_view ErrorText(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return Http::CANNOT_RESOLVE_HOST;
        case CURLE_COULDNT_CONNECT: return Http::CANNOT_CONNECT;
        case CURLE_OPERATION_TIMEDOUT: return Http::TIMED_OUT;
        // These texts are constants inside libcurl, so a view of them stays valid.
        default: return curl_easy_strerror(code);
    }
}

constexpr std::string_view FILE_ERROR = "The reply cannot be written to its file";

bool IsContentLength(std::string_view name) {
    constexpr std::string_view WANTED = "content-length";
    return std::ranges::equal(name, WANTED,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// Digits too many for any integer state more, too. Anything else is for libcurl to judge.
bool StatesMoreThan(std::string_view length, std::size_t limit) {
    // `all_of` is true for an empty text, which is why that is tested on its own.
    if (length.empty() || !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; })) return false;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), value);
    return error == std::errc::result_out_of_range || value > limit;
}

/// A proxy cannot reach this machine's own addresses.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    // To libcurl the star means every host only when it stands alone, so it must not be joined to
    // the list below.
    if (configured && configured == std::string_view("*")) return configured;
    return fmt::format("localhost,127.0.0.1,::1,{}", configured ? configured : "");
}

}  // namespace

/// One request, for as long as libcurl works on it.
class HttpTransport::Transfer {
public:
    // libcurl keeps pointers to this object and to what it owns, so a transfer must stay at one
    // address until it is destroyed. The handle joins the multi handle last, once it is fully set
    // up.
    Transfer(Order order, Url url, CURLM* multi, CURLSH* cookies)
        : _order(std::move(order)), _url(std::move(url)), _multi(multi) {
        Set(CURLOPT_CURLU, _url.get());
        ConfigureConnection();
        ConfigureMessage();
        Set(CURLOPT_SHARE, cookies);
        Set(CURLOPT_COOKIEFILE, "");
        // Comes after the share is attached, so it empties the cookies that the transfers have in
        // common.
        if (_order.clearCookies) Set(CURLOPT_COOKIELIST, "ALL");
        // `CollectAnswers` gets from a finished handle back to its transfer through this pointer.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_multi_add_handle(_multi, _easy.get());
    }
    ~Transfer() {
        // Comes first, so that libcurl has let go of the transfer before its file is closed and
        // its members are destroyed.
        curl_multi_remove_handle(_multi, _easy.get());
        if (_file >= 0) ::close(_file);
        // Only a body that came whole stays on the disk.
        if (_madeFile && !_complete) ::unlink(_order.request.bodyFile.c_str());
    }

    Id GetId() const { return _order.id; }

    HttpResponse TakeResponse(CURLcode result) {
        // A refusal in a callback reaches libcurl as a mere write error, so the reasons noted here
        // come before its result.
        if (_tooLong) return {.error = Http::ReplyTooLong(_order.request.longestReply)};
        if (!_fileError.empty()) return {.error = _fileError};
        if (result != CURLE_OK) return {.error = std::string(ErrorText(result))};
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The status stays 0 in this answer, which is how `HttpResponse` marks a network error.
        if (status < 100 || status > 599) return {.error = fmt::format("{} {}", Http::INVALID_STATUS, status)};
        _response.status = static_cast<int>(status);
        if (_response.IsHttpError()) {
            // `_complete` stays false here, so a file that took the body of an error page is
            // removed again.
            _response.error = _statusLine;
        } else if (!_order.request.bodyFile.empty()) {
            // Opening here makes the file for an empty body. Some write errors show up only on
            // closing, so that result counts too, and the exchange keeps the destructor from
            // closing the descriptor twice.
            if (!OpenFile() || ::close(std::exchange(_file, -1)) != 0) return {.error = std::string(FILE_ERROR)};
            _complete = true;
        }
        return std::move(_response);
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so the argument must already have the
    // type that the option expects: a number has to be a `long`, hence `1L`. String options are
    // copied by libcurl, so a temporary will do, but the body and the header list are not.
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void ConfigureConnection() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // What began over TLS, its bearer and its body, never goes on in the clear. Plain http stays for local servers.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(_url.get()) == "https" ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        // This replaces only the system's bundle file. Its folder of the same authorities stays trusted.
        if (!_order.caFile.empty()) Set(CURLOPT_CAINFO, _order.caFile.c_str());
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_DNS_CACHE_TIMEOUT, NAME_CACHE_SECONDS);
        // Keeps libcurl from using signals for its time-outs, which do not go with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Breaking off must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // The engine's clock decides, but a virtual one stands still while a driver waits for this answer.
        if (const double seconds = _order.request.timeoutSeconds; seconds > 0) {
            // To libcurl 0 means no limit, so 0.0004 seconds, or 0.4 ms, is raised to 1 ms. The
            // upper bound fits a `long` of 32 bits.
            Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(seconds * 1000, 1.0, 2e9)));
        }
    }

    void ConfigureMessage() {
        const HttpRequest& request = _order.request;
        Set(CURLOPT_USERAGENT, fmt::format("{}/{}", AppInfo::ProductName(), AppInfo::Version()).c_str());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        if (request.method == HttpRequest::Method::POST) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl reads the body from where it lies, inside `_order`, so that must not change
            // during the transfer. The size set above lets a body contain zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        // To libcurl "Name:" means "leave this header out", and "Name;" is one with no value.
        AddHeaderLine("Expect:");
        for (const auto& [name, value] : request.headers)
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        // Set after the last line is added, and kept in `_headers` because libcurl does not copy
        // the list.
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // Appending returns the head of the list, so ownership is let go and taken back without
    // freeing anything.
    void AddHeaderLine(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    /// The body comes here decoded, so a small compressed answer counts at the size that it unpacks to. (libcurl
    /// itself keeps the headers far below the limit.)
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // `_received` never exceeds the limit, so the subtraction cannot wrap, whereas a sum
        // might. With a limit of 1048576 and 1048000 received, 576 more bytes pass and 577 are
        // refused.
        if (size > self._order.request.longestReply - self._received) {
            self._tooLong = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self._received += size;
        if (self._order.request.bodyFile.empty()) {
            self._response.body.append(bytes, size);
            return size;
        }
        return self.OpenFile() && self.WriteFile(bytes, size) ? size : CURL_WRITEFUNC_ERROR;
    }

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        const std::string_view line(bytes, size);
        if (line.starts_with("HTTP/")) {
            self._statusLine = Trim(line);
            // A redirect or an interim answer begins with a status line as well, so what remains
            // at the end belongs to the last one.
            self._response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            const std::string_view name = Trim(line.substr(0, colon));
            const std::string_view value = Trim(line.substr(colon + 1));
            // A stated length over the limit is refused before a byte of the body is read.
            if (IsContentLength(name) && StatesMoreThan(value, self._order.request.longestReply)) {
                self._tooLong = true;
                return CURL_WRITEFUNC_ERROR;
            }
            self._response.headers.emplace_back(name, value);
        }
        // Anything but the full size would break off the transfer. The blank line that ends the
        // headers has no colon and just passes through.
        return size;
    }

    /// Made afresh on the first byte, or at the end for an empty body, never through a link.
    bool OpenFile() {
        if (_file >= 0) return true;
        // A file that was made and closed is not opened again, which would truncate it.
        if (_madeFile) return false;
        _file = ::open(_order.request.bodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Set only on success, so the destructor leaves a path alone that could not be opened,
        // such as a link.
        _madeFile = _file >= 0;
        if (!_madeFile) _fileError = std::string(FILE_ERROR);
        return _madeFile;
    }

    bool WriteFile(const char* bytes, std::size_t size) {
        while (size > 0) {
            const ssize_t written = ::write(_file, bytes, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                _fileError = std::string(FILE_ERROR);
                return false;
            }
            // A write may take only a part: of 16384 bytes it may accept 10000, and the next round
            // offers the other 6384.
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    Order _order;
    Url _url;
    CURLM* _multi;
    HttpResponse _response;
    std::string _statusLine;
    std::size_t _received = 0;
    bool _tooLong = false;
    int _file = -1;
    bool _madeFile = false;
    std::string _fileError;
    bool _complete = false;
    Owned<curl_slist, curl_slist_free_all> _headers;
    // Declared last and so destroyed first, while the address, the body and the header list that
    // it points to still exist.
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

/// Only the transport's thread uses this, apart from waking it.
struct HttpTransport::Session {
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    // No lock functions are set for the share, because its transfers all run on one thread.
    Session() { curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }

    // Declared first, so libcurl is set up before the handles below are made and cleaned up after
    // they are gone.
    Library library;
    Owned<CURLSH, curl_share_cleanup> cookies{curl_share_init()};
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // Declared last, so the transfers leave the multi handle and the cookie share before those are
    // freed. A map never moves its elements, as the pointers held by libcurl require.
    std::map<Id, Transfer> transfers;
};

// The thread uses the session at once, so the session must exist before it starts.
HttpTransport::HttpTransport() : _session(std::make_unique<Session>()), _thread(&HttpTransport::Work, this) {}

HttpTransport::~HttpTransport() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(_session->multi.get());
    // Transfers still running are broken off without an answer. The session may be destroyed only
    // after this, since the thread uses it until it ends.
    _thread.join();
}

bool HttpTransport::IsValidUrl(std::string_view url) { return ParseUrl(url) != nullptr; }

void HttpTransport::Start(Order order) {
    const std::scoped_lock lock(_mutex);
    _orders.push_back(std::move(order));
    ++_underWay;
    // libcurl remembers a wake-up that comes while the thread is not polling, and the next poll
    // returns at once, so an order is not left lying.
    curl_multi_wakeup(_session->multi.get());
}

void HttpTransport::Abort(Id id) {
    const std::scoped_lock lock(_mutex);
    _aborted.push_back(id);
    curl_multi_wakeup(_session->multi.get());
}

std::vector<HttpTransport::Answer> HttpTransport::TakeAnswers() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_answers, {});
}

void HttpTransport::WaitUntilIdle(double seconds) {
    std::unique_lock lock(_mutex);
    // The lock is given up while waiting, so `Finish` can store answers. At zero, they are ready
    // for `TakeAnswers`.
    _finished.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return _underWay == 0; });
}

void HttpTransport::Work() {
    while (TakeOrders()) {
        int running = 0;
        curl_multi_perform(_session->multi.get(), &running);
        CollectAnswers();
        // Returns early for network traffic, for a time-out that libcurl has to handle, or for a
        // wake-up.
        curl_multi_poll(_session->multi.get(), nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
}

bool HttpTransport::TakeOrders() {
    std::unique_lock lock(_mutex);
    if (_stopping) return false;
    std::vector<Order> orders = std::exchange(_orders, {});
    const std::vector<Id> aborted = std::exchange(_aborted, {});
    // `Finish` locks the same mutex, so holding it any longer would deadlock.
    lock.unlock();

    for (Order& order : orders) {
        const Id id = order.id;
        if (Url url = ParseUrl(order.request.url)) {
            // Built in place, since a transfer cannot be moved. The id was copied before the order
            // is moved away.
            _session->transfers.try_emplace(id, std::move(order), std::move(url), _session->multi.get(),
                                            _session->cookies.get());
        } else {
            Finish(id, {.error = "Malformed URL"});
        }
    }
    for (const Id id : aborted) {
        // Aborts follow the orders, so a request sent and aborted in the same round is found. One
        // that has been answered is skipped, or it would be counted down twice.
        if (_session->transfers.contains(id)) Finish(id, {.error = "Request aborted"});
    }
    return true;
}

void HttpTransport::CollectAnswers() {
    int queued = 0;
    while (const CURLMsg* done = curl_multi_info_read(_session->multi.get(), &queued)) {
        void* address = nullptr;
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &address);
        Transfer& transfer = *static_cast<Transfer*>(address);
        // The response is taken before `Finish` destroys the transfer, and `done` must not be used
        // after that.
        Finish(transfer.GetId(), transfer.TakeResponse(done->data.result));
    }
}

void HttpTransport::Finish(Id id, HttpResponse response) {
    // Destroying the transfer closes its file, or removes an incomplete one, before the answer can
    // be seen. A malformed address has no transfer, and nothing is erased.
    _session->transfers.erase(id);
    const std::scoped_lock lock(_mutex);
    _answers.push_back({id, std::move(response)});
    --_underWay;
    _finished.notify_all();
}

}  // namespace engine
