#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// The outcome that a promise or a task shares with all who wait for it. It is settled once, from any thread.
class ResultState : public std::enable_shared_from_this<ResultState> {
public:
    enum class Status { PENDING, RESOLVED, FAULTED, CANCELLED };
    using Handler = std::function<void(ResultState&)>;

    ResultState() = default;
    ResultState(const ResultState&) = delete;
    ResultState& operator=(const ResultState&) = delete;
    ~ResultState();

    Status GetStatus() const { return _status; }
    /// Null while pending and once resolved. Asking counts as having dealt with the failure.
    std::exception_ptr Failure();
    /// Throws the failure, or `InvalidOperationError` while pending.
    void RequireResolved();

    /// A `CancelledError` cancels, and anything else faults. False when already settled.
    bool Reject(std::exception_ptr error);
    /// Runs the handler on the thread that settles, or at once if that is over. One that throws is logged.
    void WhenSettled(Handler handler);
    /// Has a fault logged, after `context`, if the state goes away before anybody has asked for it.
    void ReportIfIgnored(std::string context) { _reportContext = std::move(context); }

protected:
    /// Calls `store` under the lock, unless already settled.
    bool Settle(Status status, const std::function<void()>& store);

private:
    void Run(const Handler& handler);

    std::mutex _mutex;
    std::atomic<Status> _status = Status::PENDING;
    std::exception_ptr _error;
    std::vector<Handler> _handlers;
    std::optional<std::string> _reportContext;
    std::atomic<bool> _failureSeen = false;
};

/// What stands for a `T` where `void` cannot.
template <class T>
using StoredResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
class ValueState : public ResultState {
public:
    bool Resolve(StoredResult<T> value) {
        return Settle(Status::RESOLVED, [&] { _value.emplace(std::move(value)); });
    }

    const StoredResult<T>& Value() {
        RequireResolved();
        return *_value;
    }

    /// Settles as `source` did.
    void Follow(ValueState& source) {
        if (const std::exception_ptr error = source.Failure()) {
            Reject(error);
        } else {
            Resolve(source.Value());
        }
    }

private:
    std::optional<StoredResult<T>> _value;
};

}  // namespace engine
