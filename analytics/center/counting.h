#pragma once

#include <limits>

namespace analytics {

/// For a counter that comes from storage, where it may hold anything. It stops at the largest `int`.
constexpr int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace analytics
