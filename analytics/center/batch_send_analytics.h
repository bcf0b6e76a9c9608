#pragma once

#include <functional>
#include <memory>

#include "analytics/center/analytics_params.h"

namespace analytics {

/// Seconds of scaled game time.
inline constexpr float BATCH_SEND_INTERVAL = 2;

void AfterBatchInterval(std::function<void()> action);

/// Merges the reports of one kind that follow a first one within `BATCH_SEND_INTERVAL`.
template <AppendableParams T>
class BatchSendAnalytics {
public:
    /// Only the callback of the report that opens a batch is used. It runs even if this batcher is gone by then.
    void Append(const T& batch, std::function<void(const T&)> callback) {
        if (*_currentBatch) return (*_currentBatch)->Append(batch);
        *_currentBatch = batch;
        AfterBatchInterval([current = _currentBatch, callback] { callback(*std::exchange(*current, std::nullopt)); });
    }

private:
    std::shared_ptr<std::optional<T>> _currentBatch = std::make_shared<std::optional<T>>();
};

}  // namespace analytics
