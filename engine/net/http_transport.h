#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http.h"

namespace engine {

/// Carries out requests on a thread of its own, since loading certificates or a TLS handshake can outlast a frame.
class HttpTransport {
public:
    using Id = std::uint64_t;

    struct Order {
        Id id;
        HttpRequest request;
        std::filesystem::path caFile;
        bool clearCookies;
    };

    struct Answer {
        Id id;
        HttpResponse response;
    };

    HttpTransport();
    /// Breaks off whatever is under way.
    ~HttpTransport();

    static bool IsValidUrl(std::string_view url);

    void Start(Order order);
    /// Its answer may still turn up.
    void Abort(Id id);
    std::vector<Answer> TakeAnswers();
    /// Until no request is under way, or for that long.
    void WaitUntilIdle(double seconds);

private:
    class Transfer;
    struct Session;

    void Work();
    /// False once the thread is to end.
    bool TakeOrders();
    void CollectAnswers();
    void Finish(Id id, HttpResponse response);

    std::unique_ptr<Session> _session;
    std::mutex _mutex;
    std::condition_variable _finished;
    std::vector<Order> _orders;
    std::vector<Id> _aborted;
    std::vector<Answer> _answers;
    int _underWay = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
