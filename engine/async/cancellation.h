#pragma once

#include <stop_token>

namespace engine {

/// Cancel with `request_stop()`, and hand out `get_token()`.
using CancellationSource = std::stop_source;
/// One made by its default constructor is never cancelled.
using CancellationToken = std::stop_token;

}  // namespace engine
